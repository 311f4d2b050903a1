/*
 * Reads a club's matches, keeps the ones that pass the filters, and builds the list rows, summary
 * lines, totals and filter entries from them. ReadClubResults looks up the club's code by name and
 * counts its team rows for the progress scale. It then steps a ClubMatchReader through the matches
 * and feeds each kept one to ClubSummary, ClubTotals and ClubFilterValues.
 */
#include "viewer/clubs/ClubResults.h"

#include "viewer/clubs/ClubMatches.h"

namespace {

// Returns a copy of `out` marked failed; rows gathered before the error stay in it.
ClubResults failed(ClubResults& out, const QString& error) {
    out.outcome = ClubResults::Outcome::Failed;
    out.error = error;
    return out;
}

// The row of the results list of a match shown; its league position is looked up apart.
ClubResultRow resultRow(const ClubMatch& match) {
    const ClubMatchSide& own = match.own;
    const ClubMatchSide& opp = match.opp;
    ClubResultRow row;
    row.date = match.date;
    row.matchType = match.matchType;
    row.venue = own.venue;
    row.opponent = match.opponent;
    // The result is from the club's side, so 2 goals against 1 gives "W" and the score "2 - 1".
    row.result = own.score > opp.score   ? QStringLiteral("W")
                 : own.score < opp.score ? QStringLiteral("L")
                                         : QStringLiteral("D");
    row.score = QString::number(own.score) + QStringLiteral(" - ") + QString::number(opp.score);
    row.performance = own.performance;
    row.startFormation = own.startFormationName();
    row.startTactic = own.startTacticName();
    row.matchCode = match.code;
    return row;
}

// League rounds show the club's place in the table of their week.
bool isLeagueRound(const QString& matchType) {
    return matchType.contains(QStringLiteral("Match")) &&
           !matchType.contains(QStringLiteral("Friendly"));
}

}  // namespace

ClubResults ReadClubResults(platform::SqlDatabase& db, const QString& clubName,
                            const ClubFilters& filters, const ClubResultsProgress& progress) {
    ClubResults out;
    platform::SqlStatement club =
        db.run(QStringLiteral("SELECT Club FROM Clubs WHERE ClubName = ? LIMIT 1"), {clubName});
    if (!club.ok())
        return failed(out, club.error());
    if (!club.next()) {
        out.outcome = ClubResults::Outcome::NoClub;
        return out;
    }
    out.clubCode = club.value(0).toString();

    platform::SqlStatement count =
        db.run(QStringLiteral("SELECT count(*) FROM MatchTeam WHERE Club = ?"), {out.clubCode});
    if (!count.ok())
        return failed(out, count.error());
    // With no count row the scale is 0.
    out.teamRows = count.next() ? count.value(0).toInt() : 0;

    ClubMatchReader matches(db, out.clubCode);
    if (!matches.ok())
        return failed(out, matches.error());
    ClubSummary summary;
    ClubTotals totals;
    ClubFilterValues values;
    int read = 0;
    while (matches.next()) {
        // `read` counts every match stepped to, skipped and filtered ones included, so progress
        // moves even when nothing is shown.
        ++read;
        if (progress)
            progress(read, out.teamRows);
        ClubMatch match;
        const ClubMatchReader::Read got = matches.read(match);
        if (got == ClubMatchReader::Read::Failed)
            return failed(out, matches.error());
        if (got == ClubMatchReader::Read::Skipped || !PassesClubFilters(filters, match))
            continue;

        ClubResultRow row = resultRow(match);
        // Only kept league rounds run the position query, and its refusal ends the whole read.
        if (isLeagueRound(row.matchType) && !matches.leaguePosition(match.date, row.leaguePosition))
            return failed(out, matches.error());
        out.rows.append(row);
        summary.add(row.result, row.performance);
        totals.add(match);
        values.add(match, row.result);
    }
    // NoMatches means the club has no match at all. When every match is filtered out, the outcome
    // is still Shown, with empty rows and the summary's "No Results Found" line.
    if (read == 0) {
        out.outcome = ClubResults::Outcome::NoMatches;
        return out;
    }
    out.outcome = ClubResults::Outcome::Shown;
    out.details = summary.lines();
    out.totals = totals.rows();
    // The player entries come from every match read, so the filters do not narrow them.
    out.entries = values.entries(matches.playersRead(), matches.oppPlayersRead());
    return out;
}

QString ClubResultsJoinedQuery(const QString& clubCode) {
    // Each single quote in the code is doubled, as SQL string literals need. The LEFT JOINs give
    // one row per player of each side, or one row for a side without players, so a match spans
    // many rows.
    return QStringLiteral(
               "SELECT m.MatchCode, m.Date, m.GameType, m.RoundType, t.Club, t.Venue, t.Score, "
               "t.StartTactic, t.EndTactic, t.StartFormation, t.EndFormation, t.Performance, "
               "c.ClubName, p.PlayerName FROM MatchTeam own JOIN MatchMain m ON m.MatchCode = "
               "own.MatchCode JOIN MatchTeam t ON t.MatchCode = m.MatchCode LEFT JOIN Clubs c ON "
               "c.Club = t.Club LEFT JOIN MatchPlayer p ON p.MatchCode = t.MatchCode AND p.Club = "
               "t.Club WHERE own.Club = '%1' ORDER BY m.Date")
        .arg(QString(clubCode).replace(u'\'', QStringLiteral("''")));
}
