/*
 * Gives each demo player a portrait by picking part codes from fixed tables with a number built
 * from the player's and club's indices, so the same player always gets the same face. The
 * squad-file export reuses those picks for a fixed club and leaves out the mouth. Ash Vale's
 * coaching results are encoded record by record into one buffer and written to a single file in
 * one step.
 */
#include "tools/demo/DemoPortraits.h"

#include <QByteArray>

#include "client/files/HistoryFiles.h"
#include "platform/AtomicFile.h"

namespace demo {
namespace {

// Wraps n into the table by remainder, so any n picks a valid entry: pick(kEyes, 10) takes index
// 2, 7066.
template <std::size_t N>
int pick(const std::array<int, N>& codes, int n) {
    return codes[static_cast<std::size_t>(n) % N];
}

constexpr std::array<int, 13> kNoses = {6023, 6024, 6025, 6026, 6027, 6028, 6030,
                                        6031, 6032, 6033, 6034, 6035, 6036};
constexpr std::array<int, 8> kEyes = {7062, 7064, 7066, 7069, 7070, 7074, 7075, 7076};
constexpr std::array<int, 11> kHeads = {3006, 3007, 3008, 3009, 3010, 3011,
                                        3012, 3013, 3014, 3015, 3016};
constexpr std::array<int, 9> kBrows = {8001, 8018, 8019, 8020, 8022, 8024, 8025, 8026, 8027};
constexpr std::array<int, 5> kBeards = {10003, 10004, 10007, 10008, 10009};
constexpr std::array<int, 10> kMouths = {5001, 5016, 5020, 5021, 5024,
                                         5028, 5033, 5037, 5049, 5051};
constexpr std::array<int, 12> kHair = {11002, 88015, 99044, 11046, 99004, 88044,
                                       11052, 99071, 11082, 88052, 99015, 11063};
constexpr std::array<int, 3> kBodies = {2056, 2057, 2058};

}  // namespace

// Worked example, player 2 of club 1: n = 7, nose index 35 % 13 = 9 (6033), eyes 21 % 8 = 5
// (7074), head 49 % 11 = 5 (3011), brows 7 (8026), beard 7 % 5 = 2 (10007), since 7 % 3 is not 0,
// mouth 7 (5037), hair 49 % 12 = 1 (88015), body 1 (2057). Players whose n is a multiple of 3 get
// no beard.
std::array<int, 8> demoPortraitCodes(int player, int club) {
    const int n = player + club * 5;
    return {pick(kNoses, n * 5),
            pick(kEyes, n * 3),
            pick(kHeads, n * 7),
            pick(kBrows, n),
            n % 3 == 0 ? 0 : pick(kBeards, n),
            pick(kMouths, n),
            pick(kHair, n * 7),
            pick(kBodies, n)};
}

QString demoExportPortraitCodes(int player) {
    // Fixes the club at 3 and keeps every part but index 5, the mouth, joined with single blanks.
    const std::array<int, 8> parts = demoPortraitCodes(player, 3);
    QStringList codes;
    for (int part : {0, 1, 2, 3, 4, 6, 7}) {
        codes << QString::number(parts[static_cast<std::size_t>(part)]);
    }
    return codes.join(u' ');
}

bool writeDemoCoachingHistory(const QString& folder) {
    struct Result {
        const char* player;
        const char* position;
        const char* result;
        const char* skill;
        int value;
    };
    // In file order: a later result of the same cell is the newer one (Sam Pryor's run).
    const Result results[] = {
        {"Sam Pryor", "DEFC", "N", "RU", 0},   {"Karl Jensen", "MIDC", "Y", "PA", 9},
        {"Tom Harker", "AGKP", "N", "TA", 0},  {"Lewis Crane", "DEFL", "P", "DE", 0},
        {"Colm Deasy", "STRC", "Y", "SH", 14}, {"Marco Vitti", "DEFC", "N", "OF", 0},
        {"Zé Ribeiro", "MIDL", "Y", "CO", 16}, {"Ade Bakare", "STRL", "P", "ST", 0},
        {"Sam Pryor", "DEFC", "Y", "RU", 12},  {"Peter Quist", "MIDR", "Y", "DR", 11},
    };
    // Every record gets the same date, so only the order of the results decides which of Sam
    // Pryor's two RU entries comes later; false comes back if the atomic write fails.
    QByteArray bytes;
    for (const Result& r : results) {
        HistRec rec;
        rec.Date = QStringLiteral("20260605");
        rec.Player = QString::fromUtf8(r.player);
        rec.Position = QLatin1String(r.position);
        rec.Result = QLatin1String(r.result);
        rec.Skill = QLatin1String(r.skill);
        rec.NewValue = static_cast<Integer>(r.value);
        bytes += encodeHistRec(rec);
    }
    return platform::writeFileAtomic(folder + QStringLiteral("/ASHVHST.TXT"), bytes);
}

}  // namespace demo
