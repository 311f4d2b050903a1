#include "client/model/PrefsRec.h"

#include "platform/Paths.h"

QString DefaultReplayProgram() {
    return platform::programFolder() + QStringLiteral("/Kickscope.exe");
}

QString DefaultScoutFile() {
    return platform::programFolder() + QStringLiteral("/SCOUT.TXT");
}

QString DefaultStatsDbPath() {
    return platform::programFolder() + QStringLiteral("/main.mdb");
}

RecordedTurn RecordedTurnOf(const PrefsRec& prefs) {
    if (!prefs.LastTurnWeekKept || prefs.LastTurnWeekOf != prefs.LastTurnId) {
        return {prefs.LastTurnId};
    }
    return {prefs.LastTurnId, prefs.LastTurnWeek, true};
}
