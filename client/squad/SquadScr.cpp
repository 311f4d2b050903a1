/*
 * Gives the squad screen's single form instance and, on load, runs the shared load step, then adds
 * a background label sent below the other controls and the team box.
 */
#include "client/squad/SquadScr.h"

#include <QComboBox>
#include <QLabel>
#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

SquadScr& SquadScr::instance() {
    return platform::formInstance<SquadScr>();
}

void SquadScr::Form_Load() {
    RunFormLoadStep(*this);
    Background = new QLabel(this);
    Background->setObjectName(QStringLiteral("Background"));
    Background->lower();
    TeamList = new QComboBox(this);
    TeamList->setObjectName(QStringLiteral("TeamList"));
}
