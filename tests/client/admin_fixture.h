#pragma once

#include <QString>

class QAbstractButton;
class QComboBox;
class QLineEdit;

// The administration screen driven as the manager drives it, on the demo game.

// Puts the demo game into `folder` with Ash Vale's bank balance set to `ashValeBalance` (when
// given), starts the program there and opens the administration screen with the menu's button.
bool startDemoOnAdmin(const QString& folder, long ashValeBalance = -1);

// Ends the program and starts it again in the same folder: the same week.
bool restartProgram();
// The menu's "Weekly Admin" button; true when the screen shows.
bool openAdminFromMenu();

// The manager's click on an option or button.
void clickOn(QAbstractButton* button);

// The manager's choice of the line `text` in a list: the list opened and the line clicked.
// False when the list has no such line.
bool choose(QComboBox* list, const QString& text);

// The manager's typing into an emptied box.
void typeInto(QLineEdit* box, const QString& text);
