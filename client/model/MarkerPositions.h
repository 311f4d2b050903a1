#pragma once

#include <QPoint>

// Where the pitch grid's team-sheet markers stand, kept in the program state so that the files
// read without positions of their own (squad sheets, orderforms without field areas) place the
// players where the manager last saw the markers.

// The left and top, in twips, of the pitch grid's team-sheet marker `PlayerPic(index)` (index 0
// the keeper, 1 to 10 the outfield players, 11 and 12 the substitutes) where it stands now.
// Until the pitch grid has placed its markers (and kept their places in the program state)
// they stand where the design puts them: the outfield players in a 4-4-2, the keeper below the
// grid. The substitutes have no picture: (0, 0).
QPoint PlayerPicPosition(int index);

// Where the picture of marker `index` stands from now on.
void SetPlayerPicPosition(int index, const QPoint& twips);
