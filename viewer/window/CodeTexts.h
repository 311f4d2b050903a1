#pragma once

#include <QString>
#include <QVariant>

// The texts the viewer shows for the codes of the statistics database. A code the tables do not
// name (a database filled by another program, or a damaged one) shows "?", never another entry.

// Tactics 0 to 23 ("All" for 0).
QString TacticText(int code);
// Formations 0 to 16.
QString FormationText(int code);
// Competitions 1 to 50.
QString CompetitionText(int gameType);
// The competition followed by its round: " Match " and the match number above 50, " Unknown" for
// 50, otherwise a blank and the round's name (1 to 29).
QString MatchTypeText(const QString& competition, int roundType);
// The name of goal type 1 to 21.
QString GoalTypeText(int type);

// A stored number as its plain text: 65.0 gives "65", 2.5 "2.5", no value "0".
QString NumberText(const QVariant& value);

// The viewer's tables hold 24 tactics and 17 formations: the totals keep a cell for each.
constexpr int TacticCount = 24;
constexpr int FormationCount = 17;
