#include "client/stats/TradesLoader.h"

#include "client/stats/StatsRowWriter.h"
#include "client/stats/StatsSession.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "shared/StatsClubTable.h"
#include "shared/StatsCodeTables.h"

namespace {

// Columns of a trade line, from 0.
constexpr int kPlayerColumn = 0;
constexpr int kToClubColumn = 50;
constexpr int kFromClubColumn = 66;
constexpr int kContractColumn = 83;
constexpr int kMoneyColumn = 85;
constexpr int kNameColumns = 15;

const QString kPlus = QStringLiteral(" + ");

}  // namespace

int TradeType(const QString& fileName) {
    return fileName.toUpper() == u"TRANSFER.TXT" ? 1 : 2;
}

StatsRowWriter tradesWriter(StatsSession& session) {
    return StatsRowWriter(
        session, QStringLiteral("Trades"),
        {QStringLiteral("Date"), QStringLiteral("TruncPlayer"), QStringLiteral("FromClub"),
         QStringLiteral("ToClub"), QStringLiteral("Contract"), QStringLiteral("Value"),
         QStringLiteral("Incentive"), QStringLiteral("Type")},
        // One move of a player between two clubs of each kind per week.
        {QStringLiteral("Date"), QStringLiteral("TruncPlayer"), QStringLiteral("FromClub"),
         QStringLiteral("ToClub"), QStringLiteral("Type")},
        {QStringLiteral("FromClub"), QStringLiteral("ToClub")});
}

StatsLine readTradeLine(const QString& line, int type) {
    if (line.contains(QStringLiteral("Transfers - players transfered")) ||
        line.contains(QStringLiteral("Loan deals organised")) || TrimBlanks(line).isEmpty()) {
        return StatsLine::skip();
    }
    const QString money = TrimBlanks(line.mid(kMoneyColumn));
    if (!money.contains(kPlus)) {
        return StatsLine::refused(QStringLiteral("no fee \" + \" incentive in column 86 on"));
    }
    const auto contract = platform::leadingNumber<quint8>(TrimBlanks(line.mid(kContractColumn, 2)));
    if (!contract) {
        return StatsLine::refused(QStringLiteral("the contract is not a number from 0 to 255"));
    }
    const auto value = platform::leadingNumber<qint64>(GetBetween(money, QString(), kPlus));
    const auto incentive = platform::leadingNumber<qint32>(GetBetween(money, kPlus, QString()));
    if (!value || !incentive) {
        return StatsLine::refused(QStringLiteral("the fee or the incentive is out of range"));
    }
    const QString player = TrimBlanks(line.mid(kPlayerColumn, kNameColumns));
    const QString to = LookupClubCodeTruncated(TrimBlanks(line.mid(kToClubColumn, kNameColumns)));
    const QString from =
        LookupClubCodeTruncated(TrimBlanks(line.mid(kFromClubColumn, kNameColumns)));
    return StatsLine::row({player, from, to, static_cast<int>(*contract),
                           static_cast<double>(*value), static_cast<qint64>(*incentive), type});
}

bool LoadTrades(StatsSession& session, const QString& fileName) {
    StatsRowWriter writer = tradesWriter(session);
    const QDate week = session.weekDate();
    const int type = TradeType(fileName);
    return loadStatsFile(session, platform::programPath(QStringLiteral("Weekly/") + fileName),
                         writer, [&week, type](const QString& text, int) {
                             StatsLine line = readTradeLine(text, type);
                             line.values.prepend(week);
                             return line;
                         });
}
