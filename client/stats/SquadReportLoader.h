#pragma once

#include <QString>

#include "client/stats/StatsFileLoad.h"

class StatsSession;

// The player moves named in the weekly squad report, Weekly/SQUADREP.TXT, into the table Trades
// (type 3).

// One line of the squad report: a row (TruncPlayer, FromClub, ToClub, Contract, Value,
// Incentive, Type), or a title or blank line to skip. A row's values follow `leading` (the
// loader's week).
StatsLine readSquadReportLine(QStringView line, const QVariantList& leading = {});

bool LoadSquadReportMoves(StatsSession& session);
