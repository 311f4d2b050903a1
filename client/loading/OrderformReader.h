#pragma once

#include <QString>
#include <QStringList>

struct ClubRec;

// Puts the orders saved in a club's orderform back into the club record being built from its
// squad sheet. Players of the club's own squad who have left it, or who are no longer available
// for their kind of order, are dropped. Entries the reader cannot make sense of are passed over;
// the rest of the file is still read. False when the file cannot be opened.
bool ReadOrderform(ClubRec& club, const QString& path);

// The same for the file's lines.
void ReadOrderformLines(ClubRec& club, const QStringList& lines);
