#pragma once

#include <QString>

#include <array>

#include "client/model/ClubRecords.h"

// The records of the coaching history files and the scout history file (client/files/HistoryFiles
// reads and writes them).

// One coaching result of the club's coaching history file.
struct HistRec {
    QString Date;      // yyyyMMdd of the week's turn
    QString Player;    // 30 characters
    QString Position;  // 4 characters
    QString Result;    // "Y" success, "N" failure, "P" potential reached
    QString Skill;     // 2 characters
    Integer NewValue = 0;
};

// One scout report of the scout history file. A blank name marks a player removed from the
// history; such records stay in the file and are never shown.
struct ScoutRec {
    QString Date;      // yyyyMMdd of the week's turn
    QString Name;      // 30 characters
    QString Position;  // 4 characters
    QString Club;      // 20 characters, as cut from the report (it may begin with a blank)
    std::array<Integer, 11> Skills{};  // PA, CO, TA, RU, SH, DR, DH, OH, FL, ST, CR
    Integer TS = 0;
    Integer TL = 0;
    Integer Goals = 0;
    Integer Age = 0;
    Integer Potential = 0;
    Integer Perf = 0;
    Integer Sign = 0;
    double Value = 0;
    QString International;  // 1 character each
    QString Retiring;
    QString Flinging;
};
