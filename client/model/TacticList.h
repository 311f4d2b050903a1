#pragma once

#include <QStringList>

// The game's tactics in the order of their numbers: a fixture's tactic is its position here.
const QStringList& TacticNames();
