/*
 * Fills a club's scout orders with players drawn at random from the other clubs' export.
 * leadingValue reads the numbers that start the export's performance and skill texts,
 * worthScouting applies the test, and anyWorthScouting guards the draw loop so that it ends. pick
 * turns a random number into a 1-based position.
 */
#include "client/autoturn/AutoScouting.h"

#include <algorithm>

#include "platform/Random.h"

namespace {

constexpr int kScoutOrders = 4;
// Orders are the scout level divided by 3 and capped at 4, e.g. level 10 gives 3, level 14 gives
// 4, and level 2 gives none.
constexpr int kLevelPerOrder = 3;
constexpr double kScoutingBound = 120;

// The number a text starts with, fraction included: leading blanks skipped, 0 when none.
double leadingValue(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) {
        ++i;
    }
    qsizetype end = i;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+')) {
        ++end;
    }
    bool point = false;
    while (end < text.size() && (text[end].isDigit() || (text[end] == u'.' && !point))) {
        point = point || text[end] == u'.';
        ++end;
    }
    bool ok = false;
    const double value = text.mid(i, end - i).toDouble(&ok);
    return ok ? value : 0;
}

bool worthScouting(const ExportPlayerRec& p) {
    // E.g. a performance of "70" and a total skill of "55" add up to 125, above 120, so the player
    // qualifies unless his club is managed.
    return p.Managed != u"Y" && leadingValue(p.Perf) + leadingValue(p.TotSk) > kScoutingBound;
}

bool anyWorthScouting(const std::vector<ClubExportRec>& exports) {
    for (const ClubExportRec& section : exports) {
        for (const ExportPlayerRec& p : section.Players) {
            if (worthScouting(p)) {
                return true;
            }
        }
    }
    return false;
}

// 1 to `count` from a number in [0, 1), each equally likely.
int pick(double r, int count) {
    // The min keeps r values close to 1 in range, e.g. r 0.5 with a count of 4 gives 2 + 1 = 3.
    return std::min(static_cast<int>(r * count), count - 1) + 1;
}

}  // namespace

void AutoScouting(ClubRec& club, const std::vector<ClubExportRec>& exports,
                  platform::RandomSource& random, const std::function<void()>& yield) {
    // All orders are cleared first, so orders beyond the computed count stay empty.
    club.ScoutPlayer.fill(QString());
    club.ScoutClub.fill(QString());
    club.ScoutAggressive.fill(0);
    const int orders = std::min(club.ScoutLevel / kLevelPerOrder, kScoutOrders);
    // Without a single player worth taking the draws below would never end.
    if (orders <= 0 || !anyWorthScouting(exports)) {
        return;
    }
    // An empty export never gets here, because anyWorthScouting finds nothing in it, so pick never
    // sees a count of 0.
    const int sections = static_cast<int>(exports.size());
    for (int i = 0; i < orders; ++i) {
        // Draws repeat until a qualifying player turns up, which the earlier check ensures exists.
        for (;;) {
            yield();
            const ClubExportRec& section =
                exports[static_cast<size_t>(pick(random.next(), sections) - 1)];
            // Every draw takes two numbers, a section without players included.
            const double second = random.next();
            const int players = section.playerCount();
            if (players == 0) {
                continue;
            }
            const ExportPlayerRec& player = section.player(pick(second, players));
            if (worthScouting(player)) {
                club.ScoutPlayer[static_cast<size_t>(i)] = player.Name;
                club.ScoutClub[static_cast<size_t>(i)] = section.ClubName;
                break;
            }
        }
    }
}
