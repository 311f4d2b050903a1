/*
 * Turns the fixed-column lines of the weekly transfer and loan files into Trades rows, through a
 * StatsRowWriter and loadStatsFile. readTradeLine skips title and blank lines, and refuses a line
 * whose contract, fee or incentive cannot be read. It then looks up the club codes for the two
 * names and appends the values after the week date that the loader passes as `leading`.
 */
#include "client/stats/TradesLoader.h"

#include "client/stats/StatsRowWriter.h"
#include "client/stats/StatsSession.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "shared/StatsClubTable.h"
#include "shared/StatsCodeTables.h"
#include "shared/TextBetween.h"

namespace {

// Columns of a trade line, from 0.
constexpr int kPlayerColumn = 0;
// Start columns of the fields; each club name, like the player's, is kNameColumns characters wide.
constexpr int kToClubColumn = 50;
constexpr int kFromClubColumn = 66;
constexpr int kContractColumn = 83;
constexpr int kMoneyColumn = 85;
constexpr int kNameColumns = 15;

// Separates the fee from the incentive in the money field; a line without it is refused.
constexpr QStringView kPlus = u" + ";

}  // namespace

// Compared after toUpper, so "transfer.txt" gives 1 and "LOANS.TXT" gives 2.
int TradeType(const QString& fileName) {
    return fileName.toUpper() == u"TRANSFER.TXT" ? 1 : 2;
}

// The first list is every column written, in the order readTradeLine appends its values after the
// date; the second is the natural key.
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

StatsLine readTradeLine(QStringView line, int type, const QVariantList& leading) {
    if (IndexOfMarker(line, u"Transfers - players transfered") >= 0 ||
        IndexOfMarker(line, u"Loan deals organised") >= 0 || TrimBlanksView(line).isEmpty()) {
        return StatsLine::skip();
    }
    // The money field runs from index 85 to the end of the line; index 85 is column 86 counted
    // from 1, as the refusal text gives it.
    const QStringView money = TrimBlanksView(line.mid(kMoneyColumn));
    if (IndexOfMarker(money, kPlus) < 0) {
        return StatsLine::refused(QStringLiteral("no fee \" + \" incentive in column 86 on"));
    }
    // The contract is the two characters at indices 83 and 84 and must fit a quint8.
    const auto contract =
        platform::leadingNumber<quint8>(TrimBlanksView(line.mid(kContractColumn, 2)));
    if (!contract) {
        return StatsLine::refused(QStringLiteral("the contract is not a number from 0 to 255"));
    }
    // The fee is the text before " + ", read as a qint64, and the incentive is the text after it,
    // read as a qint32; either one out of range refuses the line.
    const auto value = platform::groupedLeadingNumber<qint64>(GetBetweenView(money, {}, kPlus));
    const auto incentive = platform::groupedLeadingNumber<qint32>(GetBetweenView(money, kPlus, {}));
    if (!value || !incentive) {
        return StatsLine::refused(QStringLiteral("the fee or the incentive is out of range"));
    }
    const QString player = TrimBlanksView(line.mid(kPlayerColumn, kNameColumns)).toString();
    // The lookup gives the to-club first, but the row stores from before to, matching the writer's
    // column order FromClub, ToClub.
    const auto [to, from] = LookupTradeClubCodes(
        player, TrimBlanksView(line.mid(kToClubColumn, kNameColumns)).toString(),
        TrimBlanksView(line.mid(kFromClubColumn, kNameColumns)).toString());
    QVariantList values = leading;
    values.reserve(leading.size() + 7);
    // The fee is stored as a double, and the incentive is widened to qint64.
    values << player << from << to << static_cast<int>(*contract) << static_cast<double>(*value)
           << static_cast<qint64>(*incentive) << type;
    return StatsLine::row(std::move(values));
}

bool LoadTrades(StatsSession& session, const QString& fileName) {
    StatsRowWriter writer = tradesWriter(session);
    const QVariantList week = {session.weekDate()};
    const int type = TradeType(fileName);
    // The file is read from Weekly under the program's path; the line number that loadStatsFile
    // passes is not used.
    return loadStatsFile(
        session, platform::programPath(QStringLiteral("Weekly/") + fileName), writer,
        [&week, type](QStringView text, int) { return readTradeLine(text, type, week); });
}
