/*
 * Writes one week of the game's weekly text files into a Weekly folder under the given folder.
 * These are the coaching results, three skill-news files, one league table per league, transfers,
 * loans, squad-report moves, managers' addresses and, last, the club codes file stamped with the
 * week's date. Club names and codes come from a fixed list of named clubs followed by generated
 * town names. The week's random figures come from a generator seeded only by the week number, and
 * each league row from generators seeded by club, league and week, so the same week and shape
 * always give the same files.
 */
#include "tools/demo/DemoStatsWeeks.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <random>

#include "platform/TextFile.h"
#include "tools/demo/DemoGame.h"
#include "tools/demo/DemoPastMatches.h"
#include "tools/demo/DemoSquadSheets.h"

namespace demo {
namespace {

// A club of the fixed list: its full name and its club code.
struct NamedClub {
    const char* name;
    const char* code;
};

// The hand-made clubs come first: an apostrophe, names of exactly and over 15 characters. Then
// the clubs the demo game's other files name: the managed clubs (Ash Vale in the first league
// table; Kingsmoor Rovers and Oakham Celtic in the second of leagues of 12 clubs, in the first of
// the demo week's full leagues), their opponents in the match reports and fixtures, and the
// clubs of the other clubs' squads and the news.
constexpr std::array<NamedClub, 16> kClubs = {{
    {"Real Club", "RCL"},
    {"Old Town", "OTN"},
    {"St. Mary's", "STM"},
    {"King's Lynn Rovers", "KLR"},
    {"Kingsbridge Athletic", "KBA"},
    {"Ash Vale", "ASHV"},
    {"Harbour City", "HBC"},
    {"Harbour Town", "HBT"},
    {"Northbridge United", "NBU"},
    {"Riverside Athletic", "RVA"},
    {"Eastbrook", "EBK"},
    {"Port Vale Rovers", "PVR"},
    {"Kingsmoor Rovers", "KMR"},
    {"Eastgate Town", "EGT"},
    {"Oakham Celtic", "OKC"},
    {"Fernhill Park", "FHP"},
}};

// Index into kClubs of the club whose manager line gets no e-mail address.
constexpr int kNoAddressClub = 15;  // Fernhill Park

// Generated club names pair a town with a suffix: 12 towns times 8 suffixes give 96 names before a
// number is needed.
constexpr std::array<const char*, 12> kTowns = {"Bramley", "Cotswold", "Dunmore",  "Elmswood",
                                                "Foxley",  "Glenford", "Hartwell", "Ivybridge",
                                                "Jarrow",  "Kestrel",  "Langdon",  "Marston"};
constexpr std::array<const char*, 8> kSuffixes = {"United", "City",      "Rovers", "Athletic",
                                                  "Town",   "Wanderers", "Albion", "Rangers"};
constexpr std::array<const char*, 16> kSurnames = {
    "Smith",  "Okafor",   "Lindqvist",        "Moreau", "Ferreira", "Novak",  "Brennan", "Castillo",
    "Haddad", "Kowalski", "Worthington-Hale", "Yamada", "O'Neill",  "Duarte", "Petrov",  "Achebe"};
// The codes and the names share one order, index 0 to 10, so one index picks the same skill from
// either list.
constexpr std::array<const char*, 11> kSkillCodes = {"PA", "CO", "TA", "RU", "SH", "DR",
                                                     "DE", "OF", "ST", "CR", "FL"};
constexpr std::array<const char*, 11> kSkillNames = {
    "Passing",           "Control",           "Tackling", "Running",  "Shooting", "Dribbling",
    "Defensive heading", "Offensive heading", "Stamina",  "Crossing", "Flair"};
constexpr std::array<const char*, 10> kPositions = {"AGKP", "DEFL", "DEFC", "DEFR", "MIDL",
                                                    "MIDC", "MIDR", "STRL", "STRC", "STRR"};
// League n, counted from 1, is written to entry n - 1.
constexpr std::array<const char*, 9> kTableFiles = {"ENGTABS.TXT",  "ENG1TABS.TXT", "ENG2TABS.TXT",
                                                    "ENG3TABS.TXT", "FRATABS.TXT",  "GERTABS.TXT",
                                                    "ITATABS.TXT",  "SCOTABS.TXT",  "SPATABS.TXT"};

QString text(const char* s) {
    return QString::fromUtf8(s);
}

// The initial and the surname both come from the club and number. For example, club 2 and number 1
// give 'A' + 17 = 'R' and surname 7, "R. Castillo". The names repeat, so they are not unique.
QString playerName(int club, int number) {
    const char initial = static_cast<char>('A' + (club * 7 + number * 3) % 26);
    return QStringLiteral("%1. %2")
        .arg(QChar(initial))
        .arg(text(kSurnames[static_cast<size_t>(club + number * 5) % kSurnames.size()]));
}

// Puts `value` into `line` from column `column` (from 0), widening the line with blanks.
void place(QString& line, int column, const QString& value) {
    // The line is only ever widened, never shortened. For example, an empty line with "Club" at
    // column 5 is padded to 9 characters, and the last four are then replaced.
    if (line.size() < column + value.size()) {
        line = line.leftJustified(column + value.size(), u' ');
    }
    // Characters already in the line at those columns are overwritten.
    line.replace(column, value.size(), value);
}

QString fixed(const QString& value, int width) {
    // The value is padded or cut to exactly `width`, so "Kingsbridge Athletic" at 15 becomes
    // "Kingsbridge Ath".
    return value.leftJustified(width, u' ', true);
}

bool write(const QString& weekly, const QString& name, const QStringList& lines) {
    return platform::writeLines(weekly + u'/' + name, lines);
}

// Columns of the league table files, from 0.
enum TableColumn {
    // Club names are fixed at 20 characters from kName, so they end before kMgd.
    kPos = 0,
    kName = 5,
    kMgd = 26,
    kFrm = 31,
    kPyd = 38,
    kWon = 43,
    kDrawn = 47,
    kLost = 51,
    kFor = 55,
    kAgainst = 59,
    kGd = 64,
    kPts = 69
};

QStringList leagueTable(int league, int week, const QStringList& names, int firstClub, int count) {
    // Builds the rows from the week's figures, then lays them out as a table file.
    return statsLeagueTable(league, week, statsLeagueRows(league, week, names, firstClub, count));
}

// "Y" for a club of the demo's squad sheets, "N" for any other, as the club squads file marks
// the players of managed clubs.
QString managedMark(const QString& club, const QStringList& managed) {
    // The name is trimmed and compared case-insensitively against the demo's managed club names.
    return managed.contains(club.trimmed(), Qt::CaseInsensitive) ? QStringLiteral("Y")
                                                                 : QStringLiteral("N");
}

QString tradeLine(const QString& player, const QString& to, const QString& from, int contract,
                  int fee, int incentive) {
    // The player takes columns 0 to 14, the fixed text 15 to 49, the new club 50 to 64 and the old
    // club 66 to 80. The contract is right-aligned in columns 83 and 84, and the fee and incentive
    // follow from 85. The columns left between are filled with blanks as place widens the line.
    QString line;
    place(line, 0, fixed(player, 15));
    place(line, 15, fixed(QStringLiteral(" age 24  value rating 7"), 35));
    place(line, 50, fixed(to, 15));
    place(line, 66, fixed(from, 15));
    place(line, 83, QStringLiteral("%1").arg(contract, 2));
    place(line, 85, QStringLiteral("%1 + %2").arg(fee).arg(incentive));
    return line;
}

}  // namespace

void LeagueRow::add(int scored, int conceded) {
    ++played;
    goalsFor += scored;
    against += conceded;
    // A draw is counted when the scores are equal.
    if (scored > conceded) {
        ++won;
    } else if (scored == conceded) {
        ++drawn;
    } else {
        ++lost;
    }
}

QList<LeagueRow> statsLeagueRows(int league, int week, const QStringList& names, int firstClub,
                                 int count) {
    QList<LeagueRow> rows;
    // A table shows at most 38 matches, however late the week.
    const int played = std::min(week, 38);
    for (int i = 0; i < count; ++i) {
        const int club = firstClub + i;
        // Each club's strength, 0 to 3, depends only on the club and the league.
        std::mt19937 rng(static_cast<unsigned>(club * 7919 + league));
        const int strength = static_cast<int>(rng() % 4);
        LeagueRow row;
        // `names` must hold at least firstClub + count names.
        row.name = names[club];
        for (int w = 1; w <= played; ++w) {
            // Each week's result depends only on the club, the week and the league, so a row does
            // not depend on the other rows or on earlier calls. No opponent is drawn, so the
            // clubs' results are not paired.
            std::mt19937 match(static_cast<unsigned>(club * 104729 + w * 31 + league));
            const int roll = static_cast<int>(match() % 6) + strength;
            // Goals scored are the roll of 0 to 5 plus strength, halved: strength 3 and a roll of
            // 4 give 7 / 2 = 3. Goals conceded are 0 to 3.
            row.add(roll / 2, static_cast<int>(match() % 4));
        }
        rows.append(row);
    }
    return rows;
}

QStringList statsLeagueTable(int league, int week, QList<LeagueRow> rows) {
    // Ranks by points, then goal difference, with no further tie-break. The stable sort leaves
    // tied rows in their input order.
    std::stable_sort(rows.begin(), rows.end(), [](const LeagueRow& a, const LeagueRow& b) {
        return a.points() != b.points() ? a.points() > b.points()
                                        : a.goalsFor - a.against > b.goalsFor - b.against;
    });
    QString heading;
    place(heading, kPos, QStringLiteral("Pos"));
    place(heading, kName, QStringLiteral("Club"));
    place(heading, kMgd, QStringLiteral("Mgd"));
    place(heading, kFrm, QStringLiteral("Frm"));
    place(heading, kPyd, QStringLiteral("PYD"));
    place(heading, kWon, QStringLiteral("W"));
    place(heading, kDrawn, QStringLiteral("D"));
    place(heading, kLost, QStringLiteral("L"));
    place(heading, kFor, QStringLiteral("GF"));
    place(heading, kAgainst, QStringLiteral("GA"));
    place(heading, kGd, QStringLiteral("GD"));
    place(heading, kPts, QStringLiteral("PTS"));
    // The title names the league, so that the week's news list tells the tables apart.
    const QString leagueName =
        demoSettings().LeagueNames[static_cast<size_t>(std::clamp(league, 1, 9) - 1)].trimmed();
    // The dashes run to three characters past the points column, the width of the points figure.
    QStringList lines = {leagueName + QStringLiteral(" table after week %1").arg(week), QString(),
                         heading, QString(kPts + 3, u'-')};
    const QStringList managed = demoManagedClubNames();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const LeagueRow& e = rows[i];
        QString row;
        // The position is right-aligned in three places and followed by a dot, so the first row
        // reads "  1.".
        place(row, kPos, QStringLiteral("%1.").arg(i + 1, 3));
        // In capitals, as the week's results files name the clubs.
        place(row, kName, fixed(e.name.toUpper(), 20));
        place(row, kMgd, managedMark(e.name, managed));
        // Every row shows the same form.
        place(row, kFrm, QStringLiteral("WDLWW").left(5));
        place(row, kPyd, QStringLiteral("%1").arg(e.played, 2));
        place(row, kWon, QStringLiteral("%1").arg(e.won, 2));
        place(row, kDrawn, QStringLiteral("%1").arg(e.drawn, 2));
        place(row, kLost, QStringLiteral("%1").arg(e.lost, 2));
        place(row, kFor, QStringLiteral("%1").arg(e.goalsFor, 3));
        place(row, kAgainst, QStringLiteral("%1").arg(e.against, 3));
        place(row, kGd, QStringLiteral("%1").arg(e.goalsFor - e.against, 3));
        place(row, kPts, QStringLiteral("%1").arg(e.points(), 3));
        lines.append(row);
    }
    // A legend after the rows, which the readers pass over: the statistics and the vidiprinter
    // take only lines that begin with a position.
    lines.append(QString());
    lines.append(QStringLiteral("Mgd = managed club"));
    return lines;
}

StatsWeekShape heavyStatsWeek() {
    // With these figures the week has 9 * 20 + 420 = 600 clubs.
    StatsWeekShape shape;
    shape.leagues = 9;
    shape.clubsPerLeague = 20;
    shape.otherClubs = 420;
    shape.coachingPerClub = 20;
    shape.newsPerFile = 1000;
    shape.transfers = 500;
    shape.loans = 300;
    shape.moves = 200;
    return shape;
}

QDate statsWeekDate(int week) {
    // Week 3, the demo game's, is the week of the squad sheets' turn (12/06/2026).
    return QDate(2026, 5, 29).addDays(7 * (week - 1));
}

QStringList statsClubNames(int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) {
        // The first 16 clubs take the fixed list's names.
        if (i < static_cast<int>(kClubs.size())) {
            names.append(text(kClubs[static_cast<size_t>(i)].name));
        } else {
            const int n = i - static_cast<int>(kClubs.size());
            const int combos = static_cast<int>(kTowns.size() * kSuffixes.size());
            // After the fixed list, n counts from 0. The town cycles with n and the suffix with n
            // / 12, so index 16 gives "Bramley United" and index 17 "Cotswold United".
            const QString town =
                text(kTowns[static_cast<size_t>(n % static_cast<int>(kTowns.size()))]);
            const QString suffix = text(kSuffixes[static_cast<size_t>(
                (n / static_cast<int>(kTowns.size())) % kSuffixes.size())]);
            // The number stands after the town, so that the 15 characters the transfer and loan
            // files keep of a name tell every club apart, as a game master's names do.
            names.append(n >= combos
                             ? QStringLiteral("%1 %2 %3").arg(town).arg(n / combos + 1).arg(suffix)
                             : town + u' ' + suffix);
        }
    }
    return names;
}

QStringList statsClubCodes(int count) {
    QStringList codes;
    for (int i = 0; i < count; ++i) {
        // The generated codes use the club's index itself, zero-padded to four digits, so index 16
        // gives "C0016".
        codes.append(i < static_cast<int>(kClubs.size())
                         ? text(kClubs[static_cast<size_t>(i)].code)
                         : QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')));
    }
    return codes;
}

bool writeStatsWeek(const QString& folder, int week, const StatsWeekShape& shape) {
    const QString weekly = folder + QStringLiteral("/Weekly");
    // If the folder cannot be made, nothing is written.
    if (!QDir().mkpath(weekly)) {
        return false;
    }
    // There are at most 9 leagues, one for each table file name.
    const int leagues = std::clamp(shape.leagues, 0, 9);
    const int clubCount = leagues * shape.clubsPerLeague + shape.otherClubs;
    const QStringList names = statsClubNames(clubCount);
    const QStringList codes = statsClubCodes(clubCount);
    std::mt19937 rng(static_cast<unsigned>(week * 2654435761u));
    // Every pick below draws from this one generator, so their order fixes every figure in the
    // files.
    auto pick = [&rng](int n) { return n <= 0 ? 0 : static_cast<int>(rng() % unsigned(n)); };

    QStringList clubLines = {QStringLiteral("Club codes for week %1").arg(week), QString()};
    QStringList emailLines = {QStringLiteral("Managers e-mail addresses"),
                              QStringLiteral("==========================")};
    for (int i = 0; i < clubCount; ++i) {
        clubLines.append(names[i] + QStringLiteral(" - ") + codes[i]);
        // One manager runs two clubs; every club has a manager. Fernhill Park's has no e-mail
        // address: the client's address book leaves him out, the statistics keep him.
        const int manager = i == 1 ? 0 : i;
        const QString address = i == kNoAddressClub
                                    ? QStringLiteral("orders by post")
                                    : QStringLiteral("manager%1@valmora.example").arg(manager);
        emailLines.append(
            QStringLiteral("%1 - %2 (Manager %3)").arg(names[i], address).arg(manager));
    }

    QStringList coaching = {QStringLiteral("Coaching results for week %1").arg(week),
                            QString(),
                            QStringLiteral("PA = Passing"),
                            QStringLiteral("DR = Dribbling"),
                            QStringLiteral("Please note that only changed skills are shown"),
                            QStringLiteral("Player name    Club Skill Value")};
    for (int club = 0; club < clubCount; ++club) {
        for (int n = 0; n < shape.coachingPerClub; ++n) {
            // The player number repeats every 22 entries, so more than 22 entries per club repeat
            // names. The skill code turns with club, entry and week, and the value is 5 to 20.
            const int player = (week + n) % 22;
            coaching.append(fixed(playerName(club, player), 15) + names[club] + u' ' +
                            text(kSkillCodes[static_cast<size_t>((club + n + week) % 11)]) + u' ' +
                            QString::number(5 + pick(16)));
        }
    }

    // Each file's title says which changes it lists: the news list shows the files by it.
    struct SkillNews {
        const char* file;
        const char* title;
        const char* verb;
    };
    const std::array<SkillNews, 3> newsFiles = {{
        {"NEWSINC.TXT", "skills improved", "has improved"},
        {"NEWSDEC.TXT", "skills gone down", "has gone down"},
        {"NEWSINT.TXT", "skills trained up", "has been trained up"},
    }};
    // Once a write fails, the && chain skips every later write, and the function returns false.
    bool ok = write(weekly, QStringLiteral("COACHING.TXT"), coaching);
    for (const auto& [file, title, verb] : newsFiles) {
        QStringList news = {QStringLiteral("News - %1 in week %2").arg(text(title)).arg(week),
                            QString()};
        // Player numbers run from 22 to 61 in turn, so each club's news uses up to 40 names. The
        // new value is 3 to 20.
        for (int n = 0; n < shape.newsPerFile; ++n) {
            const int club = pick(clubCount);
            const int skill = pick(11);
            news.append(QStringLiteral("%1 - %2 (%3) %4 by one point in %5, new value is %6.")
                            .arg(names[club], playerName(club, 22 + n % 40),
                                 text(kPositions[static_cast<size_t>(pick(10))]), text(verb),
                                 text(kSkillNames[static_cast<size_t>(skill)]))
                            .arg(3 + pick(18)));
        }
        ok = ok && write(weekly, text(file), news);
    }

    // League L, counted from 0, takes the clubs from L * clubsPerLeague. The clubs of no league
    // come after all the leagues.
    for (int league = 0; league < leagues; ++league) {
        ok = ok && write(weekly, text(kTableFiles[static_cast<size_t>(league)]),
                         leagueTable(league + 1, week, names, league * shape.clubsPerLeague,
                                     shape.clubsPerLeague));
    }

    auto trades = [&](const QString& title, int count, int playerBase) {
        QStringList lines = {title, QString()};
        for (int n = 0; n < count; ++n) {
            const int from = pick(clubCount);
            // Adding 1 to clubCount - 1 to `from`, modulo the club count, gives any club but
            // `from`: with 10 clubs, from 9 and a pick of 0 gives 0. With a single club, both ends
            // are the same club.
            const int to = (from + 1 + pick(clubCount - 1)) % std::max(clubCount, 1);
            // Both club names are cut to the 15 characters that the trade files keep.
            lines.append(tradeLine(playerName(from, playerBase + n), names[to].left(15),
                                   names[from].left(15), 4 + pick(40), 1000 * (10 + pick(900)),
                                   100 * pick(50)));
        }
        return lines;
    };
    // The three lists start their player numbers at 100, 600 and 900.
    ok = ok && write(weekly, QStringLiteral("TRANSFER.TXT"),
                     trades(QStringLiteral("Transfers - players transfered this week"),
                            shape.transfers, 100));
    ok = ok && write(weekly, QStringLiteral("LOANS.TXT"),
                     trades(QStringLiteral("Loan deals organised this week"), shape.loans, 600));
    QStringList moves = {QStringLiteral("Transfers - squad report moves"), QString()};
    for (int n = 0; n < shape.moves; ++n) {
        const int from = pick(clubCount);
        const int to = (from + 1 + pick(clubCount - 1)) % std::max(clubCount, 1);
        moves.append(fixed(playerName(from, 900 + n), 15) + QStringLiteral(" joins ") + names[to] +
                     QStringLiteral(" from ") + names[from] +
                     QStringLiteral(" because he wanted first team football."));
    }
    ok = ok && write(weekly, QStringLiteral("SQUADREP.TXT"), moves);
    ok = ok && write(weekly, QStringLiteral("EMAILS.TXT"), emailLines);

    // The club codes file last: its time of writing is the week's date.
    const QString codesPath = weekly + QStringLiteral("/CODES.TXT");
    ok = ok && write(weekly, QStringLiteral("CODES.TXT"), clubLines);
    QFile codesFile(codesPath);
    // The file is opened before its modification time is set, because setFileTime works on an open
    // file. The time set is half past nine on the week's date.
    ok = ok && codesFile.open(QIODevice::ReadWrite) &&
         codesFile.setFileTime(QDateTime(statsWeekDate(week), QTime(9, 30)),
                               QFileDevice::FileModificationTime);
    return ok;
}

bool writeDemoStatsWeeks(const QString& folder) {
    // Full leagues, as the vidiprinter replays them.
    StatsWeekShape shape;
    shape.clubsPerLeague = 20;
    // The past matches are written only if the week's files were all written.
    return writeStatsWeek(folder, 3, shape) && writeDemoPastMatches(folder);
}

}  // namespace demo
