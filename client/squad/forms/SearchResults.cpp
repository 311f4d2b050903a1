#include "client/squad/forms/SearchResults.h"

#include <QComboBox>
#include <QListWidget>

#include "client/loading/model/ClientModel.h"
#include "client/orders/ClubSwitching.h"
#include "client/orders/GameSettings.h"
#include "client/shell/forms/ScreenControls.h"
#include "client/squad/forms/OrderLists.h"
#include "platform/gui/FormRegistry.h"

SearchResults& SearchResults::instance() {
    return platform::formInstance<SearchResults>();
}

void SearchResults::Form_Load() {
    RunFormLoadStep(*this);
    TeamList = AddClubList(*this);
    lstBidPlayers = new QListWidget(this);
    lstBidPlayers->setObjectName(QStringLiteral("lstBidPlayers"));
    lstBidPlayers->setGeometry(8, 40, 420, 160);
    lstScoutedPlayers = new QListWidget(this);
    lstScoutedPlayers->setObjectName(QStringLiteral("lstScoutedPlayers"));
    lstScoutedPlayers->setGeometry(8, 210, 420, 160);
    // The user's choice only: every selection made by code happens while Filling is set, when the
    // handler returns at once, and adding the first club must not switch to it.
    connect(TeamList, &QComboBox::activated, this, &SearchResults::TeamList_Click);

    connect(&clientModel(), &ClientModel::ordersChanged, this, &SearchResults::ShowOrders);
    ShowOrders();
}

void SearchResults::ShowOrders() {
    AddBidLines();
    AddScoutRequestLines();
}

void SearchResults::AddBidLines() {
    lstBidPlayers->clear();
    if (state().hasCurrentClub()) {
        AppendOrderLines(*lstBidPlayers, BidLines(state().currentClub()));
    }
}

void SearchResults::AddScoutRequestLines() {
    lstScoutedPlayers->clear();
    if (state().hasCurrentClub()) {
        AppendOrderLines(*lstScoutedPlayers, ScoutRequestLines(state().currentClub()));
    }
}

void SearchResults::TeamList_Click(int index) {
    if (state().Filling || index < 0) {
        return;
    }
    SelectClub(index);
}
