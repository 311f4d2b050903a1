#include "shared/StatsClubTable.h"

#include <vector>

#include "shared/StatsCodeTables.h"

namespace {

struct ClubTable {
    std::vector<StatsClubRec> rows = std::vector<StatsClubRec>(1);  // row 0 is never filled
    int hit = 0;
};

ClubTable& table() {
    static ClubTable t;
    return t;
}

QString fixedWidth(const QString& value, int width) {
    return value.left(width).leftJustified(width, u' ');
}

QString lookUp(const QString& name, QString StatsClubRec::*field) {
    ClubTable& t = table();
    const int count = static_cast<int>(t.rows.size()) - 1;
    const QString wanted = TrimBlanks(name);
    const auto matches = [&](int row) { return TrimBlanks(t.rows[row].*field) == wanted; };
    if (t.hit < 1 || t.hit > count || !matches(t.hit)) {
        t.hit = 1;
        while (t.hit <= count && !matches(t.hit)) {
            ++t.hit;
        }
        if (t.hit > count) {
            return QString::fromUtf16(kUnknownClubCode);
        }
    }
    return t.rows[t.hit].Code;
}

}  // namespace

void ClearStatsClubTable() {
    table().rows.resize(1);
}

bool AddStatsClub(const QString& code, const QString& name, const QString& truncated) {
    ClubTable& t = table();
    if (static_cast<int>(t.rows.size()) > kStatsClubRows) {
        return false;
    }
    t.rows.push_back({fixedWidth(code, kStatsClubCodeWidth), fixedWidth(name, kStatsClubNameWidth),
                      fixedWidth(truncated, kStatsClubTruncatedWidth)});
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
    return lookUp(name, &StatsClubRec::Name);
}

QString LookupClubCodeTruncated(const QString& name) {
    return lookUp(name, &StatsClubRec::Truncated);
}
