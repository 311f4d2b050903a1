/*
 * Builds a complete demo game folder. demoSettings fills a settings record with the game's names,
 * currency and nine league names. writeGameIni stores a settings record as game.ini. makeDemoGame
 * creates the folder and then runs the writer for each kind of game file in a fixed order.
 */
#include "tools/demo/DemoGame.h"

#include <QDir>

#include "platform/AtomicFile.h"
#include "tools/demo/DemoArchives.h"
#include "tools/demo/DemoMatchReports.h"
#include "tools/demo/DemoOrderforms.h"
#include "tools/demo/DemoPortraits.h"
#include "tools/demo/DemoProfiles.h"
#include "tools/demo/DemoSquadSheets.h"
#include "tools/demo/DemoStatsWeeks.h"
#include "tools/demo/DemoVidiprinter.h"
#include "tools/demo/DemoWeekly.h"
#include "tools/demo/StatsDatabaseFile.h"

namespace demo {

GameSettingsRec demoSettings() {
    GameSettingsRec s;
    s.GameName = QStringLiteral("Valmora Demo League");
    s.Charset = 0;
    s.CurrencySymbol = QStringLiteral("$");
    s.ShortGameName = QStringLiteral("VDL");
    s.GameMasterEmail = QStringLiteral("gm@valmora.example");
    const char* leagues[9] = {"Premier Division", "First Division",  "Second Division",
                              "Third Division",   "Northern League", "Southern League",
                              "Western League",   "Eastern League",  "Conference"};
    const char* shorts[9] = {"PREM",  "DIV1", "DIV2", "DIV3", "NORTH",
                             "SOUTH", "WEST", "EAST", "CONF"};
    for (int i = 0; i < 9; ++i) {
        // Names are padded with spaces to fixed widths, 30 for league names and 8 for short names,
        // so "CONF" becomes "CONF" followed by four spaces; leftJustified only pads, and every
        // name here fits its width.
        s.LeagueNames[i] = QString::fromLatin1(leagues[i]).leftJustified(30, u' ');
        s.LeagueShortNames[i] = QString::fromLatin1(shorts[i]).leftJustified(8, u' ');
    }
    return s;
}

bool writeGameIni(const QString& folder, const GameSettingsRec& s) {
    // The file's whole content comes from GameIniRecord(s), and the result is the success flag
    // returned by platform::writeFileAtomic.
    return platform::writeFileAtomic(folder + QStringLiteral("/game.ini"), GameIniRecord(s));
}

bool makeDemoGame(const QString& folder) {
    // mkpath also succeeds when the folder already exists; when it fails, nothing is written and
    // the call returns false.
    if (!QDir().mkpath(folder)) {
        return false;
    }
    // One writer per kind of file; each says whether it could write everything. The weekly
    // files come after the squad sheets, whose reports they complete.
    const bool written =
        makeStatsDatabase(folder + QStringLiteral("/main.mdb"), ExistingDatabase::Replace) &&
        writeDemoSquadSheets(folder) && writeDemoMatchReports(folder) &&
        writeDemoStatsWeeks(folder) && writeDemoVidiprinter(folder) && writeDemoWeekly(folder) &&
        writeGameIni(folder, demoSettings()) && writeDemoArchives(folder) &&
        writeDemoOrderforms(folder) && writeDemoProfiles(folder) &&
        writeDemoCoachingHistory(folder) && writeDemoScoutHistory(folder);
    // The && chain stops at the first writer that returns false, so a failure leaves every later
    // file unwritten and the folder only partly filled.
    return written;
}

}  // namespace demo
