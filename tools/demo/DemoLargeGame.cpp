/*
 * Scales the demo game up for benchmarking. It first writes the ordinary demo game, then replaces
 * its squad sheets with copies of the first one, one per managed club. It also writes a generated
 * club squads file and a generated scout history file. Every count comes from LargeGameShape, and
 * every generated value is computed from the club, player or record index, so the same shape
 * always gives the same files.
 */
#include "tools/demo/DemoLargeGame.h"

#include <QFile>

#include "client/files/HistoryFiles.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "tools/demo/DemoGame.h"

namespace demo {
namespace {

QStringList clubSquadsLines(const LargeGameShape& shape) {
    static const char* positions[] = {"AGKP", "DEFL", "DEFC", "DEFR", "MIDL",
                                      "MIDC", "MIDR", "STRL", "STRC", "STRR"};
    QStringList lines;
    // Each exported club gets an "EXPORT FOR" line with its number zero-padded to three digits
    // (club 7 gives "Export Club 007"), then the column header line, then one line per player.
    for (int c = 1; c <= shape.exportedClubs; ++c) {
        lines << QStringLiteral("EXPORT FOR Export Club %1").arg(c, 3, 10, QLatin1Char('0'));
        lines << QStringLiteral(
            "Name                 - Age Pos  TotSk Sign Pld Perf Gls "
            "MinValue MaxValue Portrait Loan LoaningClub Mgd Colours");
        for (int p = 1; p <= shape.playersPerExportedClub; ++p) {
            // Worked case, club 3 and player 7: name "P3 Player7" padded to 20; age 17+10%18=27;
            // position positions[7]="STRC"; TotSk 30+21%40=51; Sign 1+7%5=3; Pld 7; Perf
            // 50+17%40=67; Gls 0; values 107000 and 127000; the last column is "N" because 3%10 is
            // not 0.
            const QString name = QStringLiteral("P%1 Player%2").arg(c).arg(p).leftJustified(20);
            lines << QStringLiteral("%1 - %2 %3 %4 %5 %6 %7 %8 %9 %10 1 2 3 4 5 6 7 0 %11 Red")
                         .arg(name)
                         .arg(17 + (c + p) % 18)
                         .arg(QString::fromLatin1(positions[p % 10]))
                         .arg(30 + (c * p) % 40)
                         .arg(1 + p % 5)
                         .arg(p % 30)
                         .arg(50 + (c + 2 * p) % 40)
                         .arg(p % 7)
                         .arg(100000 + 1000 * p)
                         .arg(120000 + 1000 * p)
                         .arg(c % 10 == 0 ? QStringLiteral("Y") : QStringLiteral("N"));
        }
    }
    return lines;
}

QByteArray scoutFile(int records) {
    QByteArray bytes;
    // The reserve is only a capacity hint based on the record length; the bytes actually appended
    // are whatever encodeScoutRec returns.
    bytes.reserve(records * HistoryFile::kScoutRecordLength);
    for (int i = 0; i < records; ++i) {
        ScoutRec rec;
        // The month cycles from 1 to 12 and the day from 1 to 28, both zero-padded, so every day
        // exists in every month; record 13 gets month 02 and day 14.
        rec.Date = QStringLiteral("2026%1%2")
                       .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                       .arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        rec.Name = QStringLiteral("Scouted Player %1").arg(i);
        rec.Position = QStringLiteral("MIDC");
        rec.Club = QStringLiteral("Export Club %1").arg(i % 200);
        // Every record gets eleven skills, each between 5 and 14, shifted by the record index.
        for (int s = 0; s < 11; ++s) {
            rec.Skills[static_cast<size_t>(s)] = static_cast<Integer>(5 + (i + s) % 10);
        }
        rec.TS = 60;
        rec.Age = static_cast<Integer>(18 + i % 15);
        rec.Sign = static_cast<Integer>(1 + i % 5);
        rec.Value = 150000 + i;
        rec.International = QStringLiteral("N");
        rec.Retiring = QStringLiteral("N");
        rec.Flinging = QStringLiteral("N");
        bytes += encodeScoutRec(rec);
    }
    return bytes;
}

}  // namespace

bool makeLargeDemoGame(const QString& folder, const LargeGameShape& shape) {
    if (!makeDemoGame(folder)) {
        return false;
    }
    const QString sheets = folder + QStringLiteral("/Squadsheets");
    // Only files matching *sq*.txt are taken, and the first of them is the template. An empty list
    // or an unreadable first file fails before anything is deleted.
    const QStringList demoSheets = platform::listFiles(sheets, QStringLiteral("*sq*.txt"));
    if (demoSheets.isEmpty()) {
        return false;
    }
    const auto sheet = platform::readLines(demoSheets.first());
    if (!sheet) {
        return false;
    }
    // The template's lines are already in memory, so every matched demo sheet can be removed; the
    // result of each removal is not checked.
    for (const QString& path : demoSheets) {
        QFile::remove(path);
    }
    bool ok = true;
    // Writing comes before "&& ok", so every file is still attempted after an earlier failure, and
    // ok ends up false if any write failed. With 20 managed clubs the files are C01SQUAD.TXT to
    // C20SQUAD.TXT.
    for (int c = 1; c <= shape.managedClubs; ++c) {
        ok =
            platform::writeLines(
                sheets + QStringLiteral("/C%1SQUAD.TXT").arg(c, 2, 10, QLatin1Char('0')), *sheet) &&
            ok;
    }
    ok = platform::writeLines(folder + QStringLiteral("/Weekly/CLUBSQUA.TXT"),
                              clubSquadsLines(shape)) &&
         ok;
    ok = platform::writeFileAtomic(folder + QStringLiteral("/SCOUT.TXT"),
                                   scoutFile(shape.scoutRecords)) &&
         ok;
    return ok;
}

}  // namespace demo
