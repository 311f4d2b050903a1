#pragma once

class QComboBox;
class QLabel;
class QWidget;

// Controls that many screens carry in the same place.

// The screen's background picture `Background`, behind every other control.
QLabel* AddBackground(QWidget& screen);

// The club list `TeamList` in the screen's top left corner; one row per managed club.
QComboBox* AddClubList(QWidget& screen);
