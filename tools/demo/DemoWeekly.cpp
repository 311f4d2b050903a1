#include "tools/demo/DemoWeekly.h"

#include <QDir>

#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "tools/demo/DemoPortraits.h"
#include "tools/demo/DemoSquadSheets.h"

namespace demo {

QStringList demoClubSquadsLines() {
    const QString headings = QStringLiteral(
        "Name                 - Age Pos  TotSk Sign Pld Perf Gls MinValue MaxValue "
        "Portrait Loan LoaningClub Mgd Colours");
    return {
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
}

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
    qsizetype at = lines->size();
    for (qsizetype i = 0; i < lines->size(); ++i) {
        if ((*lines)[i].trimmed() == u"SCHEDULED MATCHES FOR NEXT WEEK") {
            at = i;
            break;
        }
    }
    const QStringList report = demoReportLines();
    for (qsizetype k = 0; k < report.size(); ++k) {
        lines->insert(at + k, report[k]);
    }
    return platform::writeLines(sheetPath, *lines);
}

bool writeDemoWeekly(const QString& folder) {
    const QString weekly = folder + QStringLiteral("/Weekly");
    if (!QDir().mkpath(weekly)) {
        return false;
    }
    // EMAILS.TXT and TRANSFER.TXT are the statistics week's (DemoStatsWeeks): one writer per
    // file, so that the managers' addresses and the transfers name the week's clubs.
    bool ok = platform::writeLines(weekly + QStringLiteral("/CLUBSQUA.TXT"), demoClubSquadsLines());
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
    for (const QString& sheet : platform::listFiles(folder + QStringLiteral("/Squadsheets"),
                                                    QStringLiteral("*squ*.txt"))) {
        ok = addDemoReport(sheet) && ok;
    }
    return ok;
}

}  // namespace demo
