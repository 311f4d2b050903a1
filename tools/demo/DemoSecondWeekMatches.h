#pragma once

#include <QList>
#include <QString>

#include "tools/demo/DemoMatchReports.h"

// The matches of the demo game's second week: the fixtures of the first week's squad sheets,
// played (Ash Vale three times, Kingsmoor Rovers twice, Oakham Celtic once), and one match of
// two other clubs. Their reports travel in the squad archive, their results in the weekly
// archive's results files, and each managed club's squad sheet tells its own matches again.
namespace demo {

struct DemoPlayedMatch {
    QString reportFile;   // in Squadsheets, one match per file
    QString resultsFile;  // the vidiprinter's results file that lists it ("Eng", "EngLC", "FR")
    DemoMatch match;
};

// In the order the squad sheets tell them.
const QList<DemoPlayedMatch>& demoSecondWeekMatches();

// The matches `club` played (its name as the reports write it, letter case aside), in order.
QList<DemoMatch> demoSecondWeekMatchesOf(const QString& club);

// Writes one report file per match into `folder`/Squadsheets.
bool writeDemoSecondWeekReports(const QString& folder);

}  // namespace demo
