/*
 * Creates the two shared controls bare: a lowered background label, and the club list at a fixed
 * top-left place, with nothing tied to the model.
 */
#include "client/shell/ScreenControls.h"

#include <QComboBox>
#include <QLabel>

QLabel* AddBackground(QWidget& screen) {
    auto* background = new QLabel(&screen);
    background->setObjectName(QStringLiteral("Background"));
    background->lower();
    return background;
}

QComboBox* AddClubList(QWidget& screen) {
    auto* list = new QComboBox(&screen);
    list->setObjectName(QStringLiteral("TeamList"));
    list->setGeometry(8, 8, 260, 26);
    return list;
}
