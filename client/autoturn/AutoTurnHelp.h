#pragma once

#include <QString>

// The help texts of the auto turn screen: what it does, how its selection methods choose, and
// what its administration options take care of.
QString AutoTurnHelpText();
QString AutoTurnSelectionHelpText();
QString AutoTurnAdminHelpText();
