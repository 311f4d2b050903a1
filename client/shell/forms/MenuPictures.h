#pragma once

#include <QPixmap>

// The main menu's picture list, drawn here rather than shipped as files: 1 the default badge,
// shirt and menu background, 2 the default logo, 3 to 9 and 12 to 16 the button pictures, 10 and
// 11 the other screens' default backgrounds. A null picture for any other number.
QPixmap MenuPicture(int n);

// The size the button pictures are drawn at.
inline constexpr int kMenuButtonPictureSize = 32;
