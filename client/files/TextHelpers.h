#pragma once

#include <QString>
#include <QStringList>

#include "shared/TextBetween.h"

struct ClubRec;

// Small text and lookup helpers that the file readers and the screens share. Their behaviour at
// the edges is part of the file formats built on them.

// The runs of non-delimiter characters of `text`, in order; an empty delimiter means a blank.
QStringList SplitToCollection(const QString& text, const QString& delimiter = QStringLiteral(" "));

// True when the file can be opened for reading.
bool FileExists(const QString& path);

// The number (from 1) of the current club's first player called `name`, 0 when there is none.
// A name followed by " (" and a position code is cut to the bare name, which the caller gets back.
int FindPlayerIndex(QString& name);

// `value` right-aligned with blanks to `width` characters; unchanged when it is longer.
QString PadLeft(const QString& value, int width);

// The name when a player of the club with that name is available (not injured, not suspended).
QString AvailablePlayerName(const QString& name, const ClubRec& club);
// The name when a player of the club with that name is not injured.
QString UninjuredPlayerName(const QString& name, const ClubRec& club);
// The name when the club has a player with that name.
QString SquadPlayerName(const QString& name, const ClubRec& club);
