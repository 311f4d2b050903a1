/*
 * Reaches the PlayerAct form through the form registry; its load step runs the common step, then
 * adds the teams list at a fixed place.
 */
#include "client/squad/PlayerAct.h"

#include <QListWidget>
#include "client/orders/GameSettings.h"
#include "platform/FormRegistry.h"

PlayerAct& PlayerAct::instance() {
    return platform::formInstance<PlayerAct>();
}

void PlayerAct::Form_Load() {
    RunFormLoadStep(*this);
    lvwActionTeams = new QListWidget(this);
    lvwActionTeams->setObjectName(QStringLiteral("lvwActionTeams"));
    lvwActionTeams->setGeometry(8, 8, 240, 300);
}
