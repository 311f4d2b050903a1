/*
 * Reaches the LastWk form through the registry. On load it runs the shared step, then adds a
 * background label lowered behind its siblings and a team list.
 */
#include "client/reports/LastWk.h"

#include <QComboBox>
#include <QLabel>
#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

LastWk& LastWk::instance() {
    return platform::formInstance<LastWk>();
}

void LastWk::Form_Load() {
    RunFormLoadStep(*this);
    Background = new QLabel(this);
    Background->setObjectName(QStringLiteral("Background"));
    Background->lower();
    TeamList = new QComboBox(this);
    TeamList->setObjectName(QStringLiteral("TeamList"));
}
