// The week's judgement: whether the squad sheets unpacked aside can be taken in (every club's
// sheet loadable, all of one week), and which week they are against the week loaded now (a new
// week, the week loaded sent again, or the archives of a week gone by), asking the manager where
// the dates and turn numbers leave it open. The archives themselves stand in WeekArchives.h; what
// a judged week changes, in WeekSwap.h and FormsForMovedFixtures.h.
#pragma once

#include <QString>

#include "client/files/SquadSheetFolder.h"

struct ArchiveSide;
struct WeekImportOutcome;
struct WeekImportRequest;

// The new week's squad sheets, unpacked into `staging` and checked there, as the load that follows
// will take them once the swap has put them in place: a club whose sheet it would not load would
// lose its orderform, which the new turn's clearing removes for every club it does not load, and
// its week's reports, which are taken in once. So the week is taken in only when every club's sheet
// can be loaded, and only when the sheets are of one week: the load takes its turn from the first,
// and a week taken for one already seen adds none of its reports. The turn the sheets carry, in
// `turn`; the files the load will pass over as no sheets, in the outcome. False, with the box in
// `out` (none when the manager declined), when the week is not taken in.
bool JudgeSquadSheets(const ArchiveSide& side, const SquadSheetsCheck& check,
                      const WeekImportRequest& request, QString& turn, WeekImportOutcome& out);
