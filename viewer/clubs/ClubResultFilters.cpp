/*
 * Tests a club's matches against the texts of the filter boxes and builds the entries those boxes
 * offer. PassesClubFilters runs one small test per box. Each test first asks noFilter whether the
 * box is empty or at its first entry, then reads the prefix or phrases the entries were built
 * with, so the tests and the entry builders must keep the same wording. ClubFilterValues::add
 * collects each shown match's values once. entries() turns them into box texts such as "vs " plus
 * a name, "Starting with " plus a tactic or "Scoring less than 2".
 */
#include "viewer/clubs/ClubResultFilters.h"

#include <algorithm>

namespace {

// A filter's text that sets no filter: empty, or its box's first entry.
bool noFilter(const QString& text, const QString& firstEntry) {
    return text.isEmpty() || text == firstEntry;
}

bool passesOpponent(const QString& text, const QString& firstEntry, const QString& opponent) {
    // mid(3) drops the "vs " prefix that entries() puts before each opponent. Both sides are
    // trimmed, so "vs Rovers " keeps a match whose opponent is stored as "Rovers".
    return noFilter(text, firstEntry) || text.mid(3).trimmed() == opponent.trimmed();
}

// The tactic and formation boxes: "Using" keeps a match that names either, "Starting" the start
// one, "Ending" the end one.
bool passesUsing(const QString& text, const QString& firstEntry, const QString& start,
                 const QString& end) {
    if (noFilter(text, firstEntry)) {
        return true;
    }
    // The phrases are checked in this order and the first one found decides. A text with none of
    // them, such as one typed by hand, keeps every match. The name tests are substring tests on
    // the box text, so "Using X" keeps a match whose start or end name appears anywhere in it.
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

bool passesVenue(const QString& text, const QString& firstEntry, const ClubMatchSide& own,
                 const ClubMatchSide& opp) {
    if (noFilter(text, firstEntry)) {
        return true;
    }
    // Only the first letter of the trimmed venue counts, so "H" and "Home" both read as home.
    const QString venue = own.venue.trimmed().left(1);
    // Every phrase in the text must hold. A combined entry such as "Home Wins" keeps only home
    // matches the club won, while "<Any Home Games>" holds one phrase.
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

// The first entry, "<All Scores>", holds none of the phrases: it keeps every match.
bool passesGoals(const QString& text, int scored, int conceded) {
    // n is read from the last two characters. "Scoring less than 12" gives 12, and "Scoring 3"
    // gives 3 from " 3" after trimming.
    const int n = text.right(2).trimmed().toInt();
    struct Rule {
        const char16_t* phrase;
        bool conceding;
        int compare;  // -1 below n, 1 above n, 0 equal to n
    };
    // The bare "Scoring " and "Conceding " are part of the longer phrases, so they come after
    // them. The loop stops at the first phrase found, so "Scoring less than 2" is tested as below
    // 2 and not as equal.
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
            // Example: "Conceding more than 1" with the opponent's score 2 passes, since 2 > 1.
            return rule.compare < 0 ? goals < n : rule.compare > 0 ? goals > n : goals == n;
        }
    }
    return true;
}

bool passesLeague(const QString& text, const QString& firstEntry, const QString& competition) {
    // Unlike noFilter, a text of spaces alone also sets no filter here.
    if (text.trimmed().isEmpty() || text == firstEntry) {
        return true;
    }
    // The three group entries go by words in the competition name: competitive is anything but a
    // friendly, league is neither cup nor friendly, and cup is any name with "Cup". Any other text
    // must equal the competition name, both trimmed.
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

bool passesManager(const QString& text, const QString& firstEntry, const QString& manager) {
    if (noFilter(text, firstEntry)) {
        return true;
    }
    // An empty manager name is what tells unmanaged from managed. Other texts drop the "vs "
    // prefix and are compared with the trimmed name.
    if (text == QStringLiteral("<All Managed Teams>"))
        return !manager.isEmpty();
    if (text == QStringLiteral("<All Unmanaged Teams>"))
        return manager.isEmpty();
    return text.mid(3).trimmed() == manager.trimmed();
}

// The player boxes over the names of the club's players in a match. A box that sets no filter
// keeps the match even when no player of it was stored.
bool passesPlayers(const std::array<QString, 5>& boxes, const std::array<QString, 5>& firstEntries,
                   const QStringList& players) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        const QString& text = boxes[i];
        if (noFilter(text, firstEntries[i])) {
            continue;
        }
        // Both flags are gathered over every player of the match; which one can be set depends on
        // whether the box text starts with "With ".
        bool withFound = false;
        bool withoutFound = false;
        for (const QString& player : players) {
            // "With " is five characters and "Without " eight, so mid(5) and mid(8) leave only the
            // name. The box text itself is not trimmed.
            if (text.left(5) == QStringLiteral("With ")) {
                withFound = withFound || text.mid(5) == player.trimmed();
            } else {
                withoutFound = withoutFound || text.mid(8) == player.trimmed();
            }
        }
        // A "With" box fails the match when its player was not found. A text starting with neither
        // prefix also fails every match here, since withFound is never set for it.
        if (!withFound && text.left(8) != QStringLiteral("Without "))
            return false;
        // A "Without" box fails the match when its player was found. With an empty player list,
        // "With" boxes fail and "Without" boxes pass.
        if (withoutFound)
            return false;
    }
    return true;
}

bool passesOppPlayer(const QString& text, const QString& firstEntry, const QStringList& players) {
    if (noFilter(text, firstEntry)) {
        return true;
    }
    // The opponent's players use the same "vs " prefix; one matching player after trimming is
    // enough.
    const QString wanted = text.mid(3).trimmed();
    return std::any_of(players.begin(), players.end(),
                       [&](const QString& p) { return p.trimmed() == wanted; });
}

void addOnce(QStringList& list, const QString& value) {
    // Lists keep first-appearance order, and contains scans the whole list on each add.
    if (!list.contains(value)) {
        list.append(value);
    }
}

void addOnce(QList<int>& list, int value) {
    if (!list.contains(value)) {
        list.append(value);
    }
}

void addUsing(QStringList& using_, QStringList& starting, QStringList& ending, const QString& start,
              const QString& end) {
    // The "Using" list gets both names and the "Starting" and "Ending" lists one each, so one name
    // can appear in all three.
    addOnce(using_, start);
    addOnce(using_, end);
    addOnce(starting, start);
    addOnce(ending, end);
}

QStringList usingEntries(const QString& first, const QString& prefix, const QStringList& using_,
                         const QStringList& starting, const QStringList& ending) {
    // The words built here are the ones passesUsing looks for. The "Opp " prefix does not hide
    // them, because that test uses contains. With prefix "Opp " and start name X, the entry is
    // "Opp Starting with X".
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
    // A single-letter code, whether a venue or a result, maps to its own entry.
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
    // Other codes are a venue followed by a result, as add() builds them, read from their first
    // and last letters: "HW" gives "Home Wins" and "AD" gives "Away Draws".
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
    // "more than" is offered only below the largest count and "less than" only above 0. Example:
    // counts {2, 0, 3} give "Scoring 2", "Scoring less than 2", "Scoring more than 2", "Scoring
    // 0", "Scoring more than 0", "Scoring 3" and "Scoring less than 3".
    const int highest = counts.isEmpty() ? 0 : *std::max_element(counts.begin(), counts.end());
    for (const int n : counts) {
        entries.append(verb + u' ' + QString::number(n));
        if (n > 0)
            entries.append(verb + QStringLiteral(" less than ") + QString::number(n));
        if (n < highest)
            entries.append(verb + QStringLiteral(" more than ") + QString::number(n));
    }
}

}  // namespace

ClubFilters FirstFilterEntries() {
    // A box holding its own first entry sets no filter, so changing a text here changes both what
    // is shown and what counts as unfiltered. All five player boxes share one text.
    ClubFilters f;
    f.opponent = QStringLiteral("<All Opposition>");
    f.league = QStringLiteral("<<All Games>>");
    f.manager = QStringLiteral("<<All Managed / Unmanaged >>");
    f.venue = QStringLiteral("<<All Venues and Results>>");
    f.tactic = QStringLiteral("<Using All Tactics>");
    f.oppTactic = QStringLiteral("<Opp Using All Tactics>");
    f.form = QStringLiteral("<Using All Formations>");
    f.oppForm = QStringLiteral("<Opp Using All Formations>");
    f.play.fill(QStringLiteral("<Using All Players>"));
    f.oppPlay = QStringLiteral("<Against All Players>");
    f.goals = QStringLiteral("<All Scores>");
    return f;
}

bool PassesClubFilters(const ClubFilters& filters, const ClubMatch& match) {
    // Built on the first call only. The tests run in this order and stop at the first that fails.
    static const ClubFilters first = FirstFilterEntries();
    const ClubMatchSide& own = match.own;
    const ClubMatchSide& opp = match.opp;
    return passesOpponent(filters.opponent, first.opponent, match.opponent) &&
           passesVenue(filters.venue, first.venue, own, opp) &&
           passesGoals(filters.goals, own.score, opp.score) &&
           passesLeague(filters.league, first.league, match.competition) &&
           passesManager(filters.manager, first.manager, match.manager) &&
           passesUsing(filters.tactic, first.tactic, own.startTacticName(), own.endTacticName()) &&
           passesUsing(filters.oppTactic, first.oppTactic, opp.startTacticName(),
                       opp.endTacticName()) &&
           passesUsing(filters.form, first.form, own.startFormationName(),
                       own.endFormationName()) &&
           passesUsing(filters.oppForm, first.oppForm, opp.startFormationName(),
                       opp.endFormationName()) &&
           passesPlayers(filters.play, first.play, match.players) &&
           passesOppPlayer(filters.oppPlay, first.oppPlay, match.oppPlayers);
}

void ClubFilterValues::add(const ClubMatch& match, const QString& result) {
    const ClubMatchSide& own = match.own;
    const ClubMatchSide& opp = match.opp;
    addOnce(opponents_, match.opponent);
    addOnce(competitions_, match.competition);
    // Managers are told apart by their trimmed names.
    const QString manager = match.manager.trimmed();
    // The first spelling seen is kept untrimmed; entries() trims it and leaves out an empty one.
    if (std::none_of(managers_.begin(), managers_.end(),
                     [&](const QString& m) { return m.trimmed() == manager; })) {
        managers_.append(match.manager);
    }
    // Each match adds its venue, its venue with the result and the result alone, for example "H",
    // "HW" and "W".
    addOnce(venueCodes_, own.venue);
    addOnce(venueCodes_, own.venue + result);
    addOnce(venueCodes_, result);
    addOnce(scored_, own.score);
    addOnce(conceded_, opp.score);
    addUsing(using_, starting_, ending_, own.startTacticName(), own.endTacticName());
    addUsing(oppUsing_, oppStarting_, oppEnding_, opp.startTacticName(), opp.endTacticName());
    addUsing(formUsing_, formStarting_, formEnding_, own.startFormationName(),
             own.endFormationName());
    addUsing(oppFormUsing_, oppFormStarting_, oppFormEnding_, opp.startFormationName(),
             opp.endFormationName());
}

ClubFilterEntries ClubFilterValues::entries(const QStringList& players,
                                            const QStringList& oppPlayers) const {
    ClubFilterEntries e;
    const ClubFilters first = FirstFilterEntries();
    e.opponent = {first.opponent};
    for (const QString& name : opponents_)
        e.opponent.append(QStringLiteral("vs ") + name);
    // The three group entries always follow the first one, whatever competitions the matches had.
    e.league = {first.league, QStringLiteral("<All Competitive Games>"),
                QStringLiteral("<All League Games>"), QStringLiteral("<All Cup Games>")};
    e.league.append(competitions_);
    e.manager = {first.manager, QStringLiteral("<All Managed Teams>"),
                 QStringLiteral("<All Unmanaged Teams>")};
    for (const QString& name : managers_) {
        if (!name.trimmed().isEmpty())
            e.manager.append(QStringLiteral("vs ") + name.trimmed());
    }
    e.venue = {first.venue};
    for (const QString& code : venueCodes_)
        e.venue.append(venueEntry(code));
    e.tactic = usingEntries(first.tactic, {}, using_, starting_, ending_);
    e.oppTactic =
        usingEntries(first.oppTactic, QStringLiteral("Opp "), oppUsing_, oppStarting_, oppEnding_);
    e.form = usingEntries(first.form, {}, formUsing_, formStarting_, formEnding_);
    e.oppForm = usingEntries(first.oppForm, QStringLiteral("Opp "), oppFormUsing_, oppFormStarting_,
                             oppFormEnding_);
    // The player boxes list every player passed in, each with a "With " and a "Without " entry.
    e.play = {first.play[0]};
    for (const QString& name : players) {
        e.play.append(QStringLiteral("With ") + name);
        e.play.append(QStringLiteral("Without ") + name);
    }
    e.oppPlay = {first.oppPlay};
    for (const QString& name : oppPlayers)
        e.oppPlay.append(QStringLiteral("vs ") + name);
    e.goals = {first.goals};
    // Scoring entries come before conceding ones, and both draw only on the goal counts of shown
    // matches.
    addGoalEntries(e.goals, QStringLiteral("Scoring"), scored_);
    addGoalEntries(e.goals, QStringLiteral("Conceding"), conceded_);
    return e;
}

TotalsRowFilter FilterFromTotalsRow(const QString& startTactic, const QString& startFormation) {
    const ClubFilters first = FirstFilterEntries();
    // "All" in a totals row sets the box back to its first entry. Any other name becomes a
    // "Starting with " entry, which passesUsing tests against the start name only.
    return {
        startTactic == u"All" ? first.tactic : QStringLiteral("Starting with ") + startTactic,
        startFormation == u"All" ? first.form : QStringLiteral("Starting with ") + startFormation};
}
