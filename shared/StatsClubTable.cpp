/*
 * Keeps one process-wide club table behind free functions: padded rows for display, a ClubNames
 * for matching, and the optional week used to tell clubs apart. Lookups go through foundOnce,
 * which caches each spelling's result, and through StatsClubCodeOf, which turns a ClubFound into a
 * code, records the hit row and logs names that fit several clubs. Any change to the rows or the
 * week clears the cache, because cached results depend on both.
 */
#include "shared/StatsClubTable.h"

#include <QHash>

#include <utility>
#include <vector>

#include "shared/StatsCodeTables.h"

namespace {

struct ClubTable {
    // Row 0 is a placeholder, so row n is club n - 1 in clubs.
    std::vector<StatsClubRec> rows = std::vector<StatsClubRec>(1);  // row 0 is never filled
    ClubNames clubs;
    const ClubWeek* week = nullptr;
    // Each spelling of each way of writing, found once for the week; consecutive lines of one
    // club cost one comparison.
    QHash<QString, ClubFound> found;
    QString lastSpelling;
    ClubFound last;
    int hit = 0;
    QList<ClubNameNotToldApart> notToldApart;
};

ClubTable& table() {
    static ClubTable t;
    return t;
}

// "AB" at width 5 becomes "AB   ", and longer values are cut.
QString fixedWidth(const QString& value, int width) {
    return value.left(width).leftJustified(width, u' ');
}

QString spelling(ClubNameWriting way, const QString& name) {
    // The width and a C/L mark prefix the key, so one name read two ways never shares a cache
    // entry: "15LOakham" is not "0LOakham".
    return QString::number(way.width) + (way.capitals ? u'C' : u'L') + TrimBlanks(name);
}

ClubFound foundOnce(ClubNameWriting way, const QString& name) {
    ClubTable& t = table();
    QString key = spelling(way, name);
    if (key == t.lastSpelling) {
        return t.last;
    }
    auto known = t.found.constFind(key);
    if (known == t.found.cend()) {
        known = t.found.insert(key, OneClubOf(t.clubs.fits(name, way)));
    }
    t.last = *known;
    t.lastSpelling = std::move(key);
    return t.last;
}

void forgetFound(ClubTable& t) {
    // Clearing lastSpelling is enough to stop the shortcut, since a spelling always begins with a
    // digit and so never equals an empty string.
    t.found.clear();
    t.lastSpelling.clear();
}

}  // namespace

void ClearStatsClubTable() {
    ClubTable& t = table();
    t.rows.resize(1);
    t.clubs.clear();
    forgetFound(t);
    t.week = nullptr;
    t.notToldApart.clear();
}

bool AddStatsClub(const QString& code, const QString& name, const QString& truncated) {
    ClubTable& t = table();
    // rows.size() includes row 0, so a size above kStatsClubRows means all rows 1 to
    // kStatsClubRows are in use.
    if (static_cast<int>(t.rows.size()) > kStatsClubRows) {
        return false;
    }
    t.rows.push_back({fixedWidth(code, kStatsClubCodeWidth), fixedWidth(name, kStatsClubNameWidth),
                      fixedWidth(truncated, kStatsClubTruncatedWidth)});
    // ClubNames gets the padded code, which StatsClubCodeOf returns as stored, and the name as
    // given.
    t.clubs.add(t.rows.back().Code, name);
    forgetFound(t);
    // The week's club indexes describe the old table, so it is dropped until set again.
    t.week = nullptr;
    return true;
}

int StatsClubCount() {
    return static_cast<int>(table().rows.size()) - 1;
}

const StatsClubRec& StatsClub(int row) {
    return table().rows.at(static_cast<size_t>(row));
}

const ClubNames& StatsClubNames() {
    return table().clubs;
}

void SetStatsClubWeek(const ClubWeek* week) {
    ClubTable& t = table();
    t.week = week;
    forgetFound(t);
}

int StatsClubHit() {
    return table().hit;
}

QString StatsClubCodeOf(const ClubFound& found, const QString& written) {
    ClubTable& t = table();
    if (!found.found()) {
        // rows.size() is StatsClubCount() + 1, the "none found" row.
        t.hit = static_cast<int>(t.rows.size());
        if (!found.several.isEmpty()) {
            ClubNameNotToldApart entry{TrimBlanks(written), {}};
            for (const int club : found.several) {
                entry.codes.append(TrimBlanks(t.clubs.code(club)));
            }
            t.notToldApart.append(entry);
        }
        return QString::fromUtf16(kUnknownClubCode);
    }
    // Club index n is row n + 1.
    t.hit = found.club + 1;
    return t.clubs.code(found.club);
}

QString LookupClubCode(const QString& name) {
    return StatsClubCodeOf(foundOnce(kListedWhole, name), name);
}

QString LookupClubCodeTruncated(const QString& name) {
    return StatsClubCodeOf(foundOnce(kTradeListWriting, name), name);
}

QList<ClubFound> StatsTableRowClubs(int league, const QList<TableRowName>& rows) {
    const ClubTable& t = table();
    return TableRowClubs(t.clubs, rows, league, t.week);
}

std::pair<QString, QString> LookupTradeClubCodes(const QString& player, const QString& to,
                                                 const QString& from) {
    const ClubTable& t = table();
    const TradeClubs clubs = TradeLineClubs(t.clubs, player, to, from, kTradeListWriting, t.week);
    // The to side is looked up first, so its entry is logged before from's, and StatsClubHit()
    // afterwards reports the from side.
    QString toCode = StatsClubCodeOf(clubs.to, to);
    return {std::move(toCode), StatsClubCodeOf(clubs.from, from)};
}

QList<ClubNameNotToldApart> TakeClubNamesNotToldApart() {
    // Hands back the list and leaves it empty in one step.
    return std::exchange(table().notToldApart, {});
}
