/*
 * Builds the default paths from the program folder at each call, and reads and records the last
 * loaded turn with its week.
 */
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
    // A week not kept, or kept for another turn id, is dropped: only the id comes back.
    if (!prefs.LastTurnWeekKept || prefs.LastTurnWeekOf != prefs.LastTurnId) {
        return {prefs.LastTurnId};
    }
    return {prefs.LastTurnId, prefs.LastTurnWeek, true};
}

void SetRecordedTurn(PrefsRec& prefs, const QString& id, const std::optional<TurnWeek>& week) {
    prefs.LastTurnId = id;
    prefs.LastTurnWeek = week;
    prefs.LastTurnWeekKept = true;
    prefs.LastTurnWeekOf = id;
}
