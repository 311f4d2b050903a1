#include "shared/StatsClubTable.h"

#include <vector>

#include "shared/StatsCodeTables.h"

namespace {

// The names are kept trimmed beside the rows as well: a lookup compares trimmed names, and an
// unknown club is compared with every row.
struct ClubTable {
    std::vector<StatsClubRec> rows = std::vector<StatsClubRec>(1);  // row 0 is never filled
    std::vector<QString> names = std::vector<QString>(1);
    std::vector<QString> truncatedNames = std::vector<QString>(1);
    int hit = 0;
};

ClubTable& table() {
    static ClubTable t;
    return t;
}

QString fixedWidth(const QString& value, int width) {
    return value.left(width).leftJustified(width, u' ');
}

QString lookUp(const QString& name, std::vector<QString> ClubTable::*trimmedNames,
               Qt::CaseSensitivity cs = Qt::CaseSensitive) {
    ClubTable& t = table();
    const std::vector<QString>& names = t.*trimmedNames;
    const int count = static_cast<int>(t.rows.size()) - 1;
    const QString wanted = TrimBlanks(name);
    const auto matches = [&](int row) {
        return names[static_cast<size_t>(row)].compare(wanted, cs) == 0;
    };
    if (t.hit < 1 || t.hit > count || !matches(t.hit)) {
        t.hit = 1;
        while (t.hit <= count && !matches(t.hit)) {
            ++t.hit;
        }
        if (t.hit > count) {
            return QString::fromUtf16(kUnknownClubCode);
        }
    }
    return t.rows[static_cast<size_t>(t.hit)].Code;
}

}  // namespace

void ClearStatsClubTable() {
    ClubTable& t = table();
    t.rows.resize(1);
    t.names.resize(1);
    t.truncatedNames.resize(1);
}

bool AddStatsClub(const QString& code, const QString& name, const QString& truncated) {
    ClubTable& t = table();
    if (static_cast<int>(t.rows.size()) > kStatsClubRows) {
        return false;
    }
    t.rows.push_back({fixedWidth(code, kStatsClubCodeWidth), fixedWidth(name, kStatsClubNameWidth),
                      fixedWidth(truncated, kStatsClubTruncatedWidth)});
    t.names.push_back(TrimBlanks(t.rows.back().Name));
    t.truncatedNames.push_back(TrimBlanks(t.rows.back().Truncated));
    return true;
}

int StatsClubCount() {
    return static_cast<int>(table().rows.size()) - 1;
}

const StatsClubRec& StatsClub(int row) {
    return table().rows.at(static_cast<size_t>(row));
}

int StatsClubHit() {
    return table().hit;
}

QString LookupClubCode(const QString& name) {
    return lookUp(name, &ClubTable::names);
}

QString LookupClubCodeAnyCase(const QString& name) {
    return lookUp(name, &ClubTable::names, Qt::CaseInsensitive);
}

QString LookupClubCodeTruncated(const QString& name) {
    return lookUp(name, &ClubTable::truncatedNames);
}
