/*
 * Names the vidiprinter's variants, says which of them keep tables and gives the watch flag that
 * governs each one. baseCompetition finds a competition's file code and names: leagues 1 to 9 take
 * fixed codes and the game settings' names, cups 10 to 16 come from kCups, and groups 17 to 43
 * come from kGroups with the group number appended. VidiVariantOf builds on it for the League Cup
 * and Elite Cup variants. VidiWatched uses VidiWatchFlag to test a variant against the watch
 * flags.
 */
#include "client/reports/VidiCompetitions.h"

#include <algorithm>

#include "client/files/GameSettings.h"

namespace {

// One cup's fixed names, kept in kCups at its competition number minus 10, so 10 is the World Club
// Cup and 16 the World Cup Finals.
struct Competition {
    const char* code;
    const char* shortName;
    const char* longName;
};

// The competitions after the nine leagues, which take their names from the game settings.
constexpr std::array<Competition, 7> kCups = {{
    {"WCC", "W.C.C   ", "World Club Cup"},
    {"EC", "Ch League", "Champions League"},
    {"ECWC", "E.C.W.C ", "Euro Cup Winners Cup"},
    {"UEFA", "UEFA Cup", "UEFA Cup"},
    {"PC", "Pac. Cup", "Pacific Cup"},
    {"FR", "Friendly", "Friendlies "},
    {"WC", "WorldCup", "World Cup Finals"},
}};

// League file codes, indexed by competition number minus 1: 1 is "Eng" and 9 is "Spa".
constexpr std::array<const char*, 9> kLeagueCodes = {"Eng", "Eng1", "Eng2", "Eng3", "Fra",
                                                     "Ger", "Ita",  "Sco",  "Spa"};

// The numbered groups, 17 to 43: the first competition of each run and its names before the
// group number.
struct GroupRun {
    // first and last are both inclusive; a competition's group number is its distance from first
    // plus one.
    int first;
    int last;
    const char* code;
    const char* shortName;
    const char* longName;
};
constexpr std::array<GroupRun, 6> kGroups = {{
    {17, 24, "CL G", "CL Grp ", "Champions League Group "},
    {25, 26, "AFR G", "WCQ Afr", "World Cup Qual - Africa "},
    {27, 30, "ASCO G", "WCQAsco", "World Cup Qual - ASCO "},
    {31, 38, "EURO G", "WCQ Eur", "World Cup Qual - Euro "},
    {39, 41, "POOR G", "WCQPoor", "World Cup Qual - POOR "},
    {42, 43, "SAM G", "WCQ Sam", "World Cup Qual - S America "},
}};

// A number that lies in no range keeps only its number and empty names. Example: 29 lies in the
// run 27 to 30, so its group is 29 − 27 + 1 = 3, its file code is "ASCO G3" and its long name is
// "World Cup Qual - ASCO 3".
VidiVariant baseCompetition(int competition, const GameSettingsRec& settings) {
    VidiVariant v;
    v.number = competition;
    if (competition >= 1 && competition <= 9) {
        const auto i = static_cast<size_t>(competition - 1);
        v.fileCode = QString::fromLatin1(kLeagueCodes[i]);
        v.shortName = settings.LeagueShortNames[i];
        v.longName = settings.LeagueNames[i];
    } else if (competition >= 10 && competition <= 16) {
        const Competition& c = kCups[static_cast<size_t>(competition - 10)];
        v.fileCode = QString::fromLatin1(c.code);
        v.shortName = QString::fromLatin1(c.shortName);
        v.longName = QString::fromLatin1(c.longName);
    } else {
        for (const GroupRun& run : kGroups) {
            if (competition >= run.first && competition <= run.last) {
                const QString group = QString::number(competition - run.first + 1);
                v.fileCode = QString::fromLatin1(run.code) + group;
                v.shortName = QString::fromLatin1(run.shortName) + group;
                v.longName = QString::fromLatin1(run.longName) + group;
            }
        }
    }
    return v;
}

}  // namespace

VidiVariant VidiVariantOf(int competition, int kind, const GameSettingsRec& settings) {
    VidiVariant v = baseCompetition(competition, settings);
    // Example: competition 3 as its Elite Cup gets 43 × 2 + 3 = 89.
    v.number = kVidiCompCount * kind + competition;
    if (kind == 1) {
        // The cup's short name is built from the file code, not from the base short name.
        v.shortName = v.fileCode + QStringLiteral(" L.C.");
        // The name is trimmed first, since some base names, such as "Friendlies ", end with a
        // blank.
        v.longName = v.longName.trimmed() + QStringLiteral(" League Cup");
        v.fileCode += QStringLiteral("LC");
    } else if (kind == 2) {
        v.shortName = v.fileCode + QStringLiteral(" E.C.");
        // The text before the first blank: a name without one is taken whole.
        const qsizetype blank = v.longName.indexOf(u' ');
        v.longName = (blank < 0 ? v.longName : v.longName.left(blank)).trimmed() +
                     QStringLiteral(" Elite Cup");
        v.fileCode += QStringLiteral("EC");
    }
    // The short name is cut or padded to exactly 10 characters: "CL G1 L.C." fits whole, while
    // "ASCO G1 L.C." becomes "ASCO G1 L.".
    v.shortName = v.shortName.left(10).leftJustified(10, u' ');
    return v;
}

// Numbers above 43, the cup variants, keep no table.
int VidiTableRows(int number) {
    if (number >= 1 && number <= 9) {
        return 20;
    }
    if (number >= 17 && number <= kVidiCompCount) {
        return 4;
    }
    return 0;
}

// Worked cases: 87 gives −1, 50 gives 6 and 90 gives 3. 60 reduces to (59 % 43) + 1 = 17 and gives
// 9. League 5 gives clamp(4) = 4, and numbers below 1 clamp to 0.
int VidiWatchFlag(int number) {
    if (number == 87) {
        return -1;  // the first four leagues together
    }
    if (number >= 44 && number <= 55) {
        return number - 44;
    }
    if (number >= 88 && number <= 98) {
        return number - 87;
    }
    // The other cups have no flag of their own: they follow the competition they belong to.
    if (number > kVidiCompCount) {
        // Maps a League Cup or Elite Cup variant back to its competition, 1 to 43.
        number = (number - 1) % kVidiCompCount + 1;
    }
    if ((number >= 10 && number <= 14) || (number >= 17 && number <= 24)) {
        return 9;
    }
    if (number == 15) {
        return 11;
    }
    if (number == 16 || (number >= 25 && number <= kVidiCompCount)) {
        return 10;
    }
    return std::clamp(number - 1, 0, kVidiWatchFlags - 1);
}

bool VidiWatched(int number, const std::array<Integer, kVidiWatchFlags>& flags) {
    const int flag = VidiWatchFlag(number);
    // Flag −1 counts as watched when any of flags 0 to 3 is set.
    if (flag < 0) {
        return flags[0] != 0 || flags[1] != 0 || flags[2] != 0 || flags[3] != 0;
    }
    return flags[static_cast<size_t>(flag)] != 0;
}
