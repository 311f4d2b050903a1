#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// valmora.ini as the tests expect it, written out line by line here rather than taken from the
// program's own table, so that a line in the wrong place shows: 49 values and the mark of a file
// that writes its paths into the game folder relative to it.
QStringList defaultPreferenceLines();

// `lines` with the 1-based line numbers of `changes` replaced.
QStringList withLines(QStringList lines, const QMap<int, QString>& changes);

// Lines joined with CR LF after each, as the file holds them.
QByteArray crlfBytes(const QStringList& lines);

// The lines of valmora.ini in the current program folder ("" split into lines at CR LF).
QStringList preferenceFileLines();

// Back to a program that has just started: no screen, fresh state, fresh preferences.
void resetProgram();
