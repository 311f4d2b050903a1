/*
 * Reads one club's matches from the statistics database for the viewer. The constructor runs the
 * club's match list by date and prepares the per-match queries. read fills a ClubMatch from the
 * match list's current row through readSides and then readManager. Across reads the reader
 * collects, in first-seen order, every own and opposing player name met. Any failing query stores
 * its error in error_ and yields Read::Failed.
 */
#include "viewer/clubs/ClubMatches.h"

#include <QVariantList>

#include "viewer/window/CodeTexts.h"

namespace {

// A linear search keeps the list free of duplicates and in first-seen order.
void addOnce(QStringList& list, const QString& value) {
    if (!list.contains(value)) {
        list.append(value);
    }
}

// The column indexes follow the order of the teams_ SELECT; score and performance are rounded from
// doubles.
ClubMatchSide readSide(const platform::SqlStatement& row) {
    ClubMatchSide side;
    side.club = row.value(0).toString();
    side.venue = row.value(1).toString();
    side.score = qRound(row.value(2).toDouble());
    side.startTactic = row.value(3).toInt();
    side.endTactic = row.value(4).toInt();
    side.startFormation = row.value(5).toInt();
    side.endFormation = row.value(6).toInt();
    side.performance = qRound(row.value(7).toDouble());
    return side;
}

}  // namespace

QString ClubMatchSide::startTacticName() const {
    return TacticText(startTactic);
}

QString ClubMatchSide::endTacticName() const {
    return TacticText(endTactic);
}

QString ClubMatchSide::startFormationName() const {
    return FormationText(startFormation);
}

QString ClubMatchSide::endFormationName() const {
    return FormationText(endFormation);
}

// The match list is run here, once; the other statements are only prepared and are run for each
// match.
ClubMatchReader::ClubMatchReader(platform::SqlDatabase& db, const QString& clubCode)
    : clubCode_(clubCode),
      matches_(db.run(
          QStringLiteral("SELECT MatchMain.MatchCode, MatchMain.Date, MatchMain.GameType, "
                         "MatchMain.RoundType FROM MatchMain INNER JOIN MatchTeam ON "
                         "MatchMain.MatchCode = MatchTeam.MatchCode WHERE MatchTeam.Club = ? "
                         "ORDER BY MatchMain.Date"),
          {clubCode})),
      teams_(db.prepare(
          QStringLiteral("SELECT Club, Venue, Score, StartTactic, EndTactic, StartFormation, "
                         "EndFormation, Performance FROM MatchTeam WHERE MatchCode = ?"))),
      players_(db.prepare(
          QStringLiteral("SELECT PlayerName FROM MatchPlayer WHERE MatchCode = ? AND Club = ?"))),
      clubNames_(db.prepare(QStringLiteral("SELECT ClubName FROM Clubs WHERE Club = ? LIMIT 1"))),
      // The opponent's manager of the match's week: from five days before the match to the day
      // after it, the earliest day first. Each day is a seek of the index that leads with the
      // date (dates are stored as ISO text, so the days are the whole range).
      managers_(db.prepare(
          QStringLiteral("SELECT Manager FROM Managers WHERE Date IN (?, ?, ?, ?, ?, ?, ?) AND "
                         "Club = ? ORDER BY Date, rowid LIMIT 1"))),
      positions_(db.prepare(
          QStringLiteral("SELECT Position FROM Tables WHERE Club = ? AND Date = ? LIMIT 1"))) {
    // Only the first failing statement's error is kept; the rest are not checked.
    for (const platform::SqlStatement* q :
         {&matches_, &teams_, &players_, &clubNames_, &managers_, &positions_}) {
        if (!q->ok()) {
            error_ = q->error();
            return;
        }
    }
}

ClubMatchReader::Read ClubMatchReader::failed(const platform::SqlStatement& query) {
    error_ = query.error();
    return Read::Failed;
}

// Resetting match first keeps a previous match's fields from leaking into this one. Competition
// and match type are only filled when both sides were read.
ClubMatchReader::Read ClubMatchReader::read(ClubMatch& match) {
    match = ClubMatch();
    match.code = matches_.value(0).toInt();
    match.date = QDate::fromString(matches_.value(1).toString(), Qt::ISODate);
    const Read sides = readSides(match);
    if (sides != Read::Match) {
        return sides;
    }
    match.competition = CompetitionText(matches_.value(2).toInt());
    // The match type text depends on the competition text as well as the round code.
    match.matchType = MatchTypeText(match.competition, matches_.value(3).toInt());
    return readManager(match);
}

ClubMatchReader::Read ClubMatchReader::readSides(ClubMatch& match) {
    if (!teams_.exec({match.code})) {
        return failed(teams_);
    }
    // Club codes are compared after trimming on both sides.
    const QString code = clubCode_.trimmed();
    while (teams_.next()) {
        const ClubMatchSide side = readSide(teams_);
        if (!players_.exec({match.code, side.club.trimmed()})) {
            return failed(players_);
        }
        QStringList names;
        while (players_.next()) {
            names.append(players_.value(0).toString());
        }
        // The side whose club is the own code fills own; each other row overwrites opp, so with
        // more than two rows the last one wins.
        if (side.club.trimmed() == code) {
            match.own = side;
            match.players = names;
            for (const QString& name : names) {
                addOnce(playersRead_, name);
            }
            continue;
        }
        match.opp = side;
        if (!clubNames_.exec({side.club.trimmed()})) {
            return failed(clubNames_);
        }
        // An opponent missing from Clubs makes the whole match Skipped, though the own players of
        // that match may already have been added to playersRead_.
        if (!clubNames_.next()) {
            return Read::Skipped;
        }
        match.opponent = clubNames_.value(0).toString();
        match.oppPlayers = names;
        for (const QString& name : names) {
            addOnce(oppPlayersRead_, name);
        }
    }
    return Read::Match;
}

// The seven bound dates run from five days before the match to the day after, then the opponent's
// code. This matches the statement's seven date placeholders and its club placeholder. Finding no
// manager leaves the field empty and still counts as a match.
ClubMatchReader::Read ClubMatchReader::readManager(ClubMatch& match) {
    QVariantList week;
    for (int day = -5; day <= 1; ++day) {
        week.append(match.date.addDays(day));
    }
    week.append(match.opp.club.trimmed());
    if (!managers_.exec(week)) {
        return failed(managers_);
    }
    if (managers_.next()) {
        match.manager = managers_.value(0).toString();
    }
    return Read::Match;
}

// False only when the query fails. With no row for that date, position is left as it was and the
// call still returns true.
bool ClubMatchReader::leaguePosition(const QDate& date, QString& position) {
    if (!positions_.exec({clubCode_, date})) {
        failed(positions_);
        return false;
    }
    if (positions_.next()) {
        position = NumberText(positions_.value(0));
    }
    return true;
}
