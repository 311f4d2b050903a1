#pragma once

#include "client/model/ClubRecords.h"

class BackgroundLabel;
class QComboBox;
class QLabel;
class QString;
class QWidget;
struct PrefsRec;

// Controls that many screens carry in the same place, and the way they follow the client model.

// What a screen's "Send Orderform" button does: sends the orderforms and shows how it ended.
void SendOrderformsFrom(QWidget& screen);

// What every window's load step does first: read the game settings again and take the game's
// character set for the files and texts the window shows.
void RunFormLoadStep(QWidget& form);

// Which of the preferences' background rows a screen shows, and its built-in picture.
struct BackgroundPreference {
    Integer PrefsRec::*mode;  // 0 Default, 1 Off, 2 From File
    QString PrefsRec::*file;
    int defaultPicture;  // the picture's place in the main menu's picture list
};
extern const BackgroundPreference kMainMenuBackground;
extern const BackgroundPreference kSquadBackground;
extern const BackgroundPreference kScoutBackground;
extern const BackgroundPreference kFixturesBackground;
extern const BackgroundPreference kPitchBackground;
extern const BackgroundPreference kLastWeekBackground;
extern const BackgroundPreference kNewsBackground;
extern const BackgroundPreference kPreferencesBackground;
extern const BackgroundPreference kAutoTurnBackground;

// The screen's background picture `Background`, behind every other control.
BackgroundLabel* AddBackground(QWidget& screen);
// From now on the background label covers the whole screen as it is resized and shows what
// the preferences choose for the screen. Called at the end of the screen's load step, once the
// screen has its size.
void FollowBackground(QWidget& screen, BackgroundLabel* label, const BackgroundPreference& choice);

// The rows of a club list: the managed clubs, row i = club i, moved to the current club
// whenever it changes; or "All Teams" first and club i at row i + 1, never moved.
enum class ClubListRows { Clubs, AllTeamsFirst };

// The club list `TeamList` in the screen's top left corner, following the managed clubs.
// The screen connects its own handler.
QComboBox* AddClubList(QWidget& screen, ClubListRows rows = ClubListRows::Clubs);
// Makes a club list the screen made itself follow the managed clubs: refilled now and at every
// load of the week, moved to the current club, all while Filling is set.
void FollowClubs(QComboBox* list, ClubListRows rows = ClubListRows::Clubs);
