/*
 * Builds the demo game's weekly text files and writes them under a game folder. The files are the
 * other clubs' squads export, the news of the first and second weeks and the scout history, and
 * the same week's report is spliced into every squad sheet. writeDemoWeekly creates Weekly, writes
 * CLUBSQUA.TXT and NEWS.TXT, then calls addDemoReport on each sheet found in Squadsheets; it tries
 * every step even after one fails and returns false if any failed. writeDemoSecondWeekly instead
 * stops at the first failing step. The second week's results come from demoSecondWeekMatches, so
 * its news follows whatever that list holds.
 */
#include "tools/demo/DemoWeekly.h"

#include <QDir>

#include <vector>

#include "client/files/HistoryFiles.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "tools/demo/DemoPortraits.h"
#include "tools/demo/DemoSecondWeekMatches.h"
#include "tools/demo/DemoSquadSheets.h"

namespace demo {
namespace {

// One player row of the market export; every text field is pasted into the line as it stands
// between single blanks, so each must already be in the export's column format.
struct MarketPlayer {
    const char* name;
    // "#NULL#" in a value column gives the unknown values that the market's value filters must
    // cope with.
    const char* values;  // age, position, total skill, sign, played, performance, goals,
                         // minimum and maximum value
    const char* loan;    // weeks, then the loaning club
    // "Y" or "N"; within each club here all players carry the same answer.
    const char* managed;
    const char* kit;
};

// The transfer market's clubs: every position, each filter's bounds (ages 16 to 36, total
// skills 65 to 99, values on both sides of each million bound, unknown values), loanees, a
// managed club, unmanaged players on both sides of a performance plus total skill of 120, a
// club name holding " - " and a player name holding " (". Kits from the kit table.
QStringList demoMarketLines(const QString& headings) {
    // A club's name followed by its players in export order; each club becomes one EXPORT FOR
    // block.
    struct Club {
        const char* name;
        std::vector<MarketPlayer> players;
    };
    const Club clubs[] = {
        {"Castle - Dene Wanderers",
         {{"H Adeyemi", "18 AGKP 62 2 8 58 0 800000 950000", "0", "N", "All Sky Blue"},
          {"Jon (Jnr) Barr", "23 DEFR 70 3 16 66 1 1000000 1200000", "0", "N", "All Sky Blue"},
          {"K Osei", "17 DEFL 40 4 3 50 0 #NULL# #NULL#", "0", "N", "All Sky Blue"},
          {"L Petrov", "20 MIDL 66 5 18 61 2 3000000 3400000", "0", "N", "All Sky Blue"},
          {"M Duarte", "29 MIDR 76 3 20 72 5 5000000 5600000", "0", "N", "All Sky Blue"},
          {"N Sato", "30 STRR 77 1 19 69 11 7000000 7800000", "0", "N", "All Sky Blue"},
          {"O Brandt", "34 STRC 87 4 21 74 14 7500000 7900000", "0", "N", "All Sky Blue"}}},
        {"Kingsmoor Rovers",
         {{"P Quinn", "35 DEFC 88 3 22 80 1 8000000 9000000", "0", "Y", "All Claret"},
          {"Q Ruiz", "26 MIDC 98 5 24 85 6 9500000 10500000", "0", "Y", "All Claret"},
          {"R Sol", "16 STRL 99 3 4 60 2 2000000 2400000", "4 Harbour City", "Y", "All Claret"}}},
        {"Port Vale Rovers",
         {{"S Tamm", "19 AGKP 50 0 5 29 0 400000 480000", "0", "N", "Amber and Black"},
          {"T Ueda", "24 DEFC 65 2 11 30 0 600000 700000", "12 Castle - Dene Wanderers", "N",
           "Amber and Black"},
          {"U Vidal", "36 MIDL 72 1 9 55 1 #NULL# 500000", "0", "N", "Amber and Black"},
          {"V Wolde", "22 STRR 80 3 14 70 8 1500000 1700000", "0", "N", "Amber and Black"},
          {"W Anderson", "27 MIDR 74 4 17 64 3 2500000 2900000", "0", "N", "Amber and Black"}}},
    };
    QStringList lines;
    // Codes 0 to 6 go to the hand-written clubs in demoClubSquadsLines, so the market continues
    // from 7 and every player of the export gets a different index: the first player here gets 7,
    // the last of the fifteen gets 21.
    int portrait = 7;
    for (const Club& club : clubs) {
        // Each block opens with the EXPORT FOR line and the same headings line as the hand-written
        // blocks.
        lines << QStringLiteral("EXPORT FOR ") + QString::fromUtf8(club.name) << headings;
        for (const MarketPlayer& p : club.players) {
            // leftJustified(20) pads the name to 20 characters so " - " lines up with the
            // headings' dash; a longer name is not cut and pushes the rest of the line right.
            lines << QString::fromUtf8(p.name).leftJustified(20) + QStringLiteral(" - ") +
                         QLatin1String(p.values) + u' ' + demoExportPortraitCodes(portrait++) +
                         u' ' + QLatin1String(p.loan) + u' ' + QLatin1String(p.managed) + u' ' +
                         QLatin1String(p.kit);
        }
    }
    return lines;
}

}  // namespace

// The hand-written blocks vary the layout on purpose: a line with leading blanks, extra blanks
// between columns, a name padded one character further, a player line ending without colours and a
// club name with a leading blank.
QStringList demoClubSquadsLines() {
    const QString headings = QStringLiteral(
        "Name                 - Age Pos  TotSk Sign Pld Perf Gls MinValue MaxValue "
        "Portrait Loan LoaningClub Mgd Colours");
    QStringList lines{
        QStringLiteral("EXPORT FOR Northbridge United"),
        headings,
        QStringLiteral("  A Keeper             - 24 AGKP 45 3 12 65 0 250000 300000 ") +
            demoExportPortraitCodes(0) + QStringLiteral(" 0 N Red and White"),
        QStringLiteral("B Stone              - 29 DEFC 52 4 14 71 1 #NULL# #NULL# ") +
            demoExportPortraitCodes(1) + QStringLiteral(" 0 N Red and White"),
        QStringLiteral("C Rivers             - 19 STRL 38 2 6 58 4 120000 150000 ") +
            demoExportPortraitCodes(2) + QStringLiteral(" 2 Port Vale Rovers Y Red and White"),
        // Two blanks after the keyword: the club's name starts with a blank.
        QStringLiteral("EXPORT FOR  Riverside Athletic"),
        headings,
        QStringLiteral("D Marsh              -   31   MIDC  60 5 15 80 2 400000 "
                       "450000 ") +
            demoExportPortraitCodes(3) + QStringLiteral(" 0 Y Blue"),
        QStringLiteral("E Fenwick            - 22 MIDR 41 1 9 62 0 90000 110000 ") +
            demoExportPortraitCodes(4) + QStringLiteral(" 1 Harbour City N"),
        QStringLiteral("EXPORT FOR Harbour City"),
        headings,
        QStringLiteral("F Okoro               - 27 DEFL 49 3 13 70 0 300000 350000 ") +
            demoExportPortraitCodes(5) + QStringLiteral(" 0 N Green Black Hoops"),
        QStringLiteral("G Lindqvist           - 33 STRC 55 4 15 77 9 350000 400000 ") +
            demoExportPortraitCodes(6) + QStringLiteral(" 0 N Green Black Hoops"),
    };
    // The market blocks follow, sharing the headings string so every block has the same heading
    // row.
    return lines + demoMarketLines(headings);
}

// A title line and a column heading come first; the blank line splits the list, with one more club
// after it, and one manager's name appears under two different addresses.
QStringList demoEmailsLines() {
    return {
        QStringLiteral("Valmora Demo League - managers' addresses"),
        QStringLiteral("Club - e-mail (manager)"),
        QStringLiteral("Northbridge United - ann.hale@valmora.example (Ann Hale)"),
        QStringLiteral("Riverside Athletic - bo.strand@valmora.example (Bo Strand)"),
        QStringLiteral("Harbour City - ann.hale@second.example (Ann Hale)"),
        QStringLiteral("Castle - Dene Wanderers - cd.wanderers@valmora.example (Cy Dene)"),
        QStringLiteral("Port Vale Rovers - maximilian.fitzgerald-worthington@longdomain."
                       "valmora.example (Maximilian Fitzgerald-Worthington)"),
        QStringLiteral(""),
        QStringLiteral("Eastgate Town - east@valmora.example (Ann Hale)"),
    };
}

// The lines are meant to cover the scan's cases rather than form a real week: a blank line and one
// of blanks only sit in the middle, and the two man-of-the-match lines are split by an unrelated
// line.
QStringList demoReportLines() {
    return {
        QStringLiteral("Orderform processed for the week of 12/06/2026"),
        QStringLiteral("Attempt to coach J Carter (DEFC) in PA failed"),
        QStringLiteral("Attempt to coach M Okafor (MIDL) in CO failed, potential reached"),
        QStringLiteral("T Brennan (STRC) increases his SH to 8"),
        QStringLiteral("P Lindqvist was treated with 3 physio points"),
        QStringLiteral("D Moreau will be unable to play for 2 weeks"),
        QStringLiteral("K Tanaka (MIDR) Harbour City was scouted this week by Riverside "
                       "Athletic"),
        QStringLiteral("S Varga (DEFL) Riverside Athletic was scouted and reported as follows"),
        QStringLiteral("Age 24  TS 045  ELEVEN MAIN SKILLS : 7 6 8 5 4 3 6 2 5 7 4"),
        QStringLiteral("POTENTIAL 72 PERF 65 GLS 3 TL FIGURE 4 SIGNING FIGURE 3 VALUE 1500000 "
                       "International? Y Retiring? N Flinging? N"),
        QStringLiteral("Your team's blend figure is now 64"),
        QStringLiteral("R Silva is UNHAPPY with his place in the team"),
        QStringLiteral("Northbridge United versus Harbour City: the crowd was unhappy"),
        QStringLiteral("Northbridge United versus Harbour City 2 - 1"),
        QStringLiteral("The club paid 12000 in wages"),
        QStringLiteral("Bonus money of 5000 was paid to the squad"),
        QStringLiteral("J Carter was BOOKED"),
        QStringLiteral(""),
        QStringLiteral("      "),
        QStringLiteral("Home shots On/Off 6/2   Away shots On/Off 4/3"),
        QStringLiteral("Possession 55 - 45"),
        QStringLiteral("MAN OF THE MATCH (home): T Brennan"),
        QStringLiteral("Attendance figures were good"),
        QStringLiteral("MAN OF THE MATCH (away): G Lindqvist"),
        QStringLiteral("Referee: L Brandt"),
        QStringLiteral("Weather: dry"),
        QStringLiteral("Pitch: good"),
        QStringLiteral("Crowd trouble: none"),
        QStringLiteral("Gate receipts were 45000"),
    };
}

// Returns false only when the sheet cannot be read or written back. Because any line containing
// "Orderform processed" counts as an existing report, a second run over the same sheets leaves
// them alone instead of adding the report twice.
bool addDemoReport(const QString& sheetPath) {
    auto lines = platform::readLines(sheetPath);
    if (!lines) {
        return false;
    }
    for (const QString& line : *lines) {
        if (line.contains(QLatin1String("Orderform processed"))) {
            return true;
        }
    }
    // Without a schedule heading the report goes to the end of the sheet.
    qsizetype at = lines->size();
    for (qsizetype i = 0; i < lines->size(); ++i) {
        // The comparison ignores surrounding blanks, and the first such heading wins.
        if ((*lines)[i].trimmed() == u"SCHEDULED MATCHES FOR NEXT WEEK") {
            at = i;
            break;
        }
    }
    const QStringList report = demoReportLines();
    // Inserting at at + k keeps the report's order and pushes the heading down behind it: with the
    // heading at index 10, the 29 report lines take indices 10 to 38 and the heading moves to 39.
    for (qsizetype k = 0; k < report.size(); ++k) {
        lines->insert(at + k, report[k]);
    }
    // The whole sheet is written back, including the untouched lines.
    return platform::writeLines(sheetPath, *lines);
}

// Any failed write makes the result false, but later files are still attempted.
bool writeDemoWeekly(const QString& folder) {
    const QString weekly = folder + QStringLiteral("/Weekly");
    if (!QDir().mkpath(weekly)) {
        return false;
    }
    // EMAILS.TXT and TRANSFER.TXT are the statistics week's (DemoStatsWeeks): one writer per
    // file, so that the managers' addresses and the transfers name the week's clubs.
    bool ok = platform::writeLines(weekly + QStringLiteral("/CLUBSQUA.TXT"), demoClubSquadsLines());
    // The write is evaluated before "&& ok", so it runs even when CLUBSQUA.TXT failed.
    ok = platform::writeLines(weekly + QStringLiteral("/NEWS.TXT"),
                              {QStringLiteral("Valmora Weekly News"), QString(),
                               QStringLiteral("Northbridge United top the Premier Division."),
                               QStringLiteral("Harbour City stay second after a 2 - 1 defeat at "
                                              "Northbridge."),
                               QString(), QStringLiteral("TRANSFER WINDOW"),
                               QStringLiteral("Riverside Athletic have listed three players and "
                                              "expect offers before the deadline."),
                               QStringLiteral("Ash Vale turned down a bid for their keeper."),
                               QString(), QStringLiteral("CUP DRAW"),
                               QStringLiteral("The League Cup quarter finals are played next "
                                              "week; ties are drawn on Friday.")}) &&
         ok;
    // Every matching sheet is passed on; addDemoReport itself skips those that already hold a
    // report.
    for (const QString& sheet : platform::listFiles(folder + QStringLiteral("/Squadsheets"),
                                                    QStringLiteral("*squ*.txt"))) {
        // As above, the call comes first so one failing sheet does not stop the rest.
        ok = addDemoReport(sheet) && ok;
    }
    return ok;
}

// One result line per match of demoSecondWeekMatches, in that list's order, followed by fixed
// stories.
QStringList demoSecondWeekNewsLines() {
    QStringList lines = {QStringLiteral("Valmora Weekly News"), QString(),
                         QStringLiteral("RESULTS OF THE WEEK")};
    for (const DemoPlayedMatch& played : demoSecondWeekMatches()) {
        const DemoMatch& m = played.match;
        // The chained arg calls fill %1, %2 and %3 one at a time. The final three-argument call
        // then fills the three lowest markers left, %4 to %6, in a single pass, so a marker-like
        // text inside the away name is not filled again.
        lines << QStringLiteral("%1 %2 - %3 %4, %5 at %6")
                     .arg(m.home.team.name)
                     .arg(m.homeScore())
                     .arg(m.awayScore())
                     .arg(m.away.team.name, m.competition, m.ground);
    }
    // The stories are fixed text and do not depend on the match list.
    lines << QString() << QStringLiteral("CHARITY SHIELD")
          << QStringLiteral(
                 "Ash Vale took the shield on penalties after a 1 - 1 draw with "
                 "Eastbrook.")
          << QString() << QStringLiteral("LEAGUE CUP")
          << QStringLiteral(
                 "Colm Deasy came off the bench to win the quarter final at Harbour "
                 "Park for Ash Vale.")
          << QString() << QStringLiteral("TRANSFER WINDOW")
          << QStringLiteral("Port Vale Rovers' striker V Wolde was watched by Ash Vale's scout.");
    return lines;
}

// Unlike writeDemoWeekly, && stops at the first failure, so NEWS.TXT is not written when
// CLUBSQUA.TXT fails.
bool writeDemoSecondWeekly(const QString& folder) {
    const QString weekly = folder + QStringLiteral("/Weekly");
    return QDir().mkpath(weekly) &&
           platform::writeLines(weekly + QStringLiteral("/CLUBSQUA.TXT"), demoClubSquadsLines()) &&
           platform::writeLines(weekly + QStringLiteral("/NEWS.TXT"), demoSecondWeekNewsLines());
}

// Each table row becomes one ScoutRec, is encoded with encodeScoutRec and is appended to one
// buffer in table order. The buffer then goes to SCOUT.TXT through writeFileAtomic in a single
// call.
bool writeDemoScoutHistory(const QString& folder) {
    struct Report {
        const char* date;
        const char* name;  // empty for a report removed from the history
        const char* position;
        const char* club;
        std::array<Integer, 11> skills;
        Integer ts, tl, goals, age, potential, perf, sign;
        double value;
        const char* answers;  // international, retiring, flinging
    };
    // Three weeks of reports, oldest first, on players of the club squads export. Two players
    // share the name G Lindqvist, a young keeper and Harbour City's striker; one report has
    // been removed from the history.
    // clang-format off
    const Report reports[] = {
        {"20260522", "M Duarte", "MIDR", "Castle - Dene Wanderers",
         {8, 8, 5, 7, 7, 8, 4, 5, 8, 7, 9}, 76, 3, 5, 29, 78, 72, 3, 5200000, "NNN"},
        {"20260522", "G Lindqvist", "AGKP", "Kingsmoor Rovers",
         {5, 4, 3, 6, 2, 3, 5, 3, 6, 7, 8}, 52, 1, 0, 19, 81, 60, 2, 650000, "NNN"},
        {"20260529", "V Wolde", "STRR", "Port Vale Rovers",
         {7, 8, 4, 9, 9, 8, 3, 8, 8, 7, 9}, 80, 3, 8, 22, 86, 70, 3, 1600000, "YNN"},
        {"20260529", "", "MIDC", "Kingsmoor Rovers",
         {9, 9, 6, 8, 7, 9, 5, 6, 9, 8, 9}, 85, 2, 6, 26, 90, 85, 5, 9800000, "YNY"},
        {"20260605", "G Lindqvist", "STRC", "Harbour City",
         {6, 5, 7, 6, 9, 7, 4, 8, 6, 8, 5}, 71, 4, 9, 33, 74, 77, 4, 375000, "NYN"},
        {"20260605", "D Marsh", "MIDC", "Riverside Athletic",
         {6, 6, 5, 5, 5, 6, 4, 5, 6, 6, 6}, 60, 2, 2, 31, 66, 80, 5, 425000, "NNN"},
    };
    // clang-format on
    QByteArray file;
    // Table order is kept, so the file lists the reports oldest first.
    for (const Report& r : reports) {
        ScoutRec rec;
        rec.Date = QLatin1String(r.date);
        // An empty name stays an empty string; that is how the removed report appears in the file.
        rec.Name = QLatin1String(r.name);
        rec.Position = QLatin1String(r.position);
        rec.Club = QLatin1String(r.club);
        rec.Skills = r.skills;
        rec.TS = r.ts;
        rec.TL = r.tl;
        rec.Goals = r.goals;
        rec.Age = r.age;
        rec.Potential = r.potential;
        rec.Perf = r.perf;
        rec.Sign = r.sign;
        rec.Value = r.value;
        // answers holds three Y/N characters in the order international, retiring, flinging, and
        // each fills one field.
        rec.International = QChar::fromLatin1(r.answers[0]);
        rec.Retiring = QChar::fromLatin1(r.answers[1]);
        rec.Flinging = QChar::fromLatin1(r.answers[2]);
        file += encodeScoutRec(rec);
    }
    return platform::writeFileAtomic(folder + QStringLiteral("/SCOUT.TXT"), file);
}

}  // namespace demo
