/*
 * Decides whether one of a player's games passes the result filter boxes, and builds the entries
 * those boxes offer from value lists gathered over the player's games. Entries and tests are
 * paired by text. `PlayerFilterEntriesOf` writes entries such as "vs X", "Using X", "Home Wins" or
 * "Scoring less than 2", and the `passes` helpers read the chosen text back with `contains`, exact
 * comparison or `trailingNumber`. Each box has a no-choice entry on top, and a box showing it, or
 * showing nothing, is not tested. `WinsCaption` formats the win, loss and draw counts with their
 * percentages.
 */
#include "viewer/players/PlayerFilters.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "viewer/window/ViewerSubs.h"

namespace {

// One performance entry with its score limits, both inclusive. The first band has no lower limit
// and the last has no upper one.
struct Band {
    const char16_t* entry;
    float low;
    float high;
};

// Both limits belong to the band: 80 is excellent and exceptional alike.
constexpr std::array<Band, 6> PerfBands = {{
    {u"Poor Performances", -INFINITY, 25},
    {u"Below Average Performances", 26, 34},
    {u"Good Performances", 35, 45},
    {u"Very Good Performances", 46, 60},
    {u"Excellent Performances", 61, 80},
    {u"Exceptional Performances", 80, INFINITY},
}};

// A box counts as unset when it is empty or shows its own top entry, passed as `first`.
bool noChoice(const QString& text, const char16_t* first) {
    return text.isEmpty() || text == QStringView(first);
}

// The tactic and formation boxes: "Using" a name that the game started or ended with,
// "Starting" with or "Ending" with it. The box's text is searched for the game's names, so a
// name that is part of the chosen one passes as well.
bool passesUsing(const QString& t, const QString& usingWord, const QString& startingWord,
                 const QString& endingWord, const QString& startName, const QString& endName) {
    // Checked in this order. For example, "Using 4-4-2" passes a game that started or ended in
    // 4-4-2, while "Starting with 4-4-2" looks only at the starting name.
    if (t.contains(usingWord)) {
        return t.contains(endName) || t.contains(startName);
    }
    if (t.contains(startingWord)) {
        return t.contains(startName);
    }
    if (t.contains(endingWord)) {
        return t.contains(endName);
    }
    // Any other text leaves the game in.
    return true;
}

// "Competitive" keeps everything but friendlies, "League" drops cups and friendlies, and "Cup"
// keeps only names containing Cup. Any other entry must equal the competition name once
// surrounding spaces are trimmed.
bool passesLeague(const QString& t, const QString& competition) {
    if (t == u"<All Competitive Games>") {
        return !competition.contains(u"Friendly");
    }
    if (t == u"<All League Games>") {
        return !competition.contains(u"Cup") && !competition.contains(u"Friendly");
    }
    if (t == u"<All Cup Games>") {
        return competition.contains(u"Cup");
    }
    return competition.trimmed() == t.trimmed();
}

// The score is narrowed to `float` to match the band limits. Limits are whole numbers, so a score
// such as 25.5 lies between Poor (up to 25) and Below Average (from 26) and passes neither band.
bool passesPerf(const QString& t, double perf) {
    const float value = static_cast<float>(perf);
    for (const Band& band : PerfBands) {
        if (t == QStringView(band.entry)) {
            return value >= band.low && value <= band.high;
        }
    }
    // Text that matches no band keeps every game.
    return true;
}

bool passesVenue(const QString& t, const PlayerGame& g) {
    // Only the first letter of the trimmed venue is compared, so "Home" and "H" both give "H".
    const QString venue = g.venue.trimmed().left(1);
    // Each word found in the entry adds one condition. "<Any Home Games>" needs only venue H,
    // while "Home Wins" also needs the player's side to have scored more than the opponent.
    const bool fails = (t.contains(u"Home") && venue != u"H") ||
                       (t.contains(u"Away") && venue != u"A") ||
                       (t.contains(u"Neutral") && venue != u"N") ||
                       (t.contains(u"Wins") && !(g.ownScore > g.oppScore)) ||
                       (t.contains(u"Losses") && !(g.ownScore < g.oppScore)) ||
                       (t.contains(u"Draws") && g.ownScore != g.oppScore);
    return !fails;
}

// The number the last two characters of an entry spell, made whole with halves to the even one;
// 0 when they do not begin with a number.
int trailingNumber(const QString& t) {
    // Compiled once. Only the last two characters are read: "Scoring less than 12" gives "12", and
    // "Scoring 3" gives " 3", which is trimmed to "3".
    static const QRegularExpression number(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = number.match(t.right(2).trimmed());
    return m.hasMatch() ? static_cast<int>(std::nearbyint(m.captured(0).toDouble())) : 0;
}

// The "less than" and "more than" forms must be tested before the plain "Scoring " and "Conceding
// " ones, because "Scoring less than 2" also contains "Scoring ".
bool passesGoals(const QString& t, const PlayerGame& g) {
    const int n = trailingNumber(t);
    const double opp = g.oppScore;
    if (t.contains(u"Scoring less than")) {
        return g.goals < n;
    }
    if (t.contains(u"Scoring more than")) {
        return g.goals > n;
    }
    if (t.contains(u"Scoring ")) {
        return g.goals == n;
    }
    if (t.contains(u"Conceding less than")) {
        return opp < n;
    }
    if (t.contains(u"Conceding more than")) {
        return opp > n;
    }
    if (t.contains(u"Conceding ")) {
        return opp == n;
    }
    return true;
}

QStringList prefixed(const QString& prefix, const QList<QString>& values) {
    QStringList out;
    out.reserve(values.size());
    for (const QString& v : values) {
        out.append(prefix + v);
    }
    return out;
}

// The no-choice entry on top whatever the names sort like, the others in the lists' order.
QStringList sortedBelow(const QString& first, QStringList rest) {
    // `stable_sort` keeps entries that compare equal under `ListTextLess` in the order they were
    // first met. The no-choice entry is added after sorting so it stays on top.
    std::stable_sort(rest.begin(), rest.end(), ListTextLess);
    rest.prepend(first);
    return rest;
}

// Single-letter codes map to the whole-group entries. Two-letter codes combine venue and result,
// for example "HW" gives "Home Wins". A letter outside these sets adds nothing, so an unknown code
// can give a partial or empty entry.
QString venueEntry(const QString& code) {
    static const QHash<QString, QString> whole = {
        {QStringLiteral("H"), QStringLiteral("<Any Home Games>")},
        {QStringLiteral("A"), QStringLiteral("<Any Away Games>")},
        {QStringLiteral("N"), QStringLiteral("<Any Neutral Games>")},
        {QStringLiteral("W"), QStringLiteral("<All Wins>")},
        {QStringLiteral("L"), QStringLiteral("<All Losses>")},
        {QStringLiteral("D"), QStringLiteral("<All Draws>")},
    };
    if (const auto it = whole.constFind(code); it != whole.constEnd()) {
        return *it;
    }
    QString text;
    const QString first = code.left(1);
    if (first == u"H") {
        text = QStringLiteral("Home ");
    } else if (first == u"A") {
        text = QStringLiteral("Away ");
    } else if (first == u"N") {
        text = QStringLiteral("Neutral ");
    }
    const QString last = code.right(1);
    if (last == u"W") {
        text += QStringLiteral("Wins");
    } else if (last == u"L") {
        text += QStringLiteral("Losses");
    } else if (last == u"D") {
        text += QStringLiteral("Draws");
    }
    return text;
}

// "Scoring 2", "Scoring less than 2", "Scoring more than 2" for each count met, the "less than"
// only above 0 and the "more than" only below the greatest count.
QStringList countEntries(const QString& word, const QList<int>& counts) {
    // `greatest` starts at 0, so negative counts never raise it. For counts {0, 2, 1}, the entries
    // are "Scoring 0", "Scoring more than 0", "Scoring 2", "Scoring less than 2", "Scoring 1",
    // "Scoring less than 1" and "Scoring more than 1".
    int greatest = 0;
    for (int c : counts) {
        greatest = std::max(greatest, c);
    }
    QStringList out;
    for (int c : counts) {
        const QString n = QString::number(c);
        out.append(word + u' ' + n);
        if (c > 0) {
            out.append(word + QStringLiteral(" less than ") + n);
        }
        if (c < greatest) {
            out.append(word + QStringLiteral(" more than ") + n);
        }
    }
    return out;
}

QString percentText(float count, float total) {
    // A zero total is replaced by a tiny divisor so the division stays finite. A zero count over
    // it still gives 0.00.
    const float divisor = total == 0 ? 1e-07f : total;
    const float percent = count / divisor * 100;
    QLocale locale;
    // Two decimals in the user's locale without group separators. For example, 3 of 4 gives
    // "75.00" in a locale with a point.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<double>(percent), 'f', 2);
}

}  // namespace

bool PassesResultFilters(const PlayerResultFilters& f, const PlayerGame& g) {
    // Every box is looked at, whatever the ones before it gave.
    bool passes = true;
    // `passes` only ever turns false, so one failing box decides the result even though later
    // boxes are still tested.
    const auto test = [&passes](bool kept) { passes = passes && kept; };
    if (!noChoice(f.opponent, u"<All Opposition>")) {
        // `mid(3)` drops the "vs " prefix that the opponent entries are given when built.
        test(g.oppClubName.trimmed() == f.opponent.mid(3).trimmed());
    }
    if (!noChoice(f.team, u"<For All Teams>")) {
        test(g.ownClubName.trimmed() == f.team.trimmed());
    }
    if (!noChoice(f.league, u"<<All Games>>")) {
        test(passesLeague(f.league, g.competitionName));
    }
    if (!noChoice(f.tactic, u"<Using All Tactics>")) {
        test(passesUsing(f.tactic, QStringLiteral("Using"), QStringLiteral("Starting"),
                         QStringLiteral("Ending"), g.ownStartTacticName, g.ownEndTacticName));
    }
    if (!noChoice(f.oppTactic, u"<Opp Using All Tactics>")) {
        test(passesUsing(f.oppTactic, QStringLiteral("Opp Using"), QStringLiteral("Opp Starting"),
                         QStringLiteral("Opp Ending"), g.oppStartTacticName, g.oppEndTacticName));
    }
    if (!noChoice(f.form, u"<Using All Formations>")) {
        test(passesUsing(f.form, QStringLiteral("Using"), QStringLiteral("Starting"),
                         QStringLiteral("Ending"), g.ownStartFormationName, g.ownEndFormationName));
    }
    if (!noChoice(f.oppForm, u"<Opp Using All Formations>")) {
        test(passesUsing(f.oppForm, QStringLiteral("Opp Using"), QStringLiteral("Opp Starting"),
                         QStringLiteral("Opp Ending"), g.oppStartFormationName,
                         g.oppEndFormationName));
    }
    if (!noChoice(f.perf, u"<Any Performance>")) {
        test(passesPerf(f.perf, g.perf));
    }
    if (!noChoice(f.venue, u"<<All Venues and Results>>")) {
        test(passesVenue(f.venue, g));
    }
    if (!noChoice(f.goals, u"<All Scores>")) {
        test(passesGoals(f.goals, g));
    }
    return passes;
}

PlayerFilterEntries PlayerFilterEntriesOf(const PlayerValueLists& l) {
    PlayerFilterEntries e;
    e.opponent = sortedBelow(QStringLiteral("<All Opposition>"),
                             prefixed(QStringLiteral("vs "), l.oppClubs.values()));
    e.team = sortedBelow(QStringLiteral("<For All Teams>"), l.ownClubs.values());
    // The three group entries are sorted together with the competition names; only "<<All Games>>"
    // is held on top.
    e.league = sortedBelow(
        QStringLiteral("<<All Games>>"),
        QStringList{QStringLiteral("<All Competitive Games>"), QStringLiteral("<All League Games>"),
                    QStringLiteral("<All Cup Games>")} +
            l.competitions.values());
    // Tactic and formation entries are not sorted. They keep the order Using, Starting with,
    // Ending with, and within each group the order the values were first met.
    e.tactic = QStringList{QStringLiteral("<Using All Tactics>")} +
               prefixed(QStringLiteral("Using "), l.tactics.values()) +
               prefixed(QStringLiteral("Starting with "), l.startTactics.values()) +
               prefixed(QStringLiteral("Ending with "), l.endTactics.values());
    e.oppTactic = QStringList{QStringLiteral("<Opp Using All Tactics>")} +
                  prefixed(QStringLiteral("Opp Using "), l.oppTactics.values()) +
                  prefixed(QStringLiteral("Opp Starting with "), l.oppStartTactics.values()) +
                  prefixed(QStringLiteral("Opp Ending with "), l.oppEndTactics.values());
    e.form = QStringList{QStringLiteral("<Using All Formations>")} +
             prefixed(QStringLiteral("Using "), l.formations.values()) +
             prefixed(QStringLiteral("Starting with "), l.startFormations.values()) +
             prefixed(QStringLiteral("Ending with "), l.endFormations.values());
    e.oppForm = QStringList{QStringLiteral("<Opp Using All Formations>")} +
                prefixed(QStringLiteral("Opp Using "), l.oppFormations.values()) +
                prefixed(QStringLiteral("Opp Starting with "), l.oppStartFormations.values()) +
                prefixed(QStringLiteral("Opp Ending with "), l.oppEndFormations.values());
    // The performance entries come from `PerfBands` in table order, so the box and `passesPerf`
    // read the same texts.
    e.perf = QStringList{QStringLiteral("<Any Performance>")};
    for (const Band& band : PerfBands) {
        e.perf.append(QString::fromUtf16(band.entry));
    }
    e.oppPlay = sortedBelow(QStringLiteral("<Against All Players>"),
                            prefixed(QStringLiteral("vs "), l.opponents.values()));
    QStringList venues;
    for (const QString& code : l.venueResults.values()) {
        venues.append(venueEntry(code));
    }
    e.venue = sortedBelow(QStringLiteral("<<All Venues and Results>>"), venues);
    // Scoring and conceding entries are joined, then sorted as one list below "<All Scores>".
    e.goals = sortedBelow(QStringLiteral("<All Scores>"),
                          countEntries(QStringLiteral("Scoring"), l.goalCounts.values()) +
                              countEntries(QStringLiteral("Conceding"), l.concededCounts.values()));
    QStringList mates;
    // Each team mate gives two entries, "With" and "Without", which are sorted together below the
    // top entry.
    for (const QString& name : l.teamMates.values()) {
        mates.append(QStringLiteral("With ") + name);
        mates.append(QStringLiteral("Without ") + name);
    }
    e.play = sortedBelow(QStringLiteral("<Using All Players>"), mates);
    return e;
}

QString WinsCaption(int wins, int losses, int draws) {
    // A zero count shows as empty text, but its percentage is still shown. For example, 3, 1, 0
    // gives "3 wins ( 75.00 % ) 1 losses ( 25.00 % )  Draws ( 0.00 % )" with a point as decimal
    // mark.
    const auto count = [](int n) { return n == 0 ? QString() : QString::number(n); };
    const float total =
        static_cast<float>(wins) + static_cast<float>(losses) + static_cast<float>(draws);
    return count(wins) + QStringLiteral(" wins ( ") + percentText(wins, total) +
           QStringLiteral(" % ) ") + count(losses) + QStringLiteral(" losses ( ") +
           percentText(losses, total) + QStringLiteral(" % ) ") + count(draws) +
           QStringLiteral(" Draws ( ") + percentText(draws, total) + QStringLiteral(" % )");
}
