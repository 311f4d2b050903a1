#include "client/shell/MainMenu.h"

#include <QComboBox>
#include <QLabel>

#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

MainMenu& MainMenu::instance() {
    return platform::formInstance<MainMenu>();
}

void MainMenu::Form_Load() {
    RunFormLoadStep(*this);
    setWindowTitle(ScreenCaption(QStringLiteral("Main Menu")));
    resize(800, 600);
    Background = new QLabel(this);
    Background->setObjectName(QStringLiteral("Background"));
    Background->lower();
    TeamList = new QComboBox(this);
    TeamList->setObjectName(QStringLiteral("TeamList"));
}
