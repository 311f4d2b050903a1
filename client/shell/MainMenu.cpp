#include "client/shell/MainMenu.h"

#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

MainMenu& MainMenu::instance() {
    return platform::formInstance<MainMenu>();
}

void MainMenu::Form_Load() {
    RunFormLoadStep(*this);
    setWindowTitle(ScreenCaption(QStringLiteral("Main Menu")));
    resize(800, 600);
}
