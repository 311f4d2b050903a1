#pragma once

#include <QString>
#include <QStringList>

struct ClubRec;

// Small text and lookup helpers that the file readers and the screens share. Their behaviour at
// the edges is part of the file formats built on them.

// The runs of non-delimiter characters of `text`, in order; an empty delimiter means a blank.
QStringList SplitToCollection(const QString& text, const QString& delimiter = QStringLiteral(" "));

// The text between the first `start` (found without regard to case) and the first `end` after
// it. A missing start marker starts at the marker's length; a missing end marker runs to the
// end of the text. The squad sheet's "No scheduled matches for next week" gives nothing.
QString TextBetween(const QString& text, const QString& start, const QString& end);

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
