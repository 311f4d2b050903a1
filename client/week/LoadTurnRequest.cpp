// The request of Load Turn's window, made of the preferences and the week the last load read; the
// steps that act on it stand beside this file (WeekImport.cpp runs them).
#include "client/week/LoadTurnRequest.h"

#include "client/files/TurnWeek.h"
#include "client/model/PrefsRec.h"
#include "client/model/ProgramState.h"

WeekImportRequest WeekImportRequestOfPreferences() {
    const PrefsRec& p = Prefs();
    WeekImportRequest request;
    request.squadZip = p.SquadZip;
    request.weeklyZip = p.WeeklyZip;
    request.backupSquad = p.SqBackup == 0;
    request.backupWeekly = p.WkBackup == 0;
    request.keepOrderforms = p.RetTurn != 1;
    request.loaded = RecordedTurnOf(p);
    // A turn recorded by a release that kept no week is that of the sheets loaded now where they
    // are of it (as the load judged them), as their turn lines name it; otherwise as it reads.
    const ProgramState& s = state();
    if (!request.loaded.weekKept && s.Week && RecordedTurnNamesWeek(p.LastTurnId, s.sheetsTurn())) {
        request.loaded.week = s.Week;
        request.loaded.weekKept = true;
    }
    request.loadedWeek =
        request.loaded.weekKept ? request.loaded.week : ReadTurnIdWeek(p.LastTurnId.trimmed());
    request.loadedRecords = s.ManagedClubs;
    return request;
}
