#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>

// The portrait part pictures, 96 x 96 with transparent backgrounds, numbered from 1 at list
// position 0: 1 to 102 the parts in the order of the part codes, 103 to 105 three more mouths.
// The body pictures draw the shirt in the placeholder colour the portrait recolours.
QList<QImage> PortraitPartPictures();

// Portrait part picture n (from 1 to 105) as the squad and scouting screens draw it, drawn when
// a portrait is first shown and kept for both screens; a null picture for any other n.
QPixmap PortraitPartPicture(int n);
