#pragma once

#include <QFont>
#include <QString>

class QWidget;

// The weekly report windows keep the layout of the game's screens, given in twips.

// Puts a control at its place in twips (15 to the pixel).
void placeTwips(QWidget* control, int left, int top, int width, int height);
// A window's client area in twips, as its fixed size.
void sizeTwips(QWidget* window, int width, int height);
// A font by family and point size; `bold` as the screens ask.
QFont screenFont(const QString& family, double points, bool bold = false);
