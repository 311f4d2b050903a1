#pragma once

#include <QStringList>

class QTableWidget;
class QWidget;

// What the match replay window puts on the screen, read as the manager sees it.

// The pop-up on the screen now, or null.
QWidget* shownPopup();

// The texts of a grid's first column, row by row (an empty cell as an empty text).
QStringList gridRows(const QTableWidget* grid);
