#pragma once

#include <QByteArray>
#include <QString>

// The demo game and its statistics history, made once per build (tests/CMakeLists.txt) and
// copied into each case's folder: making them writes a statistics database, squad sheets and
// archives, which takes many times longer than a copy.

// Puts the demo game into `folder` as demo::makeDemoGame(folder) leaves it: every file with the
// same bytes, permissions and modification time, files of the same names replaced, the rest of
// the folder left alone. False when the demo game could not be copied.
bool placeDemoGame(const QString& folder);

// Writes the statistics database of the demo's past seasons to `path`, as
// demo::makeStatsHistoryDatabase(path, demo::StatsHistoryShape()) writes it. False, with what
// went wrong in `error`, when it could not be copied.
bool placeDemoStatsHistory(const QString& path, QString* error);

// Every squad sheet of the game folder `folder` moved from the turn `from` to the turn `to`, as
// the next week's sheets carry the next turn. False when none holds `from`, or one cannot be
// written.
bool moveSquadSheetsTurn(const QString& folder, const QByteArray& from, const QByteArray& to);
