#pragma once

#include <QString>
#include <QStringList>

// The demo game's weekly files: the other clubs' squads and the news files of the folder Weekly,
// and the game master's report on the week in every squad sheet. (The managers' addresses and
// the transfers come with the statistics week, DemoStatsWeeks.)
namespace demo {

QStringList demoClubSquadsLines();
// A managers' address file with every kind of line the address book meets (a club name holding
// " - ", a blank line, one manager of several clubs), for the address book's tests.
QStringList demoEmailsLines();
// One club's report on the week, from the "Orderform processed" line on: every kind of line
// the weekly report scan tells apart.
QStringList demoReportLines();

// Puts the demo report into a squad sheet that has none, before its schedule heading (at the
// end when it has no such heading). A sheet that already holds a report is left as it is.
bool addDemoReport(const QString& sheetPath);

// The scout history file SCOUT.TXT with several weeks of reports, two of them on players of the
// same name.
bool writeDemoScoutHistory(const QString& folder);

// Writes Weekly/CLUBSQUA.TXT and the news files into `folder`, and the report
// into every squad sheet of its Squadsheets folder.
bool writeDemoWeekly(const QString& folder);

// The second week's news: the results of the week's reported matches and what the papers made
// of them.
QStringList demoSecondWeekNewsLines();
// Writes the second week's Weekly/CLUBSQUA.TXT (the other clubs' squads as in the first week)
// and NEWS.TXT into `folder`. Its squad sheets carry their own reports.
bool writeDemoSecondWeekly(const QString& folder);

}  // namespace demo
