#include "shared/StatsClubTable.h"

#include <QHash>

#include <vector>

#include "shared/StatsCodeTables.h"

namespace {

// Names indexed for the lookups: a refresh looks up a club for nearly every line of thousands,
// and most of them name another club than the line before.
struct NameIndex {
    // The first row of each name, blanks at both ends removed.
    QHash<QString, int> exact;
    // The row of each name in folded case; 0 where more than one row has it.
    QHash<QString, int> folded;

    void add(const QString& trimmed, const QString& key, int row) {
        exact.insert(trimmed, exact.value(trimmed, row));
        const auto found = folded.find(key);
        if (found == folded.end()) {
            folded.insert(key, row);
        } else {
            *found = 0;
        }
    }
    void clear() {
        exact.clear();
        folded.clear();
    }
};

// One compared field of the rows (the name or the truncated name), its width and the last name
// looked up in it with the row found (0 for none), forgotten whenever the table changes:
// consecutive lines of one club cost one comparison.
struct Field {
    explicit Field(int w) : width(w) {}
    int width;
    NameIndex kept;  // as the field keeps the names, cut to its width
    QString lastName;
    int lastRow = -1;
};

struct ClubTable {
    std::vector<StatsClubRec> rows = std::vector<StatsClubRec>(1);  // row 0 is never filled
    // The clubs' names as given, whatever their length: what the match reports and most weekly
    // files write, and what tells apart two clubs whose names begin alike.
    NameIndex whole;
    Field names{kStatsClubNameWidth};
    Field truncatedNames{kStatsClubTruncatedWidth};
    int hit = 0;

    void forget() {
        for (Field* field : {&names, &truncatedNames}) {
            field->lastName.clear();
            field->lastRow = -1;
        }
    }
};

ClubTable& table() {
    static ClubTable t;
    return t;
}

QString fixedWidth(const QString& value, int width) {
    return value.left(width).leftJustified(width, u' ');
}

// A name cut as the field cuts it, blanks at both ends removed, in folded case. The files write a
// long name in full, or cut where their column ends, and some of them in capitals.
QString foldedKey(QStringView trimmed, int width) {
    return TrimBlanksView(trimmed.left(width)).toString().toCaseFolded();
}

// The row of `wanted` (blanks at both ends removed), or 0. A name spelt as the field keeps it
// finds the first such club, as it always has, and one spelt as a club's whole name that club.
// Any other spelling finds the one club it fits, case aside, by its whole name, or else cut to
// the field's width; one that fits several clubs finds none: a guess would store one club's week
// under another.
int findRow(const ClubTable& t, const Field& field, const QString& wanted) {
    if (const int row = field.kept.exact.value(wanted)) {
        return row;
    }
    if (const int row = t.whole.exact.value(wanted)) {
        return row;
    }
    const QString folded = wanted.toCaseFolded();
    if (const int row = t.whole.folded.value(folded)) {
        return row;
    }
    return field.kept.folded.value(foldedKey(wanted, field.width));
}

QString lookUp(const QString& name, Field& field) {
    ClubTable& t = table();
    const QString wanted = TrimBlanks(name);
    if (field.lastRow < 0 || wanted != field.lastName) {
        field.lastRow = findRow(t, field, wanted);
        field.lastName = wanted;
    }
    if (field.lastRow == 0) {
        t.hit = static_cast<int>(t.rows.size());
        return QString::fromUtf16(kUnknownClubCode);
    }
    t.hit = field.lastRow;
    return t.rows[static_cast<size_t>(t.hit)].Code;
}

}  // namespace

void ClearStatsClubTable() {
    ClubTable& t = table();
    t.rows.resize(1);
    t.whole.clear();
    t.names.kept.clear();
    t.truncatedNames.kept.clear();
    t.forget();
}

bool AddStatsClub(const QString& code, const QString& name, const QString& truncated) {
    ClubTable& t = table();
    if (static_cast<int>(t.rows.size()) > kStatsClubRows) {
        return false;
    }
    t.rows.push_back({fixedWidth(code, kStatsClubCodeWidth), fixedWidth(name, kStatsClubNameWidth),
                      fixedWidth(truncated, kStatsClubTruncatedWidth)});
    const int row = static_cast<int>(t.rows.size()) - 1;
    const QString whole = TrimBlanks(name);
    t.whole.add(whole, whole.toCaseFolded(), row);
    const auto keep = [row](Field& field, const QString& kept) {
        const QString trimmed = TrimBlanks(kept);
        field.kept.add(trimmed, foldedKey(trimmed, field.width), row);
    };
    keep(t.names, t.rows.back().Name);
    keep(t.truncatedNames, t.rows.back().Truncated);
    t.forget();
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
