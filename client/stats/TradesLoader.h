#pragma once

#include <QString>

#include <optional>

#include "client/stats/StatsFileLoad.h"

class StatsRowWriter;
class StatsSession;

// The week's transfers and loans, Weekly/TRANSFER.TXT and LOANS.TXT, into the table Trades
// (types 1 and 2).

// The Trades type of a trade file's name: 1 for TRANSFER.TXT in any case, 2 for any other.
int TradeType(const QString& fileName);

// One line of a trade file of `type`: a row (TruncPlayer, FromClub, ToClub, Contract, Value,
// Incentive, Type), a title or blank line to skip, or a line without the trade's figures. A row's
// values follow `leading` (the loader's week).
StatsLine readTradeLine(QStringView line, int type, const QVariantList& leading = {});

// `fileName` as the listing of Weekly gives it.
bool LoadTrades(StatsSession& session, const QString& fileName);

// The columns and natural key of Trades, shared with the squad-report loader.
StatsRowWriter tradesWriter(StatsSession& session);
