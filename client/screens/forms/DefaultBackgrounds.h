#pragma once

#include <QImage>
#include <QPixmap>

// The built-in backgrounds of the screens, by their place in the main menu's picture list:
// 1 the main menu's, 10 the general one, 11 the scouting one. They are drawn here rather than
// shipped as files. Pale on purpose: the screens' captions stand on them in black.
namespace DefaultBackgrounds {
inline constexpr int kMainMenu = 1;
inline constexpr int kGeneral = 10;
inline constexpr int kScouting = 11;
inline constexpr int kWidth = 795;
inline constexpr int kHeight = 670;
}  // namespace DefaultBackgrounds

// The picture at `position`; a null pixmap for a position that holds none.
QPixmap DefaultBackground(int position);

// Starts painting the picture at `position` on the thread pool, for DefaultBackground to take
// when a window first shows it: the window can be built meanwhile.
void PaintDefaultBackgroundAhead(int position);

// The picture at `position` painted anew at `ratio` on the calling thread, any thread; a null
// image for a position that holds none.
QImage PaintDefaultBackground(int position, qreal ratio);
// The same drawn for a screen of `size` logical pixels: sharp at any size, where the picture of
// kWidth x kHeight enlarged would be blurred. Null for an empty size.
QImage PaintDefaultBackground(int position, const QSize& size, qreal ratio);
