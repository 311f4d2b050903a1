#include "viewer/clubs/ClubResults.h"

#include <QLocale>

#include <algorithm>
#include <map>
#include <tuple>

#include "viewer/clubs/CodeTexts.h"

namespace {

const QString AllPlayers = QStringLiteral("<Using All Players>");
const QString AllOppPlayers = QStringLiteral("<Against All Players>");

// A list of values in order of first appearance, each once.
void addOnce(QStringList& list, const QString& value) {
    if (!list.contains(value)) {
        list.append(value);
    }
}
void addOnce(QList<int>& list, int value) {
    if (!list.contains(value)) {
        list.append(value);
    }
}

// One side of a match as its team row gives it.
struct Side {
    QString club;
    QString venue;
    int score = 0;
    int startTactic = 0;
    int endTactic = 0;
    int startFormation = 0;
    int endFormation = 0;
    int performance = 0;
    QString startTacticName() const { return TacticText(startTactic); }
    QString endTacticName() const { return TacticText(endTactic); }
    QString startFormationName() const { return FormationText(startFormation); }
    QString endFormationName() const { return FormationText(endFormation); }
};

// The tactic and formation boxes: "Using" keeps a match that names either, "Starting" the start
// one, "Ending" the end one.
bool passesUsing(const QString& text, const QString& noFilter, const QString& start,
                 const QString& end) {
    if (text.isEmpty() || text == noFilter) {
        return true;
    }
    if (text.contains(QStringLiteral("Using"))) {
        return text.contains(start) || text.contains(end);
    }
    if (text.contains(QStringLiteral("Starting"))) {
        return text.contains(start);
    }
    if (text.contains(QStringLiteral("Ending"))) {
        return text.contains(end);
    }
    return true;
}

bool passesVenue(const QString& text, const Side& own, const Side& opp) {
    if (text.isEmpty() || text == QStringLiteral("<<All Venues and Results>>")) {
        return true;
    }
    const QString venue = own.venue.trimmed().left(1);
    bool pass = true;
    if (text.contains(QStringLiteral("Home")) && venue != QStringLiteral("H"))
        pass = false;
    if (text.contains(QStringLiteral("Away")) && venue != QStringLiteral("A"))
        pass = false;
    if (text.contains(QStringLiteral("Neutral")) && venue != QStringLiteral("N"))
        pass = false;
    if (text.contains(QStringLiteral("Wins")) && !(own.score > opp.score))
        pass = false;
    if (text.contains(QStringLiteral("Losses")) && !(own.score < opp.score))
        pass = false;
    if (text.contains(QStringLiteral("Draws")) && own.score != opp.score)
        pass = false;
    return pass;
}

bool passesGoals(const QString& text, int scored, int conceded) {
    const int n = text.right(2).trimmed().toInt();
    struct Rule {
        const char16_t* phrase;
        bool conceding;
        int compare;  // -1 below n, 1 above n, 0 equal to n
    };
    static const std::array<Rule, 6> rules = {{
        {u"Scoring less than", false, -1},
        {u"Scoring more than", false, 1},
        {u"Scoring ", false, 0},
        {u"Conceding less than", true, -1},
        {u"Conceding more than", true, 1},
        {u"Conceding ", true, 0},
    }};
    for (const Rule& rule : rules) {
        if (text.contains(QString::fromUtf16(rule.phrase))) {
            const int goals = rule.conceding ? conceded : scored;
            return rule.compare < 0 ? goals < n : rule.compare > 0 ? goals > n : goals == n;
        }
    }
    return true;
}

bool passesLeague(const QString& text, const QString& competition) {
    if (text.trimmed().isEmpty() || text == QStringLiteral("<<All Games>>")) {
        return true;
    }
    const bool friendly = competition.contains(QStringLiteral("Friendly"));
    const bool cup = competition.contains(QStringLiteral("Cup"));
    if (text == QStringLiteral("<All Competitive Games>"))
        return !friendly;
    if (text == QStringLiteral("<All League Games>"))
        return !cup && !friendly;
    if (text == QStringLiteral("<All Cup Games>"))
        return cup;
    return text.trimmed() == competition.trimmed();
}

bool passesManager(const QString& text, const QString& manager) {
    if (text.isEmpty() || text == QStringLiteral("<<All Managed / Unmanaged >>")) {
        return true;
    }
    if (text == QStringLiteral("<All Managed Teams>"))
        return !manager.isEmpty();
    if (text == QStringLiteral("<All Unmanaged Teams>"))
        return manager.isEmpty();
    return text.mid(3).trimmed() == manager.trimmed();
}

// The player boxes over the names of the club's players in a match. A box that sets no filter
// keeps the match even when no player of it was stored.
bool passesPlayers(const std::array<QString, 5>& boxes, const QStringList& players) {
    for (const QString& text : boxes) {
        if (text.isEmpty() || text == AllPlayers) {
            continue;
        }
        bool withFound = false;
        bool withoutFound = false;
        for (const QString& player : players) {
            if (text.left(5) == QStringLiteral("With ")) {
                withFound = withFound || text.mid(5) == player.trimmed();
            } else {
                withoutFound = withoutFound || text.mid(8) == player.trimmed();
            }
        }
        if (!withFound && text.left(8) != QStringLiteral("Without "))
            return false;
        if (withoutFound)
            return false;
    }
    return true;
}

bool passesOppPlayer(const QString& text, const QStringList& players) {
    if (text.isEmpty() || text == AllOppPlayers) {
        return true;
    }
    const QString wanted = text.mid(3).trimmed();
    return std::any_of(players.begin(), players.end(),
                       [&](const QString& p) { return p.trimmed() == wanted; });
}

// The totals by tactic and formation: index 0 of each level is "All". A match with a code the
// tables do not name is shown with "?" and left out of the totals.
class TotalsStore {
public:
    void add(const Side& own, const Side& opp) {
        const int s = own.startTactic, e = own.endTactic;
        const int f = own.startFormation, g = own.endFormation;
        if (s < 0 || s >= TacticCount || e < 0 || e >= TacticCount || f < 0 ||
            f >= FormationCount || g < 0 || g >= FormationCount) {
            return;
        }
        const std::array<Key, 5> keys = {
            {{0, 0, 0, 0}, {s, 0, 0, 0}, {s, e, 0, 0}, {s, e, f, 0}, {s, e, f, g}}};
        // A level of 0 names the coarser cell again: that cell counts the match once.
        for (size_t i = 0; i < keys.size(); ++i) {
            if (std::find(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(i), keys[i]) !=
                keys.begin() + static_cast<std::ptrdiff_t>(i)) {
                continue;
            }
            Cell& cell = cells_[keys[i]];
            ++cell.played;
            if (own.score > opp.score) {
                ++cell.wins;
            } else if (own.score < opp.score) {
                ++cell.losses;
            } else {
                ++cell.draws;
            }
            cell.perfSum += own.performance;
            cell.best = std::max(cell.best, own.performance);
        }
    }

    QList<ClubTotalsRow> rows() const {
        QList<ClubTotalsRow> rows;
        for (const auto& [key, cell] : cells_) {
            const auto [s, e, f, g] = key;
            ClubTotalsRow row;
            row.key = (QStringLiteral("000000") + QString::number(cell.wins)).right(7);
            row.startTactic = TacticText(s);
            row.endTactic = TacticText(e);
            row.startFormation = FormationText(f);
            row.endFormation = FormationText(g);
            row.played = cell.played;
            row.wins = cell.wins;
            row.losses = cell.losses;
            row.draws = cell.draws;
            row.averagePerformance = static_cast<int>(cell.perfSum / cell.played);
            row.bestPerformance = cell.best;
            rows.append(row);
        }
        // Most wins first; equal wins keep the cells' index order.
        std::stable_sort(
            rows.begin(), rows.end(),
            [](const ClubTotalsRow& a, const ClubTotalsRow& b) { return a.key > b.key; });
        return rows;
    }

private:
    using Key = std::tuple<int, int, int, int>;
    struct Cell {
        int played = 0, wins = 0, draws = 0, losses = 0;
        qint64 perfSum = 0;
        int best = 0;
    };
    std::map<Key, Cell> cells_;
};

// The value lists the filter boxes are filled from, gathered over one run.
struct ValueLists {
    QStringList players, oppPlayers, opponents, competitions, managers, venueCodes;
    QList<int> scored, conceded;
    QStringList using_, starting, ending;
    QStringList oppUsing, oppStarting, oppEnding;
    QStringList formUsing, formStarting, formEnding;
    QStringList oppFormUsing, oppFormStarting, oppFormEnding;
};

void addUsing(QStringList& using_, QStringList& starting, QStringList& ending, const QString& start,
              const QString& end) {
    addOnce(using_, start);
    addOnce(using_, end);
    addOnce(starting, start);
    addOnce(ending, end);
}

QStringList usingEntries(const QString& first, const QString& prefix, const QStringList& using_,
                         const QStringList& starting, const QStringList& ending) {
    QStringList entries{first};
    for (const QString& name : using_)
        entries.append(prefix + QStringLiteral("Using ") + name);
    for (const QString& name : starting) {
        entries.append(prefix + QStringLiteral("Starting with ") + name);
    }
    for (const QString& name : ending) {
        entries.append(prefix + QStringLiteral("Ending with ") + name);
    }
    return entries;
}

QString venueEntry(const QString& code) {
    static const std::array<std::pair<const char16_t*, const char16_t*>, 6> named = {{
        {u"H", u"<Any Home Games>"},
        {u"A", u"<Any Away Games>"},
        {u"N", u"<Any Neutral Games>"},
        {u"W", u"<All Wins>"},
        {u"L", u"<All Losses>"},
        {u"D", u"<All Draws>"},
    }};
    for (const auto& [c, text] : named) {
        if (code == QString::fromUtf16(c))
            return QString::fromUtf16(text);
    }
    QString entry;
    const QString first = code.left(1);
    const QString last = code.right(1);
    if (first == u"H")
        entry += QStringLiteral("Home ");
    if (first == u"A")
        entry += QStringLiteral("Away ");
    if (first == u"N")
        entry += QStringLiteral("Neutral ");
    if (last == u"W")
        entry += QStringLiteral("Wins");
    if (last == u"L")
        entry += QStringLiteral("Losses");
    if (last == u"D")
        entry += QStringLiteral("Draws");
    return entry;
}

void addGoalEntries(QStringList& entries, const QString& verb, const QList<int>& counts) {
    const int highest = counts.isEmpty() ? 0 : *std::max_element(counts.begin(), counts.end());
    for (const int n : counts) {
        entries.append(verb + u' ' + QString::number(n));
        if (n > 0)
            entries.append(verb + QStringLiteral(" less than ") + QString::number(n));
        if (n < highest)
            entries.append(verb + QStringLiteral(" more than ") + QString::number(n));
    }
}

ClubFilterEntries filterEntries(const ValueLists& v) {
    ClubFilterEntries e;
    const ClubFilters first = FirstFilterEntries();
    e.opponent = {first.opponent};
    for (const QString& name : v.opponents)
        e.opponent.append(QStringLiteral("vs ") + name);
    e.league = {first.league, QStringLiteral("<All Competitive Games>"),
                QStringLiteral("<All League Games>"), QStringLiteral("<All Cup Games>")};
    e.league.append(v.competitions);
    e.manager = {first.manager, QStringLiteral("<All Managed Teams>"),
                 QStringLiteral("<All Unmanaged Teams>")};
    for (const QString& name : v.managers) {
        if (!name.trimmed().isEmpty())
            e.manager.append(QStringLiteral("vs ") + name.trimmed());
    }
    e.venue = {first.venue};
    for (const QString& code : v.venueCodes)
        e.venue.append(venueEntry(code));
    e.tactic = usingEntries(first.tactic, {}, v.using_, v.starting, v.ending);
    e.oppTactic = usingEntries(first.oppTactic, QStringLiteral("Opp "), v.oppUsing, v.oppStarting,
                               v.oppEnding);
    e.form = usingEntries(first.form, {}, v.formUsing, v.formStarting, v.formEnding);
    e.oppForm = usingEntries(first.oppForm, QStringLiteral("Opp "), v.oppFormUsing,
                             v.oppFormStarting, v.oppFormEnding);
    e.play = {first.play[0]};
    for (const QString& name : v.players) {
        e.play.append(QStringLiteral("With ") + name);
        e.play.append(QStringLiteral("Without ") + name);
    }
    e.oppPlay = {first.oppPlay};
    for (const QString& name : v.oppPlayers)
        e.oppPlay.append(QStringLiteral("vs ") + name);
    e.goals = {first.goals};
    addGoalEntries(e.goals, QStringLiteral("Scoring"), v.scored);
    addGoalEntries(e.goals, QStringLiteral("Conceding"), v.conceded);
    return e;
}

// The counters of the summary lines.
struct Summary {
    int shown = 0, wins = 0, draws = 0, losses = 0;
    int winRun = 0, drawRun = 0, lossRun = 0;
    int longestWin = 0, longestDraw = 0, longestLoss = 0;
    int best = 0;
    qint64 perfSum = 0;

    void add(const QString& result, int performance) {
        if (performance > best)
            best = performance;
        perfSum += performance;
        if (result == u"W") {
            ++wins, ++winRun, drawRun = 0, lossRun = 0;
        } else if (result == u"D") {
            ++draws, ++drawRun, lossRun = 0, winRun = 0;
        } else {
            ++losses, ++lossRun, drawRun = 0, winRun = 0;
        }
        ++shown;
        longestWin = std::max(longestWin, winRun);
        longestDraw = std::max(longestDraw, drawRun);
        longestLoss = std::max(longestLoss, lossRun);
    }

    std::array<QString, 4> lines() const {
        if (shown == 0) {
            return {QString(), QString(), QString(),
                    QStringLiteral("No Results Found - Choose Again")};
        }
        const QLocale locale;
        const auto percent = [&](int n) { return locale.toString(100.0 * n / shown, 'f', 2); };
        return {
            QStringLiteral("Wins  : %1  ( %2 % )  Biggest Streak of %3")
                .arg(wins)
                .arg(percent(wins))
                .arg(longestWin),
            QStringLiteral("Draws : %1  ( %2% )  Biggest Streak of %3")
                .arg(draws)
                .arg(percent(draws))
                .arg(longestDraw),
            QStringLiteral("Losses: %1  ( %2% )  Biggest Streak of %3")
                .arg(losses)
                .arg(percent(losses))
                .arg(longestLoss),
            QStringLiteral("Best performance of %1, average of %2")
                .arg(best)
                .arg(locale.toString(static_cast<double>(perfSum) / shown, 'f', 0)),
        };
    }
};

Side readSide(const platform::SqlStatement& row) {
    Side side;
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

ClubFilters FirstFilterEntries() {
    ClubFilters f;
    f.opponent = QStringLiteral("<All Opposition>");
    f.league = QStringLiteral("<<All Games>>");
    f.manager = QStringLiteral("<<All Managed / Unmanaged >>");
    f.venue = QStringLiteral("<<All Venues and Results>>");
    f.tactic = QStringLiteral("<Using All Tactics>");
    f.oppTactic = QStringLiteral("<Opp Using All Tactics>");
    f.form = QStringLiteral("<Using All Formations>");
    f.oppForm = QStringLiteral("<Opp Using All Formations>");
    f.play.fill(AllPlayers);
    f.oppPlay = AllOppPlayers;
    f.goals = QStringLiteral("<All Scores>");
    return f;
}

ClubResults ReadClubResults(platform::SqlDatabase& db, const QString& clubName,
                            const ClubFilters& filters, const ClubResultsProgress& progress) {
    ClubResults out;
    const auto fail = [&](const platform::SqlStatement& q) {
        out.outcome = ClubResults::Outcome::Failed;
        out.error = q.error();
        return out;
    };

    platform::SqlStatement club =
        db.run(QStringLiteral("SELECT Club FROM Clubs WHERE ClubName = ? LIMIT 1"), {clubName});
    if (!club.ok())
        return fail(club);
    if (!club.next()) {
        out.outcome = ClubResults::Outcome::NoClub;
        return out;
    }
    out.clubCode = club.value(0).toString();
    const QString code = out.clubCode.trimmed();

    platform::SqlStatement count =
        db.run(QStringLiteral("SELECT count(*) FROM MatchTeam WHERE Club = ?"), {out.clubCode});
    if (!count.ok())
        return fail(count);
    out.teamRows = count.next() ? count.value(0).toInt() : 0;

    platform::SqlStatement matches =
        db.run(QStringLiteral("SELECT MatchMain.MatchCode, MatchMain.Date, MatchMain.GameType, "
                              "MatchMain.RoundType FROM MatchMain INNER JOIN MatchTeam ON "
                              "MatchMain.MatchCode = MatchTeam.MatchCode WHERE MatchTeam.Club = ? "
                              "ORDER BY MatchMain.Date"),
               {out.clubCode});
    if (!matches.ok())
        return fail(matches);

    // Prepared once, bound per match.
    platform::SqlStatement teams =
        db.prepare(QStringLiteral("SELECT Club, Venue, Score, StartTactic, EndTactic, "
                                  "StartFormation, EndFormation, Performance FROM MatchTeam "
                                  "WHERE MatchCode = ?"));
    platform::SqlStatement players = db.prepare(
        QStringLiteral("SELECT PlayerName FROM MatchPlayer WHERE MatchCode = ? AND Club = ?"));
    platform::SqlStatement clubNames =
        db.prepare(QStringLiteral("SELECT ClubName FROM Clubs WHERE Club = ? LIMIT 1"));
    // The opponent's manager of the match's week: from five days before the match to the day
    // after it, the earliest day first. Each day is a seek of the index that leads with the date
    // (dates are stored as ISO text, so the days are the whole range).
    platform::SqlStatement managers = db.prepare(
        QStringLiteral("SELECT Manager FROM Managers WHERE Date IN (?, ?, ?, ?, ?, ?, ?) AND "
                       "Club = ? ORDER BY Date, rowid LIMIT 1"));
    platform::SqlStatement positions = db.prepare(
        QStringLiteral("SELECT Position FROM Tables WHERE Club = ? AND Date = ? LIMIT 1"));
    for (const platform::SqlStatement* q : {&teams, &players, &clubNames, &managers, &positions}) {
        if (!q->ok())
            return fail(*q);
    }

    ValueLists lists;
    Summary summary;
    TotalsStore totals;
    int read = 0;
    bool any = false;
    while (matches.next()) {
        any = true;
        if (progress)
            progress(++read, out.teamRows);
        const std::int32_t matchCode = matches.value(0).toInt();
        const QDate date = QDate::fromString(matches.value(1).toString(), Qt::ISODate);
        if (!teams.exec({matchCode}))
            return fail(teams);
        Side own;
        Side opp;
        QString oppName;
        QStringList ownPlayers;
        QStringList oppPlayers;
        bool skipped = false;
        while (teams.next()) {
            const Side side = readSide(teams);
            if (!players.exec({matchCode, side.club.trimmed()}))
                return fail(players);
            QStringList names;
            while (players.next())
                names.append(players.value(0).toString());
            if (side.club.trimmed() == code) {
                own = side;
                ownPlayers = names;
                for (const QString& n : names)
                    addOnce(lists.players, n);
                continue;
            }
            opp = side;
            if (!clubNames.exec({side.club.trimmed()}))
                return fail(clubNames);
            if (!clubNames.next()) {
                skipped = true;
                break;
            }
            oppName = clubNames.value(0).toString();
            oppPlayers = names;
            for (const QString& n : names)
                addOnce(lists.oppPlayers, n);
        }
        if (skipped)
            continue;

        const QString competition = CompetitionText(matches.value(2).toInt());
        const QString matchType = MatchTypeText(competition, matches.value(3).toInt());
        QString manager;
        QVariantList week;
        for (int day = -5; day <= 1; ++day) {
            week.append(date.addDays(day));
        }
        week.append(opp.club.trimmed());
        if (!managers.exec(week)) {
            return fail(managers);
        }
        if (managers.next())
            manager = managers.value(0).toString();

        const bool include =
            (filters.opponent.isEmpty() || filters.opponent == FirstFilterEntries().opponent ||
             filters.opponent.mid(3).trimmed() == oppName.trimmed()) &&
            passesVenue(filters.venue, own, opp) &&
            passesGoals(filters.goals, own.score, opp.score) &&
            passesLeague(filters.league, competition) && passesManager(filters.manager, manager) &&
            passesUsing(filters.tactic, QStringLiteral("<Using All Tactics>"),
                        own.startTacticName(), own.endTacticName()) &&
            passesUsing(filters.oppTactic, QStringLiteral("<Opp Using All Tactics>"),
                        opp.startTacticName(), opp.endTacticName()) &&
            passesUsing(filters.form, QStringLiteral("<Using All Formations>"),
                        own.startFormationName(), own.endFormationName()) &&
            passesUsing(filters.oppForm, QStringLiteral("<Opp Using All Formations>"),
                        opp.startFormationName(), opp.endFormationName()) &&
            passesPlayers(filters.play, ownPlayers) && passesOppPlayer(filters.oppPlay, oppPlayers);
        if (!include)
            continue;

        totals.add(own, opp);
        ClubResultRow row;
        row.date = date;
        row.matchType = matchType;
        row.venue = own.venue;
        row.opponent = oppName;
        row.result = own.score > opp.score   ? QStringLiteral("W")
                     : own.score < opp.score ? QStringLiteral("L")
                                             : QStringLiteral("D");
        row.score = QString::number(own.score) + QStringLiteral(" - ") + QString::number(opp.score);
        row.performance = own.performance;
        row.startFormation = own.startFormationName();
        row.startTactic = own.startTacticName();
        row.matchCode = matchCode;
        if (matchType.contains(QStringLiteral("Match")) &&
            !matchType.contains(QStringLiteral("Friendly"))) {
            if (!positions.exec({out.clubCode, date}))
                return fail(positions);
            if (positions.next())
                row.leaguePosition = NumberText(positions.value(0));
        }
        out.rows.append(row);
        summary.add(row.result, own.performance);

        addOnce(lists.opponents, oppName);
        addOnce(lists.competitions, competition);
        if (std::none_of(lists.managers.begin(), lists.managers.end(),
                         [&](const QString& m) { return m.trimmed() == manager.trimmed(); })) {
            lists.managers.append(manager);
        }
        addOnce(lists.venueCodes, own.venue);
        addOnce(lists.venueCodes, own.venue + row.result);
        addOnce(lists.venueCodes, row.result);
        addOnce(lists.scored, own.score);
        addOnce(lists.conceded, opp.score);
        addUsing(lists.using_, lists.starting, lists.ending, own.startTacticName(),
                 own.endTacticName());
        addUsing(lists.oppUsing, lists.oppStarting, lists.oppEnding, opp.startTacticName(),
                 opp.endTacticName());
        addUsing(lists.formUsing, lists.formStarting, lists.formEnding, own.startFormationName(),
                 own.endFormationName());
        addUsing(lists.oppFormUsing, lists.oppFormStarting, lists.oppFormEnding,
                 opp.startFormationName(), opp.endFormationName());
    }
    if (!any) {
        out.outcome = ClubResults::Outcome::NoMatches;
        return out;
    }
    out.outcome = ClubResults::Outcome::Shown;
    out.details = summary.lines();
    out.totals = totals.rows();
    out.entries = filterEntries(lists);
    return out;
}

TotalsRowFilter FilterFromTotalsRow(const QString& startTactic, const QString& startFormation) {
    const ClubFilters first = FirstFilterEntries();
    return {
        startTactic == u"All" ? first.tactic : QStringLiteral("Starting with ") + startTactic,
        startFormation == u"All" ? first.form : QStringLiteral("Starting with ") + startFormation};
}

QString ClubResultsJoinedQuery(const QString& clubCode) {
    return QStringLiteral(
               "SELECT m.MatchCode, m.Date, m.GameType, m.RoundType, t.Club, t.Venue, t.Score, "
               "t.StartTactic, t.EndTactic, t.StartFormation, t.EndFormation, t.Performance, "
               "c.ClubName, p.PlayerName FROM MatchTeam own JOIN MatchMain m ON m.MatchCode = "
               "own.MatchCode JOIN MatchTeam t ON t.MatchCode = m.MatchCode LEFT JOIN Clubs c ON "
               "c.Club = t.Club LEFT JOIN MatchPlayer p ON p.MatchCode = t.MatchCode AND p.Club = "
               "t.Club WHERE own.Club = '%1' ORDER BY m.Date")
        .arg(QString(clubCode).replace(u'\'', QStringLiteral("''")));
}
