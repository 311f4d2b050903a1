#pragma once

#include <QString>

#include "client/files/GameSettings.h"

// The demo game: a small, consistent game folder written from the game's file formats. It feeds
// the run command, the tests' fixtures and, scaled up, the benchmarks.
namespace demo {

// The settings of the made-up demo game.
GameSettingsRec demoSettings();

// Writes game.ini for `settings` into `folder` as the game master's tool stores it.
bool writeGameIni(const QString& folder, const GameSettingsRec& settings);

// Writes the whole demo game into `folder` (created when missing).
bool makeDemoGame(const QString& folder);

}  // namespace demo
