#include "client/files/VidiFiles.h"

#include "platform/Numbers.h"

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

// Everything from position `from` on.
QString midToEnd(const QString& text, qsizetype from) {
    return mid(text, from, text.size());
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
    for (int r = 1; r <= kVidiMaxRows && header + 1 + r < lines.size(); ++r) {
        const QString& line = lines[header + 1 + r];
        readRow(table.Rows[static_cast<size_t>(r)], mid(line, 6, 25), line, columns);
    }
    return table;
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
    return line.contains(u'(');
}

VidiMatchLine ParseVidiMatchLine(const QString& line) {
    VidiMatchLine match;
    const qsizetype length = line.size();
    // Home: up to the blank and the score before the first "-" after the first blank.
    const qsizetype firstBlank = find(line, QStringLiteral(" "));
    const qsizetype dash = find(line, QStringLiteral("-"), firstBlank);
    match.Home = upper(mid(line, 1, dash - 3).trimmed());

    const qsizetype agg = find(upper(line), QStringLiteral(" AGG "));
    if (agg > 0) {
        const qsizetype q = find(line, QStringLiteral(" - "), agg);
        if (q > 0) {
            match.AggHome = figure(mid(line, q - 2, 2));
            match.AggAway = figure(mid(line, q + 3, 2));
            match.IsAgg = true;
        }
    }

    qsizetype close = 0;
    if (match.Home.contains(u'(')) {
        match.Home = cutBefore(match.Home, u'(');
        close = find(line, QStringLiteral(")"), find(line, QStringLiteral(")")) + 1);
    } else {
        close = find(line, QStringLiteral(")"));
    }
    // The last 8 characters of the line are not part of the away name.
    match.Away = cutBefore(upper(mid(line, close + 3, length - close - 10)), u'(');
    if (match.Away.contains(u'-')) {
        const qsizetype second =
            find(line, QStringLiteral("-"), find(line, QStringLiteral("-")) + 1);
        match.Away = cutBefore(upper(midToEnd(line, second + 5).trimmed()), u'(');
    }
    for (QString* name : {&match.Home, &match.Away}) {
        const QString trimmed = name->trimmed();
        if (trimmed.endsWith(u'1')) {
            *name = trimmed.chopped(1);
        }
    }

    const qsizetype score = find(line, QStringLiteral(" - "));
    if (score > 0) {
        match.HomeGoals = figure(mid(line, score - 2, 2));
        match.AwayGoals = figure(mid(line, score + 3, 2));
    }
    return match;
}

QList<VidiGoalEntry> ParseVidiGoalsLine(const QString& line, int goals) {
    QList<VidiGoalEntry> entries;
    const QStringList items = line.split(u'\\');
    for (int n = 1; n <= std::min(goals, kVidiMaxGoals); ++n) {
        // Everything after the n-th "\"; nothing when the line has fewer.
        const QString piece = n < items.size() ? QStringList(items.mid(n)).join(u'\\') : QString();
        const qsizetype next = find(piece, QStringLiteral("\\"));
        // The last goal stands before the man of the match; without one it is no goal.
        const qsizetype end = next > 0 ? next + 1 : find(piece, QStringLiteral("MOM"));
        VidiGoalEntry entry;
        entry.scorer = mid(piece, 1, end - 5).left(kVidiScorerWidth);
        entry.minute = end > 0 ? figure(mid(piece, end - 4, 2)) : 0;
        entries.append(entry);
    }
    return entries;
}

void ReadVidiResults(const QStringList& lines, const QString& shortName, VidiComp& comp,
                     VidiTable* table, int tableRows) {
    int m = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!IsVidiMatchLine(lines[i])) {
            continue;
        }
        if (++m > kVidiMaxMatches) {
            break;
        }
        comp.ShortName = VidiFixed(shortName, 10);
        const VidiMatchLine match = ParseVidiMatchLine(lines[i]);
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
            for (int r = 1; r <= tableRows; ++r) {
                VidiRow& row = table->Rows[static_cast<size_t>(r)];
                if (row.Name.isEmpty()) {
                    continue;
                }
                if (row.Name == result.Home) {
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
                if (row.Name == result.Away) {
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
            const QList<VidiGoalEntry> home = ParseVidiGoalsLine(homeGoals, h);
            for (qsizetype g = 0; g < home.size(); ++g) {
                result.HomeScorer[static_cast<size_t>(g + 1)] =
                    VidiFixed(home[g].scorer, kVidiScorerWidth);
                result.HomeMinute[static_cast<size_t>(g + 1)] = home[g].minute;
            }
            const QList<VidiGoalEntry> away = ParseVidiGoalsLine(awayGoals, a);
            for (qsizetype g = 0; g < away.size(); ++g) {
                result.AwayScorer[static_cast<size_t>(g + 1)] =
                    VidiFixed(away[g].scorer, kVidiScorerWidth);
                result.AwayMinute[static_cast<size_t>(g + 1)] = away[g].minute;
            }
        }
        result.HomeScore = 0;
        result.AwayScore = 0;
    }
}
