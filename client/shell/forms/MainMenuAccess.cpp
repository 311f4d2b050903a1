/*
 * Lets the screens show the main menu and fetch its portrait part pictures by going through the
 * single MainMenu.
 */
#include "client/screens/forms/MainMenuAccess.h"

#include "client/shell/forms/MainMenu.h"

void ShowMainMenu() {
    MainMenu::instance().show();
}

QPixmap PortraitPartPicture(int n) {
    return MainMenu::instance().PortImagePicture(n);
}
