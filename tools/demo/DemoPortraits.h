#pragma once

#include <QString>

#include <array>

// The demo players' portrait part codes and the coaching results the squad screen colours.
namespace demo {

// The eight part codes of player `player` (from 0) of a demo squad sheet, `club` telling the
// squads apart: nose, eyes, head, eyebrows, beard (0 for none), mouth, hair, body.
std::array<int, 8> demoPortraitCodes(int player, int club);

// The seven codes of a player of the club squads file (parts 1, 2, 3, 4, 5, 7 and 8 of a
// squad sheet's eight), blank-separated.
QString demoExportPortraitCodes(int player);

// Writes Ash Vale's coaching history, ASHVHST.TXT, into `folder`: successes, failures and
// potential reached, one cell coloured twice.
bool writeDemoCoachingHistory(const QString& folder);

}  // namespace demo
