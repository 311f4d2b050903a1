/*
 * Builds the detailed player search window: a club list, a name box, seven filter lists, a result
 * list and the market order buttons shared with the other market screens. btnSearch_Click copies
 * every filter's text into a SearchFilters and runs SearchPlayers over the week's club exports,
 * using the current club's balance. It then fills the MarketPlayerList and sorts it by its first
 * column. A click on a result row copies that row's shown cells into the Selected fields, and
 * selection() packs them for the bid, loan and scout orders. Those buttons stay disabled until
 * such a click, and the order lists are redrawn whenever the client model reports changed orders.
 */
#include "client/squad/forms/SearchResults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include "client/files/GameSettings.h"
#include "client/model/ClientModel.h"
#include "client/model/WeeklyRecords.h"
#include "client/orders/ClubSwitching.h"
#include "client/screens/forms/ScreenControls.h"
#include "client/squad/MarketPlayerList.h"
#include "client/squad/PlayerSearch.h"
#include "platform/Twips.h"
#include "platform/gui/FormRegistry.h"

namespace {

// Handed to the result list with every search; a click on a row with no player behind it is
// ignored by lvwScoutPlayers_ItemClick.
const QString kNoResults = QStringLiteral("No Results");

// clang-format off
constexpr ListColumn kColumns[] = {
    {"Team", 2000}, {"Name", 1450}, {"Pos", 610}, {"Min Value", 950}, {"Max Value", 950},
    {"Age", 600}, {"Total Skill", 900}, {"Signing", 700}, {"Pld", 480}, {"Perf", 570},
    {"Goals", 620}, {"Loan", 550}, {"Mgd", 490}};
// clang-format on
// Then the seven portrait codes, the kit and the loaning club, unseen.
constexpr int kHiddenColumns = 9;

QLabel* label(QWidget* parent, const QString& text, const QRect& where) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(where);
    return l;
}

// A filter list and its caption above it; nothing is chosen until the scouting screen's first
// "Search" presets it.
QComboBox* filter(QWidget* parent, const char* name, const QString& caption,
                  const QStringList& items, const QRect& where) {
    label(parent, caption, QRect(where.x(), where.y() - 20, where.width(), 18));
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->addItems(items);
    // Left blank on purpose: PresetFiltersOnce uses an empty position text as its sign that the
    // filters still need their first choices.
    combo->setCurrentIndex(-1);
    combo->setGeometry(where);
    return combo;
}

QStringList items(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts) {
        list << QString::fromLatin1(t);
    }
    return list;
}

}  // namespace

SearchResults& SearchResults::instance() {
    return platform::formInstance<SearchResults>();
}

void SearchResults::Form_Load() {
    // The shared load step runs before any control is built.
    RunFormLoadStep(*this);
    setWindowTitle(QStringLiteral(" Detailed player search"));
    resize(1040, 790);
    TeamList = AddClubList(*this);

    label(this, QStringLiteral("Player Search"), QRect(8, 46, 100, 18));
    txtPlayerSearch = new QLineEdit(this);
    txtPlayerSearch->setObjectName(QStringLiteral("txtPlayerSearch"));
    txtPlayerSearch->setGeometry(110, 42, 220, 26);
    label(this, QStringLiteral("Player search ignores all other criteria"),
          QRect(340, 46, 320, 18));

    ComboPos = filter(
        this, "ComboPos", QStringLiteral("Position"),
        items({"Any Player", "Goalkeeper", "Any Defender", "Central Defender",
               "Left sided Defender", "Right sided Defender", "Any Midfielder",
               "Central Midfielder", "Left sided Midfielder", "Right sided Midfielder",
               "Any Striker", "Central Striker", "Left sided Striker", "Right sided Striker"}),
        QRect(8, 100, 190, 26));
    ComboAge = filter(
        this, "ComboAge", QStringLiteral("Age"),
        items({"Any", "Youth Players", "Younger than 20", "20 to 29", "30 to 34", "35 and older"}),
        QRect(206, 100, 140, 26));
    ComboSkill =
        filter(this, "ComboSkill", QStringLiteral("Total Skill"),
               items({"Any", "Less than 66", "66 to 76", "77 to 87", "88 to 98", "99 and above"}),
               QRect(354, 100, 120, 26));
    ComboValue = filter(
        this, "ComboValue", QStringLiteral("Value"),
        items({"Any", "Within my bank balance", "Less than 1 million", "1 million to 3 million",
               "3 million to 5 million", "5 million to 7 million", "8 million and above"}),
        QRect(482, 100, 190, 26));
    ComboPerf =
        filter(this, "ComboPerf", QStringLiteral("Minimum Perf."),
               items({"Any", "10", "20", "30", "40", "50", "60"}), QRect(680, 100, 100, 26));
    ComboSign = filter(this, "ComboSign", QStringLiteral("Minimum Sign"),
                       items({"0", "1", "2", "3", "4", "5"}), QRect(788, 100, 100, 26));
    ComboMgd = filter(this, "ComboMgd", QStringLiteral("Include Mgd"), items({"Yes", "No"}),
                      QRect(896, 100, 90, 26));

    btnSearch = new QPushButton(QStringLiteral("Start Search"), this);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    btnSearch->setGeometry(8, 136, 130, 28);
    txtReading = new QLineEdit(QStringLiteral("Please wait...."), this);
    txtReading->setObjectName(QStringLiteral("txtReading"));
    txtReading->setReadOnly(true);
    txtReading->setGeometry(146, 137, 160, 26);
    // Shown only while a search runs.
    txtReading->hide();

    players = new MarketPlayerList(MarketListLayout::Search, this);
    lvwScoutPlayers = AddMarketPlayerList(*this, QRect(8, 172, 1024, 300), *players);

    orders.create(*this, QPoint(8, 482));
    BtnReturnToMain = new QPushButton(QStringLiteral("Return to Scout"), this);
    BtnReturnToMain->setObjectName(QStringLiteral("BtnReturnToMain"));
    BtnReturnToMain->setGeometry(882, 748, 150, 30);
    // Bid, loan, scout and the aggression check box wait for a row to be clicked, since they act
    // on the selected player.
    enableRowActions(false);

    // The user's choice only: every selection made by code happens while Filling is set, when the
    // handler returns at once, and adding the first club must not switch to it.
    connect(TeamList, &QComboBox::activated, this, &SearchResults::TeamList_Click);
    connect(btnSearch, &QPushButton::clicked, this, &SearchResults::btnSearch_Click);
    connect(lvwScoutPlayers->header(), &QHeaderView::sectionClicked, this,
            &SearchResults::lvwScoutPlayers_ColumnClick);
    connect(lvwScoutPlayers, &QTreeView::clicked, this, &SearchResults::lvwScoutPlayers_ItemClick);
    connect(BtnReturnToMain, &QPushButton::clicked, this, &SearchResults::BtnReturnToMain_Click);
    connect(orders.cmdBid, &QPushButton::clicked, this,
            [this] { orders.bid(MarketScreen::Search, selection()); });
    connect(orders.cmdLoan, &QPushButton::clicked, this,
            [this] { orders.loan(MarketScreen::Search, selection()); });
    connect(orders.cmdScout, &QPushButton::clicked, this,
            [this] { orders.scout(MarketScreen::Search, selection()); });
    connect(orders.cmdRemoveBid, &QPushButton::clicked, this, [this] { orders.removeBid(); });
    connect(orders.cmdUnScout, &QPushButton::clicked, this, [this] { orders.removeScout(); });

    connect(&clientModel(), &ClientModel::ordersChanged, this, &SearchResults::ShowOrders);
    // The order lists are drawn once now; the signal only covers later changes.
    ShowOrders();
}

void SearchResults::PresetFiltersOnce() {
    // Any text in the position filter means the presets, or the manager's own choices, are already
    // in place and must be kept.
    if (!ComboPos->currentText().trimmed().isEmpty()) {
        return;
    }
    const auto choose = [](QComboBox* combo, const QString& text) {
        // findText gives -1 when the text is missing, which leaves that list blank rather than
        // choosing a wrong row.
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
    };
    choose(ComboPos, QStringLiteral("Any Player"));
    choose(ComboPerf, QStringLiteral("Any"));
    choose(ComboValue, QStringLiteral("Any"));
    choose(ComboAge, QStringLiteral("Any"));
    choose(ComboSkill, QStringLiteral("Any"));
    choose(ComboSign, QStringLiteral("3"));
    choose(ComboMgd, QStringLiteral("Yes"));
}

void SearchResults::ShowOrders() {
    orders.showOrders();
}

void SearchResults::enableRowActions(bool enabled) {
    for (QWidget* w :
         {static_cast<QWidget*>(orders.cmdBid), static_cast<QWidget*>(orders.cmdLoan),
          static_cast<QWidget*>(orders.cmdScout), static_cast<QWidget*>(orders.chkScoutAgg)}) {
        w->setEnabled(enabled);
    }
}

void SearchResults::TeamList_Click(int index) {
    // A negative index means no row; while Filling is set the change was made by code, not by the
    // manager.
    if (state().Filling || index < 0) {
        return;
    }
    SelectClub(index);
}

void SearchResults::btnSearch_Click() {
    txtReading->show();
    // repaint draws "Please wait" at once, before the search runs without giving the event loop a
    // turn.
    txtReading->repaint();
    // A new result set invalidates the previous row choice, so the row actions wait for a fresh
    // click.
    enableRowActions(false);
    // Forgets the header column sorted last, so header sorting starts over on the new results.
    PlayerSortColumn = -1;

    lvwScoutPlayers->hide();
    ResetResultList(*lvwScoutPlayers, *players, kColumns, kHiddenColumns, 3);

    SearchFilters f;
    f.name = txtPlayerSearch->text();
    f.pos = ComboPos->currentText();
    f.perf = ComboPerf->currentText();
    f.value = ComboValue->currentText();
    f.age = ComboAge->currentText();
    f.skill = ComboSkill->currentText();
    f.mgd = ComboMgd->currentText();
    f.sign = ComboSign->currentText();
    // Without a current club the balance passed to the search is 0.
    const qint64 balance = state().hasCurrentClub() ? state().currentClub().Balance : 0;
    const std::vector<ClubExportRec>& clubs = weeklyData().ClubExports;
    players->showPlayers(SearchPlayers(clubs, f, balance), kNoResults);
    txtReading->hide();
    // Results come up ordered by the Team column in the order the last header sort left.
    players->sort(0, PlayerSortOrder);
    lvwScoutPlayers->show();
}

void SearchResults::lvwScoutPlayers_ColumnClick(int column) {
    SortByHeader(*players, column, PlayerSortColumn, PlayerSortOrder);
}

void SearchResults::lvwScoutPlayers_ItemClick(const QModelIndex& index) {
    // "No Results", and a row whose player the export no longer holds, are no choice.
    if (!index.isValid() || !players->player(index.row())) {
        return;
    }
    const int row = index.row();
    SelectedClub = players->text(row, 0);
    SelectedPlayer = players->text(row, 1);
    SelectedMinValue = players->text(row, 3);
    SelectedMaxValue = players->text(row, 4);
    SelectedSign = players->text(row, 7);
    SelectedLoanWeeks = players->text(row, 11);
    SelectedManaged = players->text(row, 12);
    // Column 21 is the last hidden column: 13 visible columns, then 7 portrait codes at 13–19 and
    // the kit at 20, leaving the loaning club at 21.
    SelectedLoanClub = players->text(row, 21);
    // The orders see the new selection before the row actions become usable.
    orders.playerClicked(selection());
    enableRowActions(true);
}

MarketSelection SearchResults::selection() const {
    MarketSelection s;
    // A search row always names its club, so the choice of club is always marked as made.
    s.ClubChosen = true;
    s.Club = SelectedClub;
    s.Player = SelectedPlayer;
    s.MinValue = SelectedMinValue;
    s.MaxValue = SelectedMaxValue;
    s.Sign = SelectedSign;
    s.LoanWeeks = SelectedLoanWeeks;
    s.LoanClub = SelectedLoanClub;
    s.Managed = SelectedManaged;
    return s;
}

void SearchResults::BtnReturnToMain_Click() {
    // The form is only hidden; its filters and results remain for the next time it is shown.
    hide();
}
