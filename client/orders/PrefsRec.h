#pragma once

#include <QString>

#include <array>

#include "client/loading/model/ClubRecords.h"

// The manager's own settings, kept between runs in valmora.ini.
struct PrefsRec {
    Integer MainPic = 0;  // background modes: 0 Default, 1 Off, 2 From File
    QString MainPicFile;
    Integer SquadPic = 0;
    QString SquadPicFile;
    Integer FixPic = 0;
    QString FixPicFile;
    Integer PitchPic = 0;
    QString PitchPicFile;
    Integer ScoutPic = 0;  // the scouting and the scout history screens
    QString ScoutPicFile;
    Integer LastPic = 0;
    QString LastPicFile;
    Integer NewsPic = 0;
    QString NewsPicFile;
    Integer PrefPic = 0;
    QString PrefPicFile;
    Integer AutoPic = 0;
    QString AutoPicFile;
    Integer Physio = 0;    // injury threshold 1..10
    Integer Warnings = 0;  // weekly reports: 0 Memo, 1 Ticker Tape, 2 Off
    Integer WarnInc = 0;   // incomplete-orderform check: 0 On Save, 1 On Send
    Integer WarnNot = 0;   // notes reminder at start-up: 0 Yes, 1 No
    Integer RetTurn = 0;   // retain orderforms on a new week: 0 Yes, 1 No
    QString ShirtPic;      // the current club's pictures, from its own picture file
    QString BadgePic;
    QString SquadZip;
    QString WeeklyZip;
    Integer SqBackup = 0;  // 0 Backup, 1 Overwrite
    Integer WkBackup = 0;
    QString ReplayProgram;
    QString LastTurnId;
    std::array<Integer, 12> VidiWatch{};  // 1 watched
    std::array<QString, 5> VidiAlert{};   // a club name, or "No Club Selected"
    QString ScoutFile;
    QString StatsDbPath;
    Integer SaveProf = 0;  // save an order profile per fixture on every write: 0 Yes, 1 No
};

PrefsRec& Prefs();
