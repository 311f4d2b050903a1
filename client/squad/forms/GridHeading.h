#pragma once

#include <functional>

class QHeaderView;

// The grids sort by a press on their heading row, but only on its upper part: a press counts
// when it is at most 210 twips below the grid's top. The heading row is deeper than that.
inline constexpr double kHeadingPressTwips = 210;

// Every left-button press on `header` is handed to `mouseDown` with the column under the pointer
// and the pointer's distance below the heading's top in twips, fractions of a pixel included.
// The header handles the press as before.
void ForwardHeadingPresses(QHeaderView& header,
                           std::function<void(int column, double yTwips)> mouseDown);
