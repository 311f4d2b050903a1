#pragma once

#include <QString>

// The demo game, made once per test program and copied into each case's folder: making it writes
// a statistics database, squad sheets and archives, which takes many times longer than a copy.

// Puts the demo game into `folder` as demo::makeDemoGame(folder) leaves it: every file with the
// same bytes, permissions and modification time, files of the same names replaced, the rest of
// the folder left alone. False when the demo game could not be made or copied.
bool placeDemoGame(const QString& folder);
