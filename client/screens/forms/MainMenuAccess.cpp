/*
 * Keeps the shower registered by the main menu in a function-local static; ShowMainMenu does
 * nothing until SetMainMenuShower has run.
 */
#include "client/screens/forms/MainMenuAccess.h"

namespace {

std::function<void()>& mainMenuShower() {
    static std::function<void()> show;
    return show;
}

}  // namespace

void ShowMainMenu() {
    if (mainMenuShower()) {
        mainMenuShower()();
    }
}

void SetMainMenuShower(std::function<void()> show) {
    mainMenuShower() = std::move(show);
}
