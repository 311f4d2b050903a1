/*
 * Builds the main menu's controls in its load step: a background label lowered behind the rest,
 * the club list, and the club-history button wired to BtnHonours_Click.
 */
#include "client/shell/MainMenu.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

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
    BtnHonours = new QPushButton(QStringLiteral("Show Club History"), this);
    BtnHonours->setObjectName(QStringLiteral("BtnHonours"));
    // Placed inside the 800 by 600 size set above: 600 + 180 puts the right edge 20 pixels from
    // the window's right side.
    BtnHonours->setGeometry(600, 540, 180, 32);
    connect(BtnHonours, &QPushButton::clicked, this, &MainMenu::BtnHonours_Click);
}
