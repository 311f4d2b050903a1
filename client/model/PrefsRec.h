#pragma once

#include <QString>

#include <array>

#include "client/model/ClubRecords.h"
#include "client/model/SquadSheetRecords.h"

// What an alert list shows, and stores, when no club is chosen.
inline const QString kNoClubSelected = QStringLiteral("No Club Selected");

// The default paths, in the program folder as it is when they are asked for.
QString DefaultReplayProgram();
QString DefaultScoutFile();
QString DefaultStatsDbPath();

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
    Integer Physio = 10;   // injury threshold 1..10
    Integer Warnings = 0;  // weekly reports: 0 Memo, 1 Ticker Tape, 2 Off
    Integer WarnInc = 1;   // incomplete-orderform check: 0 On Save, 1 On Send
    Integer WarnNot = 0;   // notes reminder at start-up: 0 Yes, 1 No
    Integer RetTurn = 0;   // retain orderforms on a new week: 0 Yes, 1 No
    QString ShirtPic;      // the current club's pictures, from its own picture file
    QString BadgePic;
    QString SquadZip;
    QString WeeklyZip;
    Integer SqBackup = 1;  // 0 Backup, 1 Overwrite
    Integer WkBackup = 1;
    QString ReplayProgram = DefaultReplayProgram();
    QString LastTurnId;
    // The week the load that recorded LastTurnId read from the sheets' turn line; kept after the
    // file's mark, where earlier versions neither read nor write. Not kept: recorded by one of
    // them, and read from LastTurnId.
    std::optional<TurnWeek> LastTurnWeek;
    bool LastTurnWeekKept = false;
    // The turn identifier that week was read with: the week belongs to no other turn, and
    // counts only while LastTurnId is this one.
    QString LastTurnWeekOf;
    std::array<Integer, 12> VidiWatch{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};  // 1 watched
    // A club name, or "No Club Selected".
    std::array<QString, 5> VidiAlert{kNoClubSelected, kNoClubSelected, kNoClubSelected,
                                     kNoClubSelected, kNoClubSelected};
    QString ScoutFile = DefaultScoutFile();
    QString StatsDbPath = DefaultStatsDbPath();
    Integer SaveProf = 1;  // save an order profile per fixture on every write: 0 Yes, 1 No
};

// The one record of the running program. It holds the defaults above from its first use, so
// that whatever saves it before the preferences file was ever read writes sound values.
PrefsRec& Prefs();

// The turn the preferences record as loaded, with its week where it was read with that turn.
RecordedTurn RecordedTurnOf(const PrefsRec& prefs);
// Records `id` as the turn loaded, with the week its load read from the turn line.
void SetRecordedTurn(PrefsRec& prefs, const QString& id, const std::optional<TurnWeek>& week);
