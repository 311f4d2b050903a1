#pragma once

#include <QString>
#include <QVariant>

// The texts the club tab's views show for a match's stored codes and figures. A code the
// statistics tables do not name shows "?".

QString TacticText(int code);
QString FormationText(int code);
QString CompetitionText(int gameType);
QString GoalTypeText(int type);
// The competition followed by its round: " Match " and the match number for a round above 50,
// " Unknown" for 50, else a blank and the round's name.
QString MatchTypeText(const QString& competition, int roundType);
// A stored number as its plain text: 65.0 gives "65", 2.5 "2.5", no value "0".
QString NumberText(const QVariant& value);
