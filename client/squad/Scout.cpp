#include "client/squad/Scout.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include "client/loading/model/ProgramState.h"
#include "client/orders/ClubSwitching.h"
#include "client/orders/GameSettings.h"
#include "client/shell/ScreenControls.h"
#include "platform/FormRegistry.h"

Scout& Scout::instance() {
    return platform::formInstance<Scout>();
}

void Scout::Form_Load() {
    RunFormLoadStep(*this);
    Background = AddBackground(*this);
    TeamList = AddClubList(*this);
    lvwScoutTeams = new QListWidget(this);
    lvwScoutTeams->setObjectName(QStringLiteral("lvwScoutTeams"));
    lvwScoutTeams->setGeometry(8, 40, 240, 400);
    lstBidPlayers = new QListWidget(this);
    lstBidPlayers->setObjectName(QStringLiteral("lstBidPlayers"));
    lstBidPlayers->setGeometry(260, 40, 420, 190);
    lstScoutedPlayers = new QListWidget(this);
    lstScoutedPlayers->setObjectName(QStringLiteral("lstScoutedPlayers"));
    lstScoutedPlayers->setGeometry(260, 250, 420, 190);
    // The user's choice only: every selection made by code happens while Filling is set, when the
    // handler returns at once, and adding the first club must not switch to it.
    connect(TeamList, &QComboBox::activated, this, &Scout::TeamList_Click);
}

void Scout::TeamList_Click(int index) {
    if (state().Filling || index < 0) {
        return;
    }
    SelectClub(index);
}
