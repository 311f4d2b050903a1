#include "client/squad/forms/PlayerAct.h"

#include <QListWidget>
#include "client/loading/model/ClientModel.h"
#include "client/orders/GameSettings.h"
#include "client/shell/forms/ScreenControls.h"
#include "client/squad/forms/OrderLists.h"
#include "platform/gui/FormRegistry.h"

PlayerAct& PlayerAct::instance() {
    return platform::formInstance<PlayerAct>();
}

void PlayerAct::Form_Load() {
    RunFormLoadStep(*this);
    lvwActionTeams = new QListWidget(this);
    lvwActionTeams->setObjectName(QStringLiteral("lvwActionTeams"));
    lvwActionTeams->setGeometry(8, 8, 240, 300);

    connect(&clientModel(), &ClientModel::clubExportsLoaded, this,
            [this] { ShowClubExportList(*lvwActionTeams); });
    ShowClubExportList(*lvwActionTeams);
}
