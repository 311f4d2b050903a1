#pragma once

#include <QPixmap>

// The client's own logo, drawn rather than loaded: shown on the welcome window and the main
// menu unless the game folder brings its own log.vlm.
QPixmap BuiltInLogo(const QSize& size);

// log.vlm from the program folder, or a null picture when it is missing or unreadable.
QPixmap GameLogoFromFile();
