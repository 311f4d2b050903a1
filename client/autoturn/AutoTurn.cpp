/*
 * Creates the auto turn form's single registered instance and, when it loads, its background
 * label, lowered behind the other controls, and its club list.
 */
#include "client/autoturn/AutoTurn.h"

#include <QComboBox>
#include <QLabel>
#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

AutoTurn& AutoTurn::instance() {
    return platform::formInstance<AutoTurn>();
}

void AutoTurn::Form_Load() {
    RunFormLoadStep(*this);
    Background = new QLabel(this);
    Background->setObjectName(QStringLiteral("Background"));
    Background->lower();
    TeamList = new QComboBox(this);
    TeamList->setObjectName(QStringLiteral("TeamList"));
}
