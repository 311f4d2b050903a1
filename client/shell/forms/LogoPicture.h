#pragma once

#include <QImage>
#include <QPixmap>

// The client's own logo, drawn rather than loaded: shown on the welcome window and the main
// menu unless the game folder brings its own log.vlm.
// Takes the logo painted ahead for `size` when there is one.
QPixmap BuiltInLogo(const QSize& size);

// Starts painting the logo at `size` on the thread pool, for the next BuiltInLogo of that size.
void PaintBuiltInLogoAhead(const QSize& size);

// The logo painted at `ratio` on the calling thread, any thread.
QImage PaintBuiltInLogo(const QSize& size, qreal ratio);

// Whether the game folder brings its own logo.
bool GameLogoFileExists();

// log.vlm from the program folder, or a null picture when it is missing or unreadable.
QPixmap GameLogoFromFile();
