#pragma once

#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include "platform/SqlDatabase.h"

// The skills history of a player: his weekly skills newest first, one row for each stretch of
// weeks with the same skills, and the reasons the database gives for a change marked on the
// skill it changed.

// What a marked cell stands for; the legend under the grid gives each its colour.
enum class SkillMark { Coaching = 1, NewsIncrease = 2, NewsDecrease = 3, International = 4, Other };

struct SkillColour {
    int red, green, blue;
};
SkillColour SkillMarkColour(SkillMark mark);

struct SkillsHistory {
    bool ok = true;
    QString error;
    // Row 0 the header ("Date", the eleven skills, "TS"); then the rows shown, newest first:
    // the week's date, the eleven skills and the total skill.
    QList<QStringList> rows;
    // The marked cells by (column, row); every other cell has the default background.
    QHash<QPoint, SkillMark> marks;
};

// The total skill: the eleven skills with shooting counted three times and creativity twice.
int TotalSkill(const std::array<int, 11>& skills);

// The history of `name` (the player box's text: blanks at its ends are not part of the name).
SkillsHistory ReadSkillsHistory(platform::SqlDatabase& db, const QString& name);
