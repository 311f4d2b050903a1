/*
 * Reads one league's table for a week and that week's matches in the league's competition, and
 * maps league names and date texts to values. The code tables come from StatsTables for the
 * Tallyview program. A league's competition is the one whose name equals the league table's name.
 * LeagueWeekQueries gives the same statements with their values written in.
 */
#include "viewer/clubs/LeagueTables.h"

#include "shared/StatsCodeTables.h"
#include "viewer/window/CodeTexts.h"
#include "viewer/window/ViewerSubs.h"

namespace {

constexpr auto Viewer = StatsProgram::Tallyview;

const QString kLeagueOfClub =
    QStringLiteral("SELECT League FROM Tables WHERE Club = ? AND Date = ? ORDER BY rowid LIMIT 1");
const QString kTable = QStringLiteral(
    "SELECT Position, Club, Played, GD, Points FROM Tables WHERE Date = ? AND League = ? ORDER "
    "BY rowid");
const QString kMatches = QStringLiteral(
    "SELECT MatchCode, GameType, RoundType FROM MatchMain WHERE Date = ? AND GameType = ? ORDER "
    "BY MatchCode");
const QString kTeams = QStringLiteral(
    "SELECT Club, Venue, Score, Performance FROM MatchTeam WHERE MatchCode = ? ORDER BY Venue "
    "DESC, rowid");

// The competition whose name is the league table's: none for a league without one.
int competitionOfLeague(int league) {
    const StatsCodeTables& t = StatsTables(Viewer);
    // The league must index the table; LeagueCompetition checks 1 to 9 before calling this.
    const QString& name = t.LeagueTableNames[static_cast<size_t>(league)];
    // Competition codes 1 to 50 are searched, and the first whose name equals the league table's
    // name is taken.
    for (int c = 1; c <= 50; ++c) {
        if (t.CompetitionNames[static_cast<size_t>(c)] == name) {
            return c;
        }
    }
    return 0;
}

QString cellText(const QVariant& value) {
    // Only doubles go through NumberText; any other value is shown as its string.
    return value.typeId() == QMetaType::Double ? NumberText(value) : value.toString();
}

// The stored code as the club table holds it: five characters.
QString tableCode(const QString& code) {
    // Longer codes are cut and shorter ones padded on the right with spaces, so ClubNameFromCode
    // always gets codes of that width.
    return code.left(kClubCodeWidth).leftJustified(kClubCodeWidth, u' ');
}

}  // namespace

int LeagueNumber(const QString& text) {
    const StatsCodeTables& t = StatsTables(Viewer);
    // Only league numbers 1 to 9 are tried, and 0 means the text names none.
    for (int league = 1; league <= 9; ++league) {
        if (t.LeagueTableNames[static_cast<size_t>(league)] == text) {
            return league;
        }
    }
    return 0;
}

std::optional<QDate> WeekFromText(const QString& text) {
    const QString trimmed = text.trimmed();
    // The day-first form is tried before the ISO form; text in neither gives no date.
    for (const QString& format : {QStringLiteral("dd/MM/yyyy"), QStringLiteral("yyyy-MM-dd")}) {
        const QDate date = QDate::fromString(trimmed, format);
        if (date.isValid()) {
            return date;
        }
    }
    return std::nullopt;
}

std::optional<int> LeagueOfClub(platform::SqlDatabase& db, const QString& clubCode,
                                const QDate& week, QString* error) {
    // The code is trimmed before it is bound. When the club has several rows that week, the
    // earliest by rowid gives the league.
    platform::SqlStatement q = db.run(kLeagueOfClub, {clubCode.trimmed(), week});
    if (!q.ok()) {
        if (error)
            *error = q.error();
        return std::nullopt;
    }
    // No row and a refused query both give no value. Only a refusal writes *error.
    if (!q.next()) {
        return std::nullopt;
    }
    return q.value(0).toInt();
}

LeagueWeek ReadLeagueWeek(platform::SqlDatabase& db, const ViewerClubTable& clubs, int league,
                          const QDate& week) {
    LeagueWeek out;
    const auto fail = [&](const platform::SqlStatement& q) {
        out.error = q.error();
        return out;
    };
    platform::SqlStatement table = db.run(kTable, {week, league});
    if (!table.ok())
        return fail(table);
    while (table.next()) {
        out.table.append(
            {cellText(table.value(0)), clubs.ClubNameFromCode(tableCode(table.value(1).toString())),
             cellText(table.value(2)), cellText(table.value(3)), cellText(table.value(4))});
    }

    // With no competition for the league, the week shows its table alone and still counts as read.
    const int competition = LeagueCompetition(league);
    if (competition == 0) {
        out.ok = true;
        return out;
    }
    platform::SqlStatement matches = db.run(kMatches, {week, competition});
    if (!matches.ok())
        return fail(matches);
    // Prepared once and run again for each match code.
    platform::SqlStatement teams = db.prepare(kTeams);
    if (!teams.ok())
        return fail(teams);
    while (matches.next()) {
        const std::int32_t code = matches.value(0).toInt();
        const QString label =
            MatchTypeText(CompetitionText(matches.value(1).toInt()), matches.value(2).toInt());
        if (!teams.exec({code}))
            return fail(teams);
        // The home row comes first; a match without one shows an empty home side.
        std::optional<WeekMatchRow> row;
        QString homeScore, homePerformance;
        while (teams.next()) {
            const QString club = teams.value(0).toString();
            const QString name = clubs.ClubNameFromCode(tableCode(club));
            // A match's first team row starts its row, so a match with no team rows adds nothing.
            if (!row) {
                row.emplace();
                row->matchCode = code;
                // Cells: 0 is the match type, 1 and 2 the home and away names, 3 the score, 4 the
                // performances, 5 the match code and 6 the home club's stored code.
                row->cells = {label,     QString(), QString(),
                              QString(), QString(), QString::number(code),
                              QString()};
            }
            if (teams.value(1).toString().compare(QStringLiteral("H"), Qt::CaseInsensitive) == 0) {
                row->cells[1] = name;
                row->cells[6] = club;
                row->homeClubCode = club;
                row->homeClubName = name;
                homeScore = cellText(teams.value(2));
                homePerformance = cellText(teams.value(3));
            } else {
                row->cells[2] = name;
                // The away row joins the home score and performance already read. Both are empty
                // strings when no home row came before.
                row->cells[3] = homeScore + QStringLiteral(" - ") + cellText(teams.value(2));
                row->cells[4] = homePerformance + QStringLiteral(" - ") + cellText(teams.value(3));
            }
        }
        if (row) {
            out.matches.append(*row);
        }
    }
    out.ok = true;
    return out;
}

QStringList LeagueWeekQueries(int league, const QDate& week,
                              const QList<std::int32_t>& matchCodes) {
    QStringList queries = {SqlWithLiterals(kTable, {week, league}),
                           SqlWithLiterals(kMatches, {week, LeagueCompetition(league)})};
    for (const std::int32_t code : matchCodes) {
        queries.append(SqlWithLiterals(kTeams, {code}));
    }
    return queries;
}

int LeagueCompetition(int league) {
    // Outside 1 to 9 this gives 0 without reading the tables.
    return league >= 1 && league <= 9 ? competitionOfLeague(league) : 0;
}
