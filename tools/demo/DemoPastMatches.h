#pragma once

#include <QString>
#include <QStringList>

// Past matches of each managed club of the demo game, in match reports of the statistics week:
// a demo start's refresh stores them, so that the auto turn's "By Best Blend" finds line-ups
// whose players are still in the squads. No club ever brought on a substitute in them.
namespace demo {

// The report files by name and their lines: one file per managed club, several friendlies each.
QStringList demoPastMatchesReport(const QString& clubCode);

// Writes the reports into `folder`/Squadsheets.
bool writeDemoPastMatches(const QString& folder);

}  // namespace demo
