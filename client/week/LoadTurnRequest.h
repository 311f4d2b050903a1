// What Load Turn is asked to do: the two archives and the manager's choices, and the week loaded
// now as its load read it. The steps that act on it stand beside this file (WeekImport.h runs
// them in order); what they found and did is their outcome (LoadTurnOutcome.h).
#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

#include "client/model/ClubRecords.h"
#include "client/model/SquadSheetRecords.h"

// What the import needs to know: the two archives and the manager's choices.
struct WeekImportRequest {
    QString squadZip;
    QString weeklyZip;
    bool backupSquad = false;    // last week's squad files into a dated folder, else deleted
    bool backupWeekly = false;   // the same for the weekly files
    bool keepOrderforms = true;  // false: the orderforms are deleted before the reload
    QDate today = QDate::currentDate();
    // The week loaded now: the turn recorded as loaded (empty before a game's first week), the
    // week its load read when that can be read, and its managed clubs as their sheets gave them
    // (with the fixtures and squads their saved orderforms were written for).
    RecordedTurn loaded = {};
    std::optional<TurnWeek> loadedWeek = {};
    std::vector<ClubRec> loadedRecords = {};
};

// The two archives and the choices as the preferences hold them.
WeekImportRequest WeekImportRequestOfPreferences();
