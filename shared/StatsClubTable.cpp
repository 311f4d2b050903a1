#include "shared/StatsClubTable.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "shared/ClubNameKey.h"
#include "shared/StatsCodeTables.h"

namespace {

// A name in other case compared: in capitals as capitals are written, so that "ß" is "SS" and a
// name in capitals fits every club whose name it could be.
QString inAnyCase(const QString& name) {
    return name.toUpper();
}

// The rows of each name of one kind, for the lookups: a refresh looks up a club for nearly every
// line of thousands, and most of them name another club than the line before.
using Rows = QMultiHash<QString, int>;

// A name as a file may spell it: as written, in other case, and by the key of names typed by
// hand (accents written either way, blanks doubled). The keys are made only when a lookup first
// needs them: most weeks spell every name as the club codes file does.
struct Spellings {
    Rows exact;
    Rows anyCase;
    Rows keyed;
    bool keyedMade = false;

    void add(const QString& trimmed, int row) {
        exact.insert(trimmed, row);
        anyCase.insert(inAnyCase(trimmed), row);
    }
    void clear() {
        exact.clear();
        anyCase.clear();
        keyed.clear();
        keyedMade = false;
    }
};

// What a lookup found: one row, or the rows of every club the name fits when it fits several.
struct Found {
    int row = 0;
    QList<int> several;
};

// One compared field of the rows (the name or the truncated name), its width and the last name
// looked up in it with what was found, forgotten whenever the table changes: consecutive lines
// of one club cost one comparison.
struct Field {
    explicit Field(int w) : width(w) {}
    int width;
    Spellings kept;  // as the field keeps the names, cut to its width
    QString lastName;
    bool lastFromColumn = false;
    std::optional<Found> last;
};

struct ClubTable {
    std::vector<StatsClubRec> rows = std::vector<StatsClubRec>(1);  // row 0 is never filled
    // The clubs' names as given, whatever their length: what the match reports and most weekly
    // files write, and what tells apart two clubs whose names begin alike.
    std::vector<QString> wholeNames = std::vector<QString>(1);
    Spellings whole;
    Field names{kStatsClubNameWidth};
    Field truncatedNames{kStatsClubTruncatedWidth};
    int hit = 0;
    QList<ClubNameNotToldApart> notToldApart;

    void forget() {
        for (Field* field : {&names, &truncatedNames}) {
            field->lastName.clear();
            field->last.reset();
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

// A name cut as a field of `width` cuts it, blanks at both ends removed.
QString keptName(QStringView name, int width) {
    return TrimBlanksView(name.left(width)).toString();
}

// Keys `spellings` by the text `of` gives for each row.
template <typename Of>
void makeKeys(Spellings& spellings, const ClubTable& t, Of of) {
    if (spellings.keyedMade) {
        return;
    }
    for (int row = 1; row < static_cast<int>(t.rows.size()); ++row) {
        spellings.keyed.insert(ClubNameKey(of(static_cast<size_t>(row))), row);
    }
    spellings.keyedMade = true;
}

// The clubs of `rows` under `key`, in table order, each once.
QList<int> rowsOf(const Rows& rows, const QString& key) {
    QList<int> found = rows.values(key);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// The rows `rows` holds under `key`: none, one club, or the several clubs it fits.
std::optional<Found> fitsUnder(const Rows& rows, const QString& key) {
    const QList<int> found = rowsOf(rows, key);
    if (found.isEmpty()) {
        return std::nullopt;
    }
    return found.size() == 1 ? Found{found.first(), {}} : Found{0, found};
}

// The club `wanted` names as the field keeps names, cut to its width: as written, in any case,
// then by the key of names typed by hand.
Found findKept(ClubTable& t, Field& field, const QString& wanted) {
    const QString cut = keptName(wanted, field.width);
    if (auto found = fitsUnder(field.kept.exact, cut)) {
        return *found;
    }
    if (auto found = fitsUnder(field.kept.anyCase, inAnyCase(cut))) {
        return *found;
    }
    makeKeys(field.kept, t, [&t, &field](size_t row) {
        const StatsClubRec& club = t.rows[row];
        return &field == &t.names ? club.Name : club.Truncated;
    });
    return fitsUnder(field.kept.keyed, ClubNameKey(cut)).value_or(Found{});
}

// The club `wanted` (blanks at both ends removed) names. A file's whole name decides first:
// as written, then in any case, then by the key of names typed by hand; then the name as the
// field keeps it, cut to its width, the same three ways. The first of these that fits any club
// decides: one club is found; several are a spelling that no whole name tells apart, which finds
// none, as a guess would store one club's week under another.
//
// A name read from a column as wide as the field (`fromColumn`) that fills it may have been cut
// there: "Kingsbridge Athletic" in a league table's 20 columns is that club's whole name or the
// start of "Kingsbridge Athletic Reserves". It is then never taken as a whole name, and fits
// every club whose name the column would cut to it.
Found find(ClubTable& t, Field& field, const QString& wanted, bool fromColumn) {
    if (wanted.isEmpty()) {
        return {};
    }
    if (fromColumn && wanted.size() >= field.width) {
        return findKept(t, field, wanted);
    }
    if (auto found = fitsUnder(t.whole.exact, wanted)) {
        return *found;
    }
    if (auto found = fitsUnder(t.whole.anyCase, inAnyCase(wanted))) {
        return *found;
    }
    makeKeys(t.whole, t, [&t](size_t row) { return t.wholeNames[row]; });
    if (auto found = fitsUnder(t.whole.keyed, ClubNameKey(wanted))) {
        return *found;
    }
    return findKept(t, field, wanted);
}

QString lookUp(const QString& name, Field& field, bool fromColumn = false) {
    ClubTable& t = table();
    const QString wanted = TrimBlanks(name);
    if (!field.last || wanted != field.lastName || fromColumn != field.lastFromColumn) {
        field.last = find(t, field, wanted, fromColumn);
        field.lastName = wanted;
        field.lastFromColumn = fromColumn;
    }
    if (field.last->row == 0) {
        t.hit = static_cast<int>(t.rows.size());
        if (!field.last->several.isEmpty()) {
            ClubNameNotToldApart entry{wanted, {}};
            for (const int row : field.last->several) {
                entry.codes.append(TrimBlanks(t.rows[static_cast<size_t>(row)].Code));
            }
            t.notToldApart.append(entry);
        }
        return QString::fromUtf16(kUnknownClubCode);
    }
    t.hit = field.last->row;
    return t.rows[static_cast<size_t>(t.hit)].Code;
}

}  // namespace

void ClearStatsClubTable() {
    ClubTable& t = table();
    t.rows.resize(1);
    t.wholeNames.resize(1);
    t.whole.clear();
    t.names.kept.clear();
    t.truncatedNames.kept.clear();
    t.notToldApart.clear();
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
    t.wholeNames.push_back(whole);
    t.whole.add(whole, row);
    t.names.kept.add(keptName(t.rows.back().Name, kStatsClubNameWidth), row);
    t.truncatedNames.kept.add(keptName(t.rows.back().Truncated, kStatsClubTruncatedWidth), row);
    // The keys are made again, with this club, when next needed.
    for (Spellings* spellings : {&t.whole, &t.names.kept, &t.truncatedNames.kept}) {
        spellings->keyed.clear();
        spellings->keyedMade = false;
    }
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

QString LookupClubCodeOfColumn(const QString& name) {
    return lookUp(name, table().names, true);
}

QString LookupClubCodeTruncated(const QString& name) {
    return lookUp(name, table().truncatedNames);
}

QList<ClubNameNotToldApart> TakeClubNamesNotToldApart() {
    return std::exchange(table().notToldApart, {});
}
