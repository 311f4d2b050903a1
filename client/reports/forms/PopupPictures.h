#pragma once

#include <QPixmap>

// The pictures of the replay's pop-ups, drawn by the program itself.
namespace PopupPictures {

inline constexpr int kWidth = 240;
inline constexpr int kHeight = 160;

QPixmap Booking();       // the referee's yellow card
QPixmap SendingOff();    // the red card
QPixmap Goal();          // the ball in the net
QPixmap Corner();        // the corner flag and the arc
QPixmap Substitution();  // the fourth official's board
QPixmap Analysis();      // the tactics board
QPixmap Whistle();       // the referee's whistle: half time and full time

}  // namespace PopupPictures
