#pragma once

#include <functional>

// The main menu as the screens reach it. The menu opens every screen, so the screens do not
// include it: the menu registers how it is shown when it is made, and every screen's way back
// goes through that.

// Shows the main menu: every screen's way back.
void ShowMainMenu();

// How the main menu is shown, registered by the menu when it is made.
void SetMainMenuShower(std::function<void()> show);
