#include "client/squad/forms/Scout.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include "client/fixtures/KitColours.h"
#include "client/loading/model/ClientModel.h"
#include "client/loading/model/WeeklyRecords.h"
#include "client/orders/ClubSwitching.h"
#include "client/orders/GameSettings.h"
#include "client/shell/forms/ScreenControls.h"
#include "client/squad/forms/OrderLists.h"
#include "platform/gui/FormRegistry.h"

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
    portrait.create(*this, 700, 40);
    PortLabel = new QLineEdit(this);
    PortLabel->setObjectName(QStringLiteral("PortLabel"));
    PortLabel->setReadOnly(true);
    PortLabel->setGeometry(700, 144, 160, 24);
    PortLabel->hide();
    // The user's choice only: every selection made by code happens while Filling is set, when the
    // handler returns at once, and adding the first club must not switch to it.
    connect(TeamList, &QComboBox::activated, this, &Scout::TeamList_Click);

    ClientModel& model = clientModel();
    connect(&model, &ClientModel::clubExportsLoaded, this,
            [this] { ShowClubExportList(*lvwScoutTeams); });
    connect(&model, &ClientModel::ordersChanged, this, &Scout::ShowOrders);
    ShowClubExportList(*lvwScoutTeams);
    ShowOrders();
    FollowBackground(*this, Background, kScoutBackground);
}

void Scout::ShowOrders() {
    AddBidLines();
    AddScoutRequestLines();
}

void Scout::AddBidLines() {
    lstBidPlayers->clear();
    if (state().hasCurrentClub()) {
        AppendOrderLines(*lstBidPlayers, BidLines(state().currentClub()));
    }
}

void Scout::AddScoutRequestLines() {
    lstScoutedPlayers->clear();
    if (state().hasCurrentClub()) {
        AppendOrderLines(*lstScoutedPlayers, ScoutRequestLines(state().currentClub()));
    }
}

void Scout::TeamList_Click(int index) {
    if (state().Filling || index < 0) {
        return;
    }
    SelectClub(index);
}

void Scout::ShowScoutPic(const ExportPlayerRec& item) {
    const auto layers = ScoutPortrait(item);
    if (!layers) {
        return;
    }
    SetKitColours(item.Colours);
    portrait.draw(*layers, state().KitColour1);
    PortLabel->setText(item.Name);
    PortLabel->show();
}
