/*
 * The scouting screen. Clicking a club in the left list fills the player list with that club's
 * rows from the week's export. Clicking a player stores the texts of his row, passes them to the
 * shared orders panel and draws his portrait. Each order button builds its selection fresh from
 * the chosen club line and the stored texts. The orders panel redraws whenever the model reports
 * changed orders.
 */
#include "client/squad/forms/Scout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTreeView>

#include "client/files/GameSettings.h"
#include "client/matchorders/KitColours.h"
#include "client/model/ClientModel.h"
#include "client/model/WeeklyRecords.h"
#include "client/orders/ClubSwitching.h"
#include "client/orders/OrderformWriter.h"
#include "client/screens/forms/MainMenuAccess.h"
#include "client/screens/forms/ScreenControls.h"
#include "client/squad/MarketPlayerList.h"
#include "client/squad/forms/OrderLists.h"
#include "client/squad/forms/ScoutHistory.h"
#include "client/squad/forms/SearchResults.h"
#include "platform/Twips.h"
#include "platform/gui/FormRegistry.h"

namespace {

// clang-format off
constexpr ListColumn kColumns[] = {
    {"Name", 1500}, {"Pos", 610}, {"Min Value", 950}, {"Max Value", 950}, {"Age", 500},
    {"Tot Sk", 700}, {"Sign", 500}, {"Pld", 400}, {"Perf", 500}, {"Goals", 620}, {"Loan", 550},
    {"Mgd", 490}};
// clang-format on
// Then the seven portrait codes, the kit and the loaning club, unseen.
constexpr int kHiddenColumns = 9;

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& where) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(where);
    return b;
}

}  // namespace

Scout& Scout::instance() {
    return platform::formInstance<Scout>();
}

void Scout::Form_Load() {
    RunFormLoadStep(*this);
    setWindowTitle(ScreenCaption(QStringLiteral("Scouting")));
    resize(1040, 720);
    Background = AddBackground(*this);
    TeamList = AddClubList(*this);
    lvwScoutTeams = AddClubExportList(*this, "lvwScoutTeams", QRect(8, 42, 220, 620));

    // The player model is parented to the form, so it lives as long as the form does.
    players = new MarketPlayerList(MarketListLayout::Scouting, this);
    lvwScoutPlayers = AddMarketPlayerList(*this, QRect(236, 42, 796, 320), *players);

    orders.create(*this, QPoint(236, 374));
    portrait.create(*this, 912, 374);
    PortLabel = new QLineEdit(this);
    PortLabel->setObjectName(QStringLiteral("PortLabel"));
    PortLabel->setReadOnly(true);
    PortLabel->setGeometry(904, 480, 128, 24);
    // The name box stays hidden until a player's portrait has been drawn.
    PortLabel->hide();

    Command1 = button(this, "Command1", QStringLiteral("Search"), QRect(236, 682, 110, 30));
    btnScoutHist =
        button(this, "btnScoutHist", QStringLiteral("Scout History"), QRect(352, 682, 130, 30));
    Command2 = button(this, "Command2", QStringLiteral("Save Orderform"), QRect(620, 682, 130, 30));
    Command3 = button(this, "Command3", QStringLiteral("Send Orderform"), QRect(756, 682, 130, 30));
    BtnReturnToMain =
        button(this, "BtnReturnToMain", QStringLiteral("Main Menu"), QRect(902, 682, 130, 30));

    // The user's choice only: every selection made by code happens while Filling is set, when the
    // handler returns at once, and adding the first club must not switch to it.
    connect(TeamList, &QComboBox::activated, this, &Scout::TeamList_Click);
    // The clicked index is dropped here; the handler reads `currentIndex` itself.
    connect(lvwScoutTeams, &QListView::clicked, this, [this] { lvwScoutTeams_Click(); });
    connect(lvwScoutPlayers->header(), &QHeaderView::sectionClicked, this,
            &Scout::lvwScoutPlayers_ColumnClick);
    connect(lvwScoutPlayers, &QTreeView::clicked, this, &Scout::lvwScoutPlayers_ItemClick);
    connect(orders.cmdBid, &QPushButton::clicked, this, &Scout::cmdBid_Click);
    connect(orders.cmdLoan, &QPushButton::clicked, this, &Scout::cmdLoan_Click);
    connect(orders.cmdRemoveBid, &QPushButton::clicked, this, &Scout::cmdRemoveBid_Click);
    connect(orders.cmdScout, &QPushButton::clicked, this, &Scout::cmdScout_Click);
    connect(orders.cmdUnScout, &QPushButton::clicked, this, &Scout::cmdUnScout_Click);
    connect(Command1, &QPushButton::clicked, this, &Scout::Command1_Click);
    connect(btnScoutHist, &QPushButton::clicked, this, &Scout::btnScoutHist_Click);
    connect(BtnReturnToMain, &QPushButton::clicked, this, &Scout::BtnReturnToMain_Click);
    connect(Command2, &QPushButton::clicked, this, [] { WriteOrderforms(); });
    connect(Command3, &QPushButton::clicked, this, [this] { SendOrderformsFrom(*this); });

    ClientModel& model = clientModel();
    // The panel is redrawn on every change of orders, and once here so it is current when the form
    // first shows.
    connect(&model, &ClientModel::ordersChanged, this, &Scout::ShowOrders);
    ShowOrders();
    FollowBackground(*this, Background, kScoutBackground);
}

void Scout::ShowOrders() {
    orders.showOrders();
}

void Scout::TeamList_Click(int index) {
    // An index of -1 means no entry, and selections made while Filling is set are the code's own.
    if (state().Filling || index < 0) {
        return;
    }
    SelectClub(index);
}

void Scout::lvwScoutTeams_Click() {
    const QModelIndex line = lvwScoutTeams->currentIndex();
    if (!line.isValid()) {
        return;
    }
    // The portrait and the name belong to a player of the previous club, so they go until the next
    // player click.
    portrait.PortPic->hide();
    PortLabel->hide();
    const int section = line.data(Qt::UserRole).toInt();
    SelectedPlayer.clear();
    // The next header click starts over rather than reversing the sort clicked last.
    PlayerSortColumn = -1;

    lvwScoutPlayers->hide();
    ResetResultList(*lvwScoutPlayers, *players, kColumns, kHiddenColumns, 2);
    std::vector<SearchHit> rows;
    const std::vector<ClubExportRec>& clubs = weeklyData().ClubExports;
    // Sections count from 1 into `ClubExports`. For example, section 3 with 25 players gives the
    // rows (3, 1) to (3, 25). A section outside 1 to size leaves the list empty.
    if (section >= 1 && section <= static_cast<int>(clubs.size())) {
        const int count = weeklyData().clubExport(section).playerCount();
        rows.reserve(static_cast<std::size_t>(count));
        for (int n = 1; n <= count; ++n) {
            rows.push_back({section, n});
        }
    }
    players->showPlayers(std::move(rows));
    // A new club's players always come sorted by position (column 1), in the order chosen last.
    players->sort(1, PlayerSortOrder);
    lvwScoutPlayers->show();
}

void Scout::lvwScoutPlayers_ColumnClick(int column) {
    SortByHeader(*players, column, PlayerSortColumn, PlayerSortOrder);
}

void Scout::lvwScoutPlayers_ItemClick(const QModelIndex& index) {
    const int row = index.row();
    // A row whose player the export no longer holds shows blanks and is no choice.
    const ExportPlayerRec* p = index.isValid() ? players->player(row) : nullptr;
    if (!p) {
        return;
    }
    // Columns 0 to 11 are the visible ones. The hidden columns that follow hold the seven portrait
    // codes at 12 to 18, the kit at 19 and the loaning club at 20, which is read below.
    SelectedPlayer = players->text(row, 0);
    SelectedLoanWeeks = players->text(row, 10);
    SelectedManaged = players->text(row, 11);
    SelectedLoanClub = players->text(row, 20);
    SelectedMinValue = players->text(row, 2);
    SelectedMaxValue = players->text(row, 3);
    SelectedSign = players->text(row, 6);
    orders.playerClicked(selection());
    ShowScoutPic(*p);
}

MarketSelection Scout::selection() const {
    MarketSelection s;
    // The club is the chosen line's display text. `ClubChosen` is false when no club line is
    // chosen.
    const QModelIndex line = ChosenLine(*lvwScoutTeams);
    s.ClubChosen = line.isValid();
    s.Club = line.data().toString();
    s.Player = SelectedPlayer;
    s.MinValue = SelectedMinValue;
    s.MaxValue = SelectedMaxValue;
    s.Sign = SelectedSign;
    s.LoanWeeks = SelectedLoanWeeks;
    s.LoanClub = SelectedLoanClub;
    s.Managed = SelectedManaged;
    return s;
}

void Scout::cmdBid_Click() {
    orders.bid(MarketScreen::Scouting, selection());
}

void Scout::cmdLoan_Click() {
    orders.loan(MarketScreen::Scouting, selection());
}

void Scout::cmdRemoveBid_Click() {
    orders.removeBid();
}

void Scout::cmdScout_Click() {
    orders.scout(MarketScreen::Scouting, selection());
}

void Scout::cmdUnScout_Click() {
    orders.removeScout();
}

void Scout::Command1_Click() {
    SearchResults& search = SearchResults::instance();
    search.PresetFiltersOnce();
    search.show();
    search.raise();
    search.activateWindow();
}

void Scout::btnScoutHist_Click() {
    ScoutHistory& history = ScoutHistory::instance();
    history.show();
    history.raise();
    // The history screen replaces this one, while Search opens alongside it and this screen stays
    // shown.
    hide();
}

void Scout::BtnReturnToMain_Click() {
    ShowMainMenu();
    hide();
}

void Scout::ShowScoutPic(const ExportPlayerRec& item) {
    const auto layers = ScoutPortrait(item);
    if (!layers) {
        return;
    }
    // The kit colours are set from the player's record before KitColour1 is read for the shirt.
    SetKitColours(item.Colours);
    portrait.draw(*layers, state().KitColour1);
    PortLabel->setText(item.Name);
    PortLabel->show();
}
