#pragma once

#include <QPixmap>

// The main menu as the screens reach it. The menu opens every screen, so the screens do not
// include it: what they need of it is declared here and defined beside the menu
// (client/shell/forms/MainMenuAccess.cpp).

// Shows the main menu, creating it first when it does not exist yet: every screen's way back.
void ShowMainMenu();

// Portrait part picture n (from 1 to 105) as the main menu keeps them; a null picture for any
// other n.
QPixmap PortraitPartPicture(int n);
