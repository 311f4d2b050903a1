#pragma once

#include <QString>
#include <QStringList>

struct ClubRec;

// The orderform: one text file per managed club in `Orderform`, named by the club code, holding
// every order of the week as key and value lines. The game master processes it and the client
// reads it back at every load.

// The lines of a club's orderform, in the file's order.
QStringList OrderformLines(const ClubRec& club);

// The file of a club's orderform in the program folder's `Orderform`.
QString OrderformPath(const QString& clubCode);

// The name a team-sheet slot's player goes under: the bare name taken from a pitch marker's
// caption, nothing for an empty marker.
QString SlotPlayerName(const QString& label);

// Writes every managed club's orderform and, when the manager keeps automatic profiles, one
// profile per fixture. Each file is replaced whole or not at all. When a file cannot be written
// the manager is told which, and the orders stay marked as unsaved. True when every orderform
// was written.
bool WriteOrderforms();
