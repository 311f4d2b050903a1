#include "shared/StatsClubTable.h"

#include <QHash>

#include <vector>

#include "shared/StatsCodeTables.h"

namespace {

// The names are kept trimmed beside the rows as well: a lookup compares trimmed names, and an
// unknown club is compared with every row.
struct ClubTable {
    std::vector<StatsClubRec> rows = std::vector<StatsClubRec>(1);  // row 0 is never filled
    std::vector<QString> names = std::vector<QString>(1);
    std::vector<QString> truncatedNames = std::vector<QString>(1);
    // The first row of each trimmed name: a refresh looks up a club for nearly every line of
    // thousands, and most of them name another club than the line before.
    QHash<QString, int> firstByName;
    QHash<QString, int> firstByTruncatedName;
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
               QHash<QString, int> ClubTable::*firstRows,
               Qt::CaseSensitivity cs = Qt::CaseSensitive) {
    ClubTable& t = table();
    const std::vector<QString>& names = t.*trimmedNames;
    const int count = static_cast<int>(t.rows.size()) - 1;
    const QString wanted = TrimBlanks(name);
    const auto matches = [&](int row) {
        return names[static_cast<size_t>(row)].compare(wanted, cs) == 0;
    };
    if (cs == Qt::CaseSensitive && (t.hit < 1 || t.hit > count || !matches(t.hit))) {
        const QHash<QString, int>& first = t.*firstRows;
        const auto found = first.constFind(wanted);
        t.hit = found == first.constEnd() ? count + 1 : *found;
        if (t.hit > count) {
            return QString::fromUtf16(kUnknownClubCode);
        }
    }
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
    t.firstByName.clear();
    t.firstByTruncatedName.clear();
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
    const int row = static_cast<int>(t.rows.size()) - 1;
    if (!t.firstByName.contains(t.names.back())) {
        t.firstByName.insert(t.names.back(), row);
    }
    if (!t.firstByTruncatedName.contains(t.truncatedNames.back())) {
        t.firstByTruncatedName.insert(t.truncatedNames.back(), row);
    }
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
    return lookUp(name, &ClubTable::names, &ClubTable::firstByName);
}

QString LookupClubCodeAnyCase(const QString& name) {
    return lookUp(name, &ClubTable::names, &ClubTable::firstByName, Qt::CaseInsensitive);
}

QString LookupClubCodeTruncated(const QString& name) {
    return lookUp(name, &ClubTable::truncatedNames, &ClubTable::firstByTruncatedName);
}
