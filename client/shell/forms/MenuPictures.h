#pragma once

#include <QImage>
#include <QPixmap>

// The main menu's picture list, drawn here rather than shipped as files: 1 the default badge,
// shirt and menu background, 2 the default logo, 3 to 9 and 12 to 16 the button pictures, 10 and
// 11 the other screens' default backgrounds. A null picture for any other number.
QPixmap MenuPicture(int n);

// Starts painting the main menu's pictures on the thread pool (its background, the default logo
// unless the game brings its own, the button pictures), for MenuPicture to take when the menu
// first shows them: the menu can be built and the week loaded meanwhile.
void PaintMenuPicturesAhead();

// Button picture `n` painted anew at `ratio` on the calling thread, any thread; a null image for a
// number that is not a button picture's.
QImage PaintButtonPicture(int n, qreal ratio);

// The size the button pictures are drawn at.
inline constexpr int kMenuButtonPictureSize = 32;
