#include "shared/StatsClubTable.h"

#include <QHash>

#include <vector>

#include "shared/StatsCodeTables.h"

namespace {

// One compared field of the rows (the name or the truncated name), indexed for the lookups: a
// refresh looks up a club for nearly every line of thousands, and most of them name another club
// than the line before.
struct NameIndex {
    explicit NameIndex(int w) : width(w) {}
    int width;
    // The first row of each name as the table keeps it, blanks at both ends removed: a name
    // spelt exactly as a club is kept finds that club, as it always has.
    QHash<QString, int> exact;
    // The row of each kept name in folded case; 0 where more than one row folds to the same
    // name, as no name then tells which of those clubs it means.
    QHash<QString, int> folded;
    // The last name looked up and the row it found (0 for none), forgotten whenever the table
    // changes: consecutive lines of one club cost one comparison.
    QString lastName;
    int lastRow = -1;

    void clear() {
        exact.clear();
        folded.clear();
        forget();
    }
    void forget() {
        lastName.clear();
        lastRow = -1;
    }
};

struct ClubTable {
    std::vector<StatsClubRec> rows = std::vector<StatsClubRec>(1);  // row 0 is never filled
    NameIndex names{kStatsClubNameWidth};
    NameIndex truncatedNames{kStatsClubTruncatedWidth};
    int hit = 0;
};

ClubTable& table() {
    static ClubTable t;
    return t;
}

QString fixedWidth(const QString& value, int width) {
    return value.left(width).leftJustified(width, u' ');
}

// A name as the table would keep it: blanks at both ends removed, cut to the field's width,
// then in folded case. The files write a long name in full, or cut where their column ends, and
// some of them in capitals.
QString foldedKey(QStringView name, int width) {
    return TrimBlanksView(TrimBlanksView(name).left(width)).toString().toCaseFolded();
}

void addName(NameIndex& index, const QString& kept, int row) {
    const QString trimmed = TrimBlanks(kept);
    if (!index.exact.contains(trimmed)) {
        index.exact.insert(trimmed, row);
    }
    const QString key = foldedKey(trimmed, index.width);
    const auto found = index.folded.find(key);
    if (found == index.folded.end()) {
        index.folded.insert(key, row);
    } else {
        *found = 0;
    }
    index.forget();
}

QString lookUp(const QString& name, NameIndex& index) {
    ClubTable& t = table();
    const QString wanted = TrimBlanks(name);
    if (index.lastRow < 0 || wanted != index.lastName) {
        int row = index.exact.value(wanted, 0);
        if (row == 0) {
            row = index.folded.value(foldedKey(wanted, index.width), 0);
        }
        index.lastName = wanted;
        index.lastRow = row;
    }
    if (index.lastRow == 0) {
        t.hit = static_cast<int>(t.rows.size());
        return QString::fromUtf16(kUnknownClubCode);
    }
    t.hit = index.lastRow;
    return t.rows[static_cast<size_t>(t.hit)].Code;
}

}  // namespace

void ClearStatsClubTable() {
    ClubTable& t = table();
    t.rows.resize(1);
    t.names.clear();
    t.truncatedNames.clear();
}

bool AddStatsClub(const QString& code, const QString& name, const QString& truncated) {
    ClubTable& t = table();
    if (static_cast<int>(t.rows.size()) > kStatsClubRows) {
        return false;
    }
    t.rows.push_back({fixedWidth(code, kStatsClubCodeWidth), fixedWidth(name, kStatsClubNameWidth),
                      fixedWidth(truncated, kStatsClubTruncatedWidth)});
    const int row = static_cast<int>(t.rows.size()) - 1;
    addName(t.names, t.rows.back().Name, row);
    addName(t.truncatedNames, t.rows.back().Truncated, row);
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
    return lookUp(name, table().names);
}

QString LookupClubCodeTruncated(const QString& name) {
    return lookUp(name, table().truncatedNames);
}
