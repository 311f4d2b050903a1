#pragma once

#include <QString>
#include <QStringView>

#include <limits>

#include "platform/text/MarkerSearch.h"

// The text between `start` and `end`, both found without regard to case, as the game's file
// readers of both programs cut their fields. An empty start marker starts at the first
// character; a start marker that does not occur starts at the character numbered by the
// marker's length (1-based), so "abcdef" between " (" and ")" is "bcdef". An empty end marker,
// or one that does not occur after the start, runs to the end of the text. The exact text "No
// scheduled matches for next week" gives the empty text, and so does a start or end position
// beyond `lastPosition`: it never fails.
QString TextBetween(const QString& text, const QString& start, const QString& end,
                    qsizetype lastPosition = std::numeric_limits<qsizetype>::max());

// The same part of the text as a view into it, for readers that take the value without keeping
// the text (a null view where TextBetween gives the empty text without cutting).
QStringView TextBetweenView(QStringView text, QStringView start, QStringView end,
                            qsizetype lastPosition = std::numeric_limits<qsizetype>::max());

// The same where the start marker, `startLength` units long, was already looked for: it first
// stands at `startAt`, or nowhere when that is -1. For a reader that finds its start markers
// itself.
QStringView TextBetweenViewAt(QStringView text, qsizetype startAt, qsizetype startLength,
                              QStringView end,
                              qsizetype lastPosition = std::numeric_limits<qsizetype>::max());

// A character as IndexOfIgnoringCase compares it with an ASCII marker's.
using platform::fieldtext::FoldedForMarker;

// Where `needle` first occurs in `text` from `from` on, or -1, compared without regard to case
// exactly as QString::indexOf(..., Qt::CaseInsensitive) compares.
qsizetype IndexOfIgnoringCase(QStringView text, QStringView needle, qsizetype from = 0);

// True when the needle, all ASCII, stands at `at` in the text as IndexOfIgnoringCase compares
// (for such a needle it compares unit by unit, so a longer needle's place is found by testing
// its start's place first).
bool MarkerAtIgnoringCase(QStringView text, qsizetype at, QStringView needle);

// Where `needle` first occurs in `text` from `from` on, or -1, compared unit by unit exactly as
// QString::indexOf(..., Qt::CaseSensitive) compares.
qsizetype IndexOfMarker(QStringView text, QStringView needle, qsizetype from = 0);
