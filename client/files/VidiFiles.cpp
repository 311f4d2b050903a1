#include "client/files/VidiFiles.h"

#include <QSet>

#include "client/files/LeagueTableFile.h"
#include "client/files/SquadSheet.h"
#include "client/files/WeekClubs.h"
#include "platform/Numbers.h"
#include "shared/ClubNameKey.h"
#include "shared/StatsCodeTables.h"

#include <array>
#include <functional>

namespace {

// The files are read by character positions counted from 1, as the game master's tools lay
// them out. A position before the line's start or past its end reads as nothing.

// The 1-based position of `what` in `text` at or after `from`, 0 when it is not there.
qsizetype find(const QString& text, const QString& what, qsizetype from = 1) {
    const qsizetype at = text.indexOf(what, std::max<qsizetype>(from, 1) - 1);
    return at < 0 ? 0 : at + 1;
}

// `length` characters from position `from` (from 1); past the end of the text, what is there.
QString mid(const QString& text, qsizetype from, qsizetype length) {
    if (from < 1) {
        length += from - 1;
        from = 1;
    }
    if (length <= 0 || from > text.size()) {
        return {};
    }
    return text.mid(from - 1, length);
}

// The number at the start of a field; a field without one counts 0.
int figure(const QString& field) {
    return static_cast<int>(platform::leadingNumber<qint16>(field.trimmed()).value_or(0));
}

// Upper case character by character, so that every position stays where it was.
QString upper(const QString& text) {
    QString result = text;
    for (QChar& c : result) {
        c = c.toUpper();
    }
    return result;
}

QString cutBefore(const QString& text, QChar c) {
    const qsizetype at = text.indexOf(c);
    return at < 0 ? text : text.left(at);
}

bool isFigure(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Figures, " - ", figures: where they stand in the text (from 0) and what they say.
struct Score {
    qsizetype start = 0;
    qsizetype end = 0;  // just past the away figures
    int home = 0;
    int away = 0;
};

// The first score of `text` at or after `from`.
std::optional<Score> findScore(const QString& text, qsizetype from = 0) {
    const QString dash = QStringLiteral(" - ");
    for (qsizetype at = text.indexOf(dash, from); at >= 0; at = text.indexOf(dash, at + 1)) {
        qsizetype start = at;
        while (start > from && isFigure(text[start - 1])) {
            --start;
        }
        qsizetype end = at + dash.size();
        while (end < text.size() && isFigure(text[end])) {
            ++end;
        }
        if (start < at && end > at + dash.size()) {
            return Score{start, end, figure(text.mid(start, at - start)),
                         figure(text.mid(at + dash.size(), end - at - dash.size()))};
        }
    }
    return std::nullopt;
}

// A club's name as a match line writes it, without a bracket of its own or a trailing "1".
QString writtenName(const QString& text) {
    QString name = cutBefore(text, u'(').trimmed();
    if (name.endsWith(u'1')) {
        name = name.chopped(1).trimmed();
    }
    return name;
}

// A word of an attendance written without brackets: figures, perhaps grouped ("8,250").
bool isAttendanceWord(QStringView word) {
    bool figures = false;
    for (const QChar c : word) {
        if (isFigure(c)) {
            figures = true;
        } else if (c != u',' && c != u'.') {
            return false;
        }
    }
    return figures;
}

// The away club's text less what follows the club: up to its first bracket (an attendance in
// brackets, in figures or in words, with any note after it; or the club's own bracket, which is
// no part of its name either), or, without one, before the last word after the first that is an
// attendance's figures, with whatever follows it. In the results files' own layout that is
// what their last 8 characters hold.
QString withoutAttendance(const QString& text) {
    if (text.contains(u'(')) {
        return cutBefore(text, u'(');
    }
    qsizetype cut = -1;
    for (qsizetype at = 0; at < text.size();) {
        while (at < text.size() && text[at].isSpace()) {
            ++at;
        }
        const qsizetype start = at;
        while (at < text.size() && !text[at].isSpace()) {
            ++at;
        }
        if (start > 0 && at > start && isAttendanceWord(QStringView(text).mid(start, at - start))) {
            cut = start;
        }
    }
    return cut < 0 ? text : text.left(cut);
}

// The points and goal difference columns of a header line (1-based; 0 when the title is
// missing, and then every row's figure counts 0).
struct Columns {
    qsizetype points = 0;
    qsizetype goalDifference = 0;
};

Columns columnsOf(const QString& header) {
    const QString titles = upper(header);
    const qsizetype pts = find(titles, QStringLiteral(" PTS"));
    return {pts > 0 ? pts + 1 : 0, find(titles, QStringLiteral(" GD"))};
}

void readRow(VidiRow& row, const QString& name, const QString& line, const Columns& columns) {
    row.Name = VidiFixed(name, kVidiNameWidth);
    row.WholeName = name.left(kVidiWholeNameWidth).trimmed();
    row.Club = {TrimBlanks(row.Name), ClubNameWriting{true, kVidiNameWidth}};
    row.GD = columns.goalDifference > 0 ? figure(mid(line, columns.goalDifference, 4)) : 0;
    row.Points = columns.points > 0 ? figure(mid(line, columns.points, 3)) : 0;
}

// The index of the first line from `from` on that holds `text`, or -1.
qsizetype lineHolding(const QStringList& lines, qsizetype from, const QString& text) {
    for (qsizetype i = from; i < lines.size(); ++i) {
        if (lines[i].contains(text)) {
            return i;
        }
    }
    return -1;
}

// The 4 rows of a group from line `first` on; lines the file lacks leave their rows unread.
VidiTable groupTable(const QStringList& lines, qsizetype first, const Columns& columns,
                     bool upperNames) {
    VidiTable table;
    table.Read = true;
    table.RowCount = 4;
    for (int r = 1; r <= 4 && first + r - 1 < lines.size(); ++r) {
        const QString& line = lines[first + r - 1];
        const QString name = mid(line, 1, 25);
        readRow(table.Rows[static_cast<size_t>(r)], upperNames ? upper(name) : name, line, columns);
    }
    return table;
}

bool isInternationalGroupTitle(const QString& line) {
    for (const char* region : {"AFR ", "ASCO ", "EURO ", "POOR ", "SAM "}) {
        if (line.contains(QLatin1String(region))) {
            return true;
        }
    }
    return false;
}

const QString kTopScorers = QStringLiteral("WORLD CUP TOP GOALSCORERS");

// The groups of a group table file, after its header line (" Mgd "): each group's title line, a
// line skipped and its 4 rows; the search for the next title starts at the group's last row.
// The reading stops at the file's end or at a line holding `last` (when given).
template <typename IsTitle>
QList<VidiTable> readGroups(const QStringList& lines, int count, IsTitle isTitle,
                            const QString& last, bool upperNames) {
    QList<VidiTable> groups;
    qsizetype current = lineHolding(lines, 0, QStringLiteral(" Mgd "));
    if (current < 0) {
        return groups;
    }
    const Columns columns = columnsOf(lines[current]);
    const auto isLast = [&last](const QString& line) {
        return !last.isEmpty() && line.contains(last);
    };
    for (int g = 1; g <= count; ++g) {
        while (current < lines.size() && !isTitle(lines[current]) && !isLast(lines[current])) {
            ++current;
        }
        if (current >= lines.size() || isLast(lines[current])) {
            break;
        }
        groups.append(groupTable(lines, current + 2, columns, upperNames));
        current = std::min(current + 5, lines.size());
    }
    return groups;
}

}  // namespace

QString VidiFixed(const QString& text, int width) {
    return text.left(width).leftJustified(width, u' ');
}

std::optional<VidiTable> ReadVidiLeagueTable(const QStringList& lines) {
    const qsizetype header = lineHolding(lines, 0, QStringLiteral("Mgd  Frm"));
    if (header < 0) {
        return std::nullopt;
    }
    const Columns columns = columnsOf(lines[header]);
    VidiTable table;
    table.Read = true;
    // A league has as many clubs as its rows, however many: the table ends at the first line
    // that is none (the blank line or the footnote below it, or the file's end).
    for (int r = 1; header + 1 + r < lines.size(); ++r) {
        const QString& line = lines[header + 1 + r];
        if (!LeagueTableRowPosition(line)) {
            break;
        }
        if (static_cast<size_t>(r) >= table.Rows.size()) {
            table.Rows.resize(static_cast<size_t>(r) + 1);
        }
        const qsizetype name = LeagueTableNameColumn(line);  // column 6, from 0 as 5
        VidiRow& row = table.Rows[static_cast<size_t>(r)];
        readRow(row, mid(line, name + 1, 25 + 5 - name), line, columns);
        row.Club = LeagueTableRowClub(line);  // as the statistics read it
        table.RowCount = r;
    }
    return table;
}

namespace {

void addRow(QHash<QString, QList<int>>& rows, const QString& name, int row) {
    if (!name.isEmpty()) {
        rows[name].append(row);
    }
}

// The rows of the first of `found` that holds any, in row order, each once.
QList<int> firstFound(std::initializer_list<QList<int>> found) {
    for (QList<int> rows : found) {
        if (!rows.isEmpty()) {
            std::sort(rows.begin(), rows.end());
            rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
            return rows;
        }
    }
    return {};
}

}  // namespace

VidiClubRows::VidiClubRows(const VidiTable& table) {
    for (int r = 1; r <= table.RowCount && static_cast<size_t>(r) < table.Rows.size(); ++r) {
        const VidiRow& row = table.Rows[static_cast<size_t>(r)];
        if (row.Name.isEmpty()) {
            continue;
        }
        addRow(whole_, row.WholeName, r);
        addRow(column_, row.Club.written, r);
        if (!ways_.contains(row.Club.way)) {
            ways_.append(row.Club.way);
        }
    }
}

const VidiClubRows::Rows& VidiClubRows::keyed(const Rows& names, Rows& keys) const {
    if (keys.isEmpty()) {
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            keys[ClubNameKey(it.key())] += it.value();
        }
    }
    return keys;
}

QList<int> VidiClubRows::named(const QString& written) const {
    const QString whole = written.trimmed();
    if (whole.isEmpty()) {
        return {};
    }
    QStringList names;
    for (const ClubNameWriting& way : ways_) {
        names += WrittenClubNames(whole, way);
    }
    QList<int> column;
    for (const QString& name : names) {
        column += column_.value(name);
    }
    if (QList<int> rows = firstFound({whole_.value(whole), column}); !rows.isEmpty()) {
        return rows;
    }
    QList<int> keyedColumn;
    for (const QString& name : names) {
        keyedColumn += keyed(column_, columnKeys_).value(ClubNameKey(name));
    }
    return firstFound({keyed(whole_, wholeKeys_).value(ClubNameKey(whole)), keyedColumn});
}

struct VidiWeekClubs::Week {
    Week(const QString& weekly, const QString& squadSheets)
        : clubs(), week(clubs, weekly, squadSheets) {
        ReadWeekClubNames(weekly, clubs);
    }
    ClubNames clubs;
    WeekClubs week;
    // The clubs of each table's rows, by the table, decided once.
    QHash<const VidiTable*, QList<ClubFound>> rows;
};

VidiWeekClubs::VidiWeekClubs(QString weeklyFolder, QString squadSheetsFolder)
    : weekly_(std::move(weeklyFolder)), squadSheets_(std::move(squadSheetsFolder)) {}

VidiWeekClubs::~VidiWeekClubs() = default;

std::optional<int> VidiWeekClubs::rowOf(const VidiTable& table, int league, const QString& written,
                                        const QList<int>& rows) {
    if (!week_) {
        week_ = std::make_unique<Week>(weekly_, squadSheets_);
    }
    auto decided = week_->rows.find(&table);
    if (decided == week_->rows.end()) {
        QList<TableRowName> names;
        for (int r = 1; r <= table.RowCount; ++r) {
            names.append(table.Rows[static_cast<size_t>(r)].Club);
        }
        decided =
            week_->rows.insert(&table, TableRowClubs(week_->clubs, names, league, &week_->week));
    }
    const ClubFound club =
        MatchSideClub(week_->clubs, written, kVidiResultsWriting, league, &week_->week);
    if (!club.found()) {
        return std::nullopt;
    }
    QList<int> its;
    for (const int row : rows) {
        if (row >= 1 && row <= decided->size() && decided->at(row - 1).club == club.club) {
            its.append(row);
        }
    }
    return its.size() == 1 ? std::optional<int>(its.first()) : std::nullopt;
}

VidiListedClubs::VidiListedClubs(const QStringList& wholeNames) {
    QSet<QString> listed;
    for (const QString& name : wholeNames) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty() && !listed.contains(trimmed)) {
            listed.insert(trimmed);
            names_.append(trimmed);
        }
    }
}

qsizetype VidiListedClubs::nameAt(const QString& text) const {
    const auto ends = [&text](qsizetype at) {
        return at >= text.size() || text[at].isSpace() || text[at] == u'(';
    };
    // Where a name in the text may end, and its key up to there; a club's name is short.
    constexpr qsizetype kLongestName = 3 * kVidiWholeNameWidth;
    QList<std::pair<qsizetype, QString>> prefixes;
    for (qsizetype at = 1; at <= std::min(text.size(), kLongestName); ++at) {
        if (ends(at) && !ends(at - 1)) {
            prefixes.append({at, ClubNameKey(text.left(at))});
        }
    }
    if (keys_.isEmpty()) {
        for (const QString& name : names_) {
            keys_.append(ClubNameKey(name));
        }
    }
    qsizetype longest = 0;
    for (qsizetype i = 0; i < names_.size(); ++i) {
        const QString& name = names_[i];
        qsizetype length = 0;
        if (text.startsWith(name, Qt::CaseInsensitive)) {
            // A name that fills the file's whole field may be cut there: the word runs on.
            length = name.size();
            if (name.size() >= kVidiWholeNameWidth) {
                while (!ends(length)) {
                    ++length;
                }
            } else if (!ends(length)) {
                length = 0;
            }
        }
        for (const auto& [at, key] : prefixes) {
            if (key == keys_[i]) {
                length = std::max(length, at);
            }
        }
        longest = std::max(longest, length);
    }
    return longest;
}

QList<VidiTable> ReadVidiClubGroups(const QStringList& lines) {
    return readGroups(
        lines, 8, [](const QString& line) { return line.contains(QStringLiteral("Group ")); },
        QString(), false);
}

QList<VidiTable> ReadVidiInternationalGroups(const QStringList& lines) {
    return readGroups(lines, 19, isInternationalGroupTitle, kTopScorers, true);
}

bool IsVidiMatchLine(const QString& line) {
    return line.contains(u'(') && findScore(line).has_value();
}

VidiMatchLine ParseVidiMatchLine(const QString& line, const VidiListedClubs& listed) {
    VidiMatchLine match;
    if (!line.contains(u'(')) {
        return match;
    }
    const auto score = findScore(line);
    if (!score) {
        return match;
    }
    match.HomeWritten = writtenName(line.left(score->start));
    match.HomeGoals = score->home;
    match.AwayGoals = score->away;

    // The half-time bracket stands right after the score; the away club follows it, or the
    // score when there is none.
    qsizetype away = score->end;
    while (away < line.size() && line[away].isSpace()) {
        ++away;
    }
    if (away < line.size() && line[away] == u'(') {
        const qsizetype close = line.indexOf(u')', away);
        away = close < 0 ? line.size() : close + 1;
    } else {
        away = score->end;
    }
    QString awayText = line.mid(away);

    // The aggregate, wherever it stands: " AGG ", then the figures either side of the first
    // " - " after it. Standing after the half-time bracket it is no part of the away club.
    const qsizetype agg = upper(line).indexOf(QStringLiteral(" AGG "));
    if (agg >= 0) {
        const qsizetype q = line.indexOf(QStringLiteral(" - "), agg);
        if (q >= 0) {
            match.IsAgg = true;
            match.AggHome = figure(mid(line, q - 1, 2));
            match.AggAway = figure(mid(line, q + 4, 2));
            if (agg >= away) {
                qsizetype end = q + 3;
                while (end < line.size() && line[end].isSpace()) {
                    ++end;
                }
                while (end < line.size() && isFigure(line[end])) {
                    ++end;
                }
                awayText = line.mid(away, agg - away) + u' ' + line.mid(end);
            }
        }
    }

    // The attendance's bracket ends the away club where one follows it; only where nothing
    // marks the end does a club the tables list decide it, or else the attendance's figures.
    awayText = awayText.trimmed();
    const qsizetype listedLength = awayText.contains(u'(') ? 0 : listed.nameAt(awayText);
    match.AwayWritten = listedLength > 0 ? awayText.left(listedLength).trimmed()
                                         : writtenName(withoutAttendance(awayText));
    match.Home = upper(match.HomeWritten);
    match.Away = upper(match.AwayWritten);
    return match;
}

QList<VidiGoalEntry> ParseVidiGoalsLine(const QString& line, int goals) {
    QList<VidiGoalEntry> entries;
    // The text before the first "\" is no goal; each goal runs to the next "\", the last one to
    // the man of the match.
    const QStringList items = line.split(u'\\');
    const qsizetype listed = std::min<qsizetype>(goals, items.size() - 1);
    for (qsizetype n = 1; n <= listed; ++n) {
        const QString& piece = items[n];
        // The minute stands 4 and 3 places before `end`: the "M" of "MOM" for the last goal,
        // one past the next goal's "\" (which ends the piece) for the others.
        const qsizetype end =
            n + 1 < items.size() ? piece.size() + 2 : find(piece, QStringLiteral("MOM"));
        VidiGoalEntry entry;
        entry.scorer = mid(piece, 1, end - 5).left(kVidiScorerWidth);
        entry.minute = end > 0 ? figure(mid(piece, end - 4, 2)) : 0;
        entries.append(entry);
    }
    return entries;
}

void ReadVidiResults(const QStringList& lines, const QString& shortName, VidiComp& comp,
                     const VidiResultsTable& results, const VidiListedClubs& listed) {
    VidiTable* table = results.table;
    std::optional<VidiClubRows> clubRows;
    if (table) {
        clubRows.emplace(*table);
    }
    // One row or none for each side: never a row the other side is, and among several the one
    // the week tells.
    const auto rowOf = [&](const QString& written, QList<int> rows, const QList<int>& other) {
        if (other.size() == 1) {
            rows.removeAll(other.first());
        }
        if (rows.size() > 1 && results.week) {
            if (const auto row = results.week->rowOf(*table, results.league, written, rows)) {
                return QList<int>{*row};
            }
        }
        return rows.size() == 1 ? rows : QList<int>{};
    };
    int m = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!IsVidiMatchLine(lines[i])) {
            continue;
        }
        if (++m > kVidiMaxMatches) {
            break;
        }
        comp.ShortName = VidiFixed(shortName, 10);
        const VidiMatchLine match = ParseVidiMatchLine(lines[i], listed);
        VidiResult& result = comp.Results[static_cast<size_t>(m)];
        result.Home = VidiFixed(match.Home, kVidiNameWidth);
        result.Away = VidiFixed(match.Away, kVidiNameWidth);
        const int h = match.HomeGoals;
        const int a = match.AwayGoals;
        comp.IsAgg[static_cast<size_t>(m)] = match.IsAgg;
        if (match.IsAgg) {
            comp.AggHome[static_cast<size_t>(m)] = match.AggHome - h;
            comp.AggAway[static_cast<size_t>(m)] = match.AggAway - a;
        }
        if (table) {
            // The table file already holds the match: take it out again, and let the two clubs
            // start it level. A club without a match this week gets no live point.
            const QList<int> home = clubRows->named(match.HomeWritten);
            const QList<int> away = clubRows->named(match.AwayWritten);
            result.HomeRows = rowOf(match.HomeWritten, home, away);
            result.AwayRows = rowOf(match.AwayWritten, away, home);
            for (int r = 1; r <= table->RowCount; ++r) {
                VidiRow& row = table->Rows[static_cast<size_t>(r)];
                if (result.HomeRows.contains(r)) {
                    row.LivePoints = 1;
                    row.LiveGD = 0;
                    if (h > a) {
                        row.Points -= 3;
                        row.GD -= h - a;
                    } else if (h == a) {
                        row.Points -= 1;
                    } else {
                        row.GD += a - h;
                    }
                }
                if (result.AwayRows.contains(r)) {
                    row.LivePoints = 1;
                    row.LiveGD = 0;
                    if (h > a) {
                        row.GD += h - a;
                    } else if (h == a) {
                        row.Points -= 1;
                    } else {
                        row.Points -= 3;
                        row.GD -= a - h;
                    }
                }
            }
        }
        // The two goals lines belong to the match, whatever they hold; a file that ends
        // before them leaves the match without goals.
        const QString homeGoals = i + 1 < lines.size() ? lines[i + 1] : QString();
        const QString awayGoals = i + 2 < lines.size() ? lines[i + 2] : QString();
        const bool complete = i + 2 < lines.size();
        i += 2;
        if (complete) {
            for (const VidiGoalEntry& goal : ParseVidiGoalsLine(homeGoals, h)) {
                result.HomeScorer.append(VidiFixed(goal.scorer, kVidiScorerWidth));
                result.HomeMinute.append(goal.minute);
            }
            for (const VidiGoalEntry& goal : ParseVidiGoalsLine(awayGoals, a)) {
                result.AwayScorer.append(VidiFixed(goal.scorer, kVidiScorerWidth));
                result.AwayMinute.append(goal.minute);
            }
        }
        result.HomeScore = 0;
        result.AwayScore = 0;
    }
}
