/*
 * Builds and runs the squad screen for the current club: a player grid filtered by position and
 * age option groups, the club's order list, and buttons that give orders for the grid's selected
 * player. ShowClubReport rebuilds the grid when the model reports a new current club, and
 * ShowOrders rebuilds the order list when it reports changed orders. Handlers find the player by
 * the name in the grid's column 0 through FindPlayerIndex and keep it in state().ActPlayer, which
 * the dialogs opened from here receive. Orders given directly pass their Outcome to report(),
 * which shows a refusal or refreshes every order view.
 */
#include "client/squad/forms/SquadScr.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "client/admin/forms/EmailPlayer.h"
#include "client/files/GameSettings.h"
#include "client/files/TextHelpers.h"
#include "client/matchorders/KitColours.h"
#include "client/model/ClientModel.h"
#include "client/model/WeeklyRecords.h"
#include "client/orders/ClubSwitching.h"
#include "client/orders/OrderformWriter.h"
#include "client/orders/SkillNames.h"
#include "client/orders/SquadReport.h"
#include "client/screens/forms/MainMenuAccess.h"
#include "client/screens/forms/ScreenControls.h"
#include "client/squad/CoachingHistory.h"
#include "client/squad/PlayerDetails.h"
#include "client/squad/SkillComparison.h"
#include "client/squad/SquadPrint.h"
#include "client/squad/forms/CoachScr.h"
#include "client/squad/forms/Compare.h"
#include "client/squad/forms/GridHeading.h"
#include "client/squad/forms/OneToOne.h"
#include "client/squad/forms/OrderLists.h"
#include "client/squad/forms/PlayerAct.h"
#include "client/squad/forms/SquadDialogs.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/Twips.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Printer.h"
#include "platform/gui/UpDown.h"

// Row i holds one-to-one order number i + 1: AddOneToOneLine reads row OneToOneOrder - 1, so
// "Money talks" is order 1. Reordering these texts changes which instruction an order shows.
const QStringList& OneToOneInstructions() {
    static const QStringList rows = {
        QStringLiteral("Money talks"),        QStringLiteral("Learn to blend"),
        QStringLiteral("Position change"),    QStringLiteral("Special skill"),
        QStringLiteral("Spot potential"),     QStringLiteral("Drop player to reserves"),
        QStringLiteral("Why Unhappy?"),       QStringLiteral("Raise Aggression"),
        QStringLiteral("Lower Aggression"),   QStringLiteral("Rig Suspension"),
        QStringLiteral("Rousing Team Talk!"),
    };
    return rows;
}

namespace {

QLabel* caption(QWidget* parent, const QString& text, const QRect& where) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(where);
    return label;
}

// Lays out N radio buttons 90 pixels apart, each with the id of its position, so checkedId() is
// the filter value: 0 is "All" or "All Ages".
template <std::size_t N>
QButtonGroup* optionArray(QWidget* parent, std::array<QRadioButton*, N>& options,
                          const QString& name, const QStringList& captions, QPoint at) {
    auto* group = new QButtonGroup(parent);
    for (std::size_t i = 0; i < N; ++i) {
        options[i] = new QRadioButton(captions.at(static_cast<int>(i)), parent);
        options[i]->setObjectName(name + u'_' + QString::number(i));
        options[i]->setGeometry(at.x() + static_cast<int>(i) * 90, at.y(), 88, 22);
        group->addButton(options[i], static_cast<int>(i));
    }
    // Checked while building; Form_Load connects the groups only afterwards, so this first check
    // triggers no redisplay.
    options[0]->setChecked(true);
    return group;
}

}  // namespace

SquadScr& SquadScr::instance() {
    return platform::formInstance<SquadScr>();
}

void SquadScr::Form_Load() {
    RunFormLoadStep(*this);
    setWindowTitle(ScreenCaption(QStringLiteral("Squad Details")));
    resize(1040, 880);
    Background = AddBackground(*this);
    TeamList = AddClubList(*this);

    btnPosGroup =
        optionArray<5>(this, btnPos, QStringLiteral("btnPos"),
                       {QStringLiteral("All"), QStringLiteral("Gkp"), QStringLiteral("Def"),
                        QStringLiteral("Mid"), QStringLiteral("Str")},
                       QPoint(290, 10));
    btnTeamGroup = optionArray<3>(
        this, btnTeam, QStringLiteral("btnTeam"),
        {QStringLiteral("All Ages"), QStringLiteral("Seniors"), QStringLiteral("Youth")},
        QPoint(760, 10));

    grdSquad = new QTableWidget(this);
    grdSquad->setObjectName(QStringLiteral("grdSquad"));
    grdSquad->setGeometry(8, 42, 1024, 366);
    grdSquad->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSquad->setSelectionMode(QAbstractItemView::SingleSelection);
    grdSquad->verticalHeader()->hide();
    grdSquad->horizontalHeader()->setSectionsClickable(true);
    grdSquad->horizontalHeader()->setHighlightSections(false);
    QFont small = grdSquad->font();
    small.setPointSize(8);
    grdSquad->setFont(small);
    grdSquad->verticalHeader()->setDefaultSectionSize(20);

    Label4 = caption(this,
                     QStringLiteral("     Red - Reached Potential or coach not good enough,      "
                                    "Yellow - Coaching failure,    Green - Coaching Success"),
                     QRect(8, 412, 1024, 18));
    Label4->setObjectName(QStringLiteral("Label4"));

    caption(this, QStringLiteral("Orders"), QRect(8, 436, 200, 18));
    lstActions = new QListWidget(this);
    lstActions->setObjectName(QStringLiteral("lstActions"));
    lstActions->setGeometry(8, 454, 330, 158);

    caption(this, QStringLiteral("One to One"), QRect(524, 436, 180, 18));
    lstOneToOne = new QListWidget(this);
    lstOneToOne->setObjectName(QStringLiteral("lstOneToOne"));
    lstOneToOne->setGeometry(524, 454, 180, 158);
    // Filled from OneToOneInstructions so that row numbers match one-to-one order numbers.
    lstOneToOne->addItems(OneToOneInstructions());

    caption(this, QStringLiteral("Coaching"), QRect(712, 436, 200, 18));
    CoachText = new QPlainTextEdit(this);
    CoachText->setObjectName(QStringLiteral("CoachText"));
    CoachText->setReadOnly(true);
    CoachText->setGeometry(712, 454, 200, 96);
    CoachText->setLineWrapMode(QPlainTextEdit::NoWrap);

    caption(this, QStringLiteral("Physio points"), QRect(712, 588, 90, 24));
    txtPhysio = new QLineEdit(this);
    txtPhysio->setObjectName(QStringLiteral("txtPhysio"));
    txtPhysio->setGeometry(806, 588, 44, 24);
    UpDownPhysio = new platform::UpDown(this);
    UpDownPhysio->setObjectName(QStringLiteral("UpDownPhysio"));
    UpDownPhysio->setBuddy(txtPhysio);
    // A starting range only: ShowClubReport sets it again from the club's physio level.
    UpDownPhysio->setRange(1, 10);
    UpDownPhysio->setGeometry(852, 588, 20, 24);

    portrait.create(*this, 924, 454);
    PortLabel = caption(this, QString(), QRect(924, 558, 100, 18));
    PortLabel->setObjectName(QStringLiteral("PortLabel"));

    txtOtherDet = new QPlainTextEdit(this);
    txtOtherDet->setObjectName(QStringLiteral("txtOtherDet"));
    txtOtherDet->setReadOnly(true);
    txtOtherDet->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtOtherDet->setGeometry(8, 652, 1024, 174);
    txtOtherDet->setTabStopDistance(92);

    // The order buttons must exist before connectOrderButtons wires them up below.
    buildOrderControls();

    // The user's choice only: every selection made by code happens while Filling is set, when the
    // handler returns at once, and adding the first club must not switch to it.
    connect(TeamList, &QComboBox::activated, this, &SquadScr::TeamList_Click);
    // idToggled fires for the button turned off as well as for the one turned on; only the checked
    // one acts, so each choice triggers one redisplay.
    connect(btnPosGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            btnPos_Click(id);
        }
    });
    connect(btnTeamGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            btnTeam_Click(id);
        }
    });
    ForwardHeadingPresses(*grdSquad->horizontalHeader(), [this](int column, double yTwips) {
        grdSquad_MouseDown(column, yTwips);
    });
    connect(grdSquad, &QTableWidget::cellClicked, this, [this] { grdSquad_Click(); });
    connectOrderButtons();

    ClientModel& model = clientModel();
    connect(&model, &ClientModel::currentClubChanged, this, &SquadScr::ShowClubReport);
    connect(&model, &ClientModel::ordersChanged, this, &SquadScr::ShowOrders);
    // The first fill happens here, since both signals only report later changes.
    ShowClubReport();
    ShowOrders();
    FollowBackground(*this, Background, kSquadBackground);
}

void SquadScr::ShowOrders() {
    // Rebuilt from scratch, in a fixed order: coaching, physio, player moves, then the one-to-one
    // line.
    lstActions->clear();
    AddCoachingLines();
    AddPhysioLines();
    AddPlayerMoveLines();
    AddOneToOneLine();
}

void SquadScr::AddCoachingLines() {
    if (state().hasCurrentClub()) {
        AppendOrderLines(*lstActions, CoachingLines(state().currentClub()));
    }
}

void SquadScr::AddPhysioLines() {
    if (state().hasCurrentClub()) {
        AppendOrderLines(*lstActions, PhysioLines(state().currentClub()));
    }
}

void SquadScr::AddPlayerMoveLines() {
    if (state().hasCurrentClub()) {
        AppendOrderLines(*lstActions, PlayerMoveLines(state().currentClub()));
    }
}

void SquadScr::AddOneToOneLine() {
    if (!state().hasCurrentClub()) {
        return;
    }
    const ClubRec& club = state().currentClub();
    // The instruction's text is the row of the screen's list; an order number that names no
    // row (a hand-edited orderform) keeps its line, with no instruction text.
    const QListWidgetItem* row = lstOneToOne->item(club.OneToOneOrder - 1);
    AppendOrderLines(*lstActions, OneToOneLines(club, row ? row->text() : QString()));
}

void SquadScr::ShowClubReport() {
    if (!state().hasCurrentClub()) {
        return;
    }
    const ClubRec& club = state().currentClub();
    QTableWidget* grid = grdSquad;
    const int position = positionFilter();
    const int age = ageFilter();

    // Drawn once, when everything is in place.
    grid->setUpdatesEnabled(false);
    // Sorting is off while items are placed, so rows are not reordered under setItem as they are
    // filled.
    grid->setSortingEnabled(false);
    grid->clear();
    grid->setRowCount(0);
    const QStringList& titles = SquadTableTitles();
    grid->setColumnCount(static_cast<int>(titles.size()));

    QList<QStringList> rows;
    for (const PlayerRec& p : club.Players) {
        if (PassesSquadFilter(p, position, age)) {
            rows.append(SquadRowCells(p));
        }
    }

    // With players the title row is the table's fixed heading; without, an ordinary row.
    const bool titleFixed = !rows.isEmpty();
    if (titleFixed) {
        grid->setHorizontalHeaderLabels(titles);
        grid->horizontalHeader()->show();
    } else {
        // The titles become the only row and the heading is hidden; grdSquad_MouseDown checks that
        // hidden heading to refuse sorting.
        rows.append(titles);
        grid->horizontalHeader()->hide();
    }
    grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            grid->setItem(r, c, new QTableWidgetItem(rows[r][c]));
        }
    }
    const QList<int>& widths = SquadTableWidths();
    for (int c = 0; c < widths.size(); ++c) {
        // A column whose values need more room than its design width grows.
        grid->resizeColumnToContents(c);
        // The column ends at the wider of its contents and its design width converted to pixels.
        grid->setColumnWidth(c, std::max(platform::twipsToPixels(widths[c]), grid->columnWidth(c)));
    }

    if (titleFixed) {
        for (const CoachingMark& mark : CoachingMarks(club, position, age)) {
            // Row 0 of the marks is the title row, which is the heading here.
            if (QTableWidgetItem* cell = grid->item(mark.row - 1, mark.column)) {
                cell->setBackground(QColor::fromRgb(mark.colour));
            }
        }
    }

    CoachText->setPlainText(
        CoachingSummary(club).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    txtOtherDet->clear();
    txtPhysio->setText(QString::number(club.PhysioLevel));
    // A club with physio level 4 gets a range of 1 to 4; a level of 0 or below gives 0 to 0.
    UpDownPhysio->setRange(club.PhysioLevel > 0 ? 1 : 0, std::max<int>(0, club.PhysioLevel));
    grid->setUpdatesEnabled(true);
}

int SquadScr::positionFilter() const {
    // checkedId() is -1 when no button is checked, which is read as 0, "All".
    return std::max(0, btnPosGroup->checkedId());
}

int SquadScr::ageFilter() const {
    return std::max(0, btnTeamGroup->checkedId());
}

void SquadScr::TeamList_Click(int index) {
    if (state().Filling || index < 0) {
        return;
    }
    // Hidden first so the last player's portrait does not stay up for the new club.
    portrait.PortPic->hide();
    SelectClub(index);
}

// A new filter shows by redisplaying the club the list shows.
void SquadScr::btnPos_Click(int) {
    // The id is not used: positionFilter and ageFilter read the groups themselves when the grid is
    // rebuilt. Nothing happens until a club is listed and chosen.
    if (TeamList->currentIndex() >= 0 && state().ClubCount() > 0) {
        SelectClub(TeamList->currentIndex());
    }
}

void SquadScr::btnTeam_Click(int) {
    if (TeamList->currentIndex() >= 0 && state().ClubCount() > 0) {
        SelectClub(TeamList->currentIndex());
    }
}

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& where) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(where);
    return b;
}

// A cell's number for the numeric sort: its leading number, 0 for none.
double cellNumber(const QTableWidgetItem* cell) {
    // The number is read within plus or minus one billion; an empty cell counts as 0.
    return cell ? platform::leadingNumber(cell->text(), -1000000000, 1000000000).value_or(0) : 0;
}

}  // namespace

void SquadScr::buildOrderControls() {
    const QStringList moves = {
        QStringLiteral("Put on Transfer List"), QStringLiteral("Sell to CRAP"),
        QStringLiteral("Sell To another club"), QStringLiteral("Secretly List"),
        QStringLiteral("Offer Contract"),       QStringLiteral("Email Player Details"),
    };
    caption(this, QStringLiteral("Player moves"), QRect(346, 436, 170, 18));
    // Button i gets moves[i] and is stacked 32 pixels below the one before; moves must hold a
    // caption for every element of btnAction.
    for (std::size_t i = 0; i < btnAction.size(); ++i) {
        const int n = static_cast<int>(i);
        btnAction[i] = new QPushButton(moves.at(n), this);
        btnAction[i]->setObjectName(QStringLiteral("btnAction_") + QString::number(n));
        btnAction[i]->setGeometry(346, 454 + 32 * n, 170, 28);
    }
    BtnRemove = button(this, "BtnRemove", QStringLiteral("Remove Action"), QRect(8, 616, 160, 28));
    btnOneToOne = button(this, "btnOneToOne", QStringLiteral("1 to 1"), QRect(524, 616, 180, 28));
    btnCoach = button(this, "btnCoach", QStringLiteral("Senior Coach"), QRect(712, 554, 98, 28));
    btnYouth = button(this, "btnYouth", QStringLiteral("Youth Coach"), QRect(814, 554, 98, 28));
    btnPhysio = button(this, "btnPhysio", QStringLiteral("Physio"), QRect(712, 616, 200, 28));
    BtnHist =
        button(this, "BtnHist", QStringLiteral("Show Coaching History"), QRect(8, 834, 170, 30));
    BtnPrint = button(this, "BtnPrint", QStringLiteral("Print Squad"), QRect(184, 834, 120, 30));
    btnSkill =
        button(this, "btnSkill", QStringLiteral("Skill comparison"), QRect(310, 834, 140, 30));
    Command2 = button(this, "Command2", QStringLiteral("Save Orderform"), QRect(620, 834, 130, 30));
    Command3 = button(this, "Command3", QStringLiteral("Send Orderform"), QRect(756, 834, 130, 30));
    BtnReturnToMain =
        button(this, "BtnReturnToMain", QStringLiteral("Main Menu"), QRect(902, 834, 130, 30));
}

void SquadScr::connectOrderButtons() {
    for (std::size_t i = 0; i < btnAction.size(); ++i) {
        // i is captured by value, so each button passes its own index.
        connect(btnAction[i], &QPushButton::clicked, this,
                [this, i] { btnAction_Click(static_cast<int>(i)); });
    }
    connect(BtnRemove, &QPushButton::clicked, this, &SquadScr::BtnRemove_Click);
    connect(btnCoach, &QPushButton::clicked, this, &SquadScr::btnCoach_Click);
    connect(btnYouth, &QPushButton::clicked, this, &SquadScr::btnYouth_Click);
    connect(btnPhysio, &QPushButton::clicked, this, &SquadScr::btnPhysio_Click);
    connect(btnOneToOne, &QPushButton::clicked, this, &SquadScr::btnOneToOne_Click);
    connect(BtnHist, &QPushButton::clicked, this, &SquadScr::BtnHist_Click);
    connect(btnSkill, &QPushButton::clicked, this, &SquadScr::btnSkill_Click);
    connect(BtnReturnToMain, &QPushButton::clicked, this, &SquadScr::BtnReturnToMain_Click);
    connect(Command2, &QPushButton::clicked, this, &SquadScr::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &SquadScr::Command3_Click);
    connect(BtnPrint, &QPushButton::clicked, this, &SquadScr::BtnPrint_Click);
}

void SquadScr::grdSquad_MouseDown(int column, double yTwips) {
    QTableWidget* grid = grdSquad;
    // Without players the heading is an ordinary row and there is nothing to sort.
    if (yTwips > kHeadingPressTwips || column < 1 || grid->horizontalHeader()->isHidden()) {
        return;
    }
    // Column 1 sorts as text, every later column by its leading number. A first press on a column
    // sorts descending, and a second press on the same kind of column sorts ascending. For
    // example, mode 0 goes to 6 (text descending), then 5, then back to 6. A press on a numeric
    // column while the mode is 6 gives 4 (descending).
    const bool text = column == 1;
    bool descending = false;
    if (text) {
        descending = SquadSortMode != 6;
        SquadSortMode = descending ? 6 : 5;
    } else {
        descending = SquadSortMode != 4;
        SquadSortMode = descending ? 4 : 3;
    }
    // Whole rows move, their colours with them.
    QList<QList<QTableWidgetItem*>> rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QList<QTableWidgetItem*> cells;
        for (int c = 0; c < grid->columnCount(); ++c) {
            // takeItem removes the item without deleting it, so each cell, with its coaching
            // colour, can be put back on its new row.
            cells << grid->takeItem(r, c);
        }
        rows << cells;
    }
    const auto before = [&](const QList<QTableWidgetItem*>& a, const QList<QTableWidgetItem*>& b) {
        const QTableWidgetItem* x = a.value(column);
        const QTableWidgetItem* y = b.value(column);
        if (text) {
            const int order = QString::compare(x ? x->text() : QString(), y ? y->text() : QString(),
                                               Qt::CaseInsensitive);
            return descending ? order > 0 : order < 0;
        }
        return descending ? cellNumber(x) > cellNumber(y) : cellNumber(x) < cellNumber(y);
    };
    // A stable sort keeps rows that compare equal in their current order.
    std::stable_sort(rows.begin(), rows.end(), before);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            grid->setItem(r, c, rows[r][c]);
        }
    }
    // The current row number stays the same while the current column moves to the sorted one.
    grid->setCurrentCell(grid->currentRow(), column);
}

void SquadScr::grdSquad_Click() {
    if (!state().hasCurrentClub()) {
        return;
    }
    const QTableWidgetItem* cell = grdSquad->item(grdSquad->currentRow(), 0);
    const QString shown = cell ? cell->text() : QString();
    QString name = shown;
    const int n = FindPlayerIndex(name);
    // 0 means no player has the name, and an empty record gives empty details.
    const PlayerRec p = n > 0 ? state().currentClub().player(n) : PlayerRec{};
    txtOtherDet->setPlainText(PlayerDetailsText(p, gameSettings().CurrencySymbol)
                                  .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The shown text is stored even when it names no player, and ShowPlayer then finds nothing and
    // leaves the portrait hidden.
    state().ActPlayer = shown;
    ShowPlayer();
}

void SquadScr::ShowPlayer() {
    ProgramState& s = state();
    portrait.PortPic->hide();
    const int n = FindPlayerIndex(s.ActPlayer);
    if (n == 0) {
        return;
    }
    const ClubRec& club = s.currentClub();
    // The first two characters of the colours are skipped before the kit colours are set.
    SetKitColours(club.Colours.mid(2));
    portrait.draw(SquadPortrait(club.player(n)), s.KitColour1);
}

int SquadScr::selectedPlayer() {
    const QTableWidgetItem* cell = grdSquad->item(grdSquad->currentRow(), 0);
    QString name = cell ? cell->text() : QString();
    const int n = FindPlayerIndex(name);
    // Unlike grdSquad_Click, this stores the record's own name, or an empty name when no player
    // matches.
    state().ActPlayer = n > 0 ? state().currentClub().player(n).Name : QString();
    return n;
}

PlayerRec SquadScr::selectedPlayerRec() {
    const int n = selectedPlayer();
    return n > 0 ? state().currentClub().player(n) : PlayerRec{};
}

void SquadScr::report(const Outcome& outcome) {
    TakeOutcome(outcome, this);
}

void SquadScr::btnAction_Click(int Index) {
    if (!state().hasCurrentClub()) {
        return;
    }
    const PlayerRec p = selectedPlayerRec();
    ClubRec& club = state().currentClub();
    if (Index == MoveEmailDetails) {
        // The details describe the player of the grid's current row when they are built.
        EmailPlayer::instance().ShowForPlayer(state().ActPlayer, this, [this] {
            const int row = grdSquad->currentRow();
            const QTableWidgetItem* item = row >= 0 ? grdSquad->item(row, 0) : nullptr;
            return item ? item->text() : QString();
        });
        return;
    }
    // These two moves are given at once; the others are checked first and then completed in the
    // PlayerAct dialog, which is opened in the mode stored in ActMode.
    if (Index == MoveTransferList || Index == MoveSellToCrap) {
        report(GiveMove(club, Index, p));
        return;
    }
    if (const Outcome refused = CheckMove(club, Index, p.Name)) {
        report(refused);
        return;
    }
    state().ActMode = static_cast<Integer>(Index);
    PlayerAct::instance().Open(Index, p.Name);
}

void SquadScr::BtnRemove_Click() {
    const QListWidgetItem* line = lstActions->currentItem();
    // A current item can exist without being selected; only a selected line counts as a choice.
    if (!line || !line->isSelected()) {
        platform::messageBox(QStringLiteral("Please select an action to remove"),
                             platform::Buttons::Ok, platform::Icon::Critical,
                             QStringLiteral("No action selected"), this);
        return;
    }
    if (state().hasCurrentClub()) {
        // The line's stored number goes along with its text to identify the order to remove.
        RemoveOrderLine(state().currentClub(), line->text(), line->data(Qt::UserRole).toInt());
    }
    // The views are refreshed even without a current club.
    state().OrdersChanged = true;
    RefreshOrderViews();
}

void SquadScr::coach(bool youth) {
    if (!state().hasCurrentClub()) {
        return;
    }
    const PlayerRec p = selectedPlayerRec();
    const int row = grdSquad->currentRow();
    const QTableWidgetItem* position = grdSquad->item(row, 1);
    // The grid's current column picks the skill to coach; a column whose title has no skill code
    // gives an empty skill name.
    const QString header = SquadTableTitles().value(grdSquad->currentColumn());
    CoachSkillName = SkillCode(header) != 0 ? header : QString();
    report(GiveCoaching(state().currentClub(), youth, p, CoachSkillName,
                        position ? position->text() : QString()));
}

void SquadScr::btnCoach_Click() {
    coach(false);
}

void SquadScr::btnYouth_Click() {
    coach(true);
}

void SquadScr::btnPhysio_Click() {
    if (!state().hasCurrentClub()) {
        return;
    }
    // Called for its side effect: it sets ActPlayer, the name the physio order uses.
    selectedPlayer();
    report(GivePhysio(state().currentClub(), state().ActPlayer, txtPhysio->text()));
}

void SquadScr::btnOneToOne_Click() {
    if (!state().hasCurrentClub()) {
        return;
    }
    // The club is checked before any player, so a refusal comes up even with no row selected.
    if (const Outcome refused = CheckOneToOne(state().currentClub())) {
        report(refused);
        return;
    }
    const int n = selectedPlayer();
    // With no player found, the dialog opens with an empty name.
    OneToOne::instance().Open(n > 0 ? state().ActPlayer : QString());
}

void SquadScr::BtnHist_Click() {
    if (!state().hasCurrentClub()) {
        return;
    }
    const auto history = ReadCoachingHistory(CoachingHistoryPath(state().currentClub().Code));
    QList<QStringList> rows;
    for (const HistRec& rec : history.value_or(std::vector<HistRec>{})) {
        rows << CoachingHistoryCells(rec);
    }
    CoachScr& results = CoachScr::instance();
    results.SetTable(CoachingHistoryHeadings(), CoachingHistoryWidths(), rows);
    // Without a history file the window is emptied but not shown, and nothing is said.
    if (history) {
        results.ShowResult(CoachingHistoryCaption(gameSettings().GameName));
    }
}

void SquadScr::btnSkill_Click() {
    // 0 means no grid row names a player.
    if (selectedPlayer() == 0) {
        report(NoPlayerToCompare());
        return;
    }
    const QString base = state().ActPlayer;
    const ClubRec& club = state().currentClub();
    Compare::instance().Open(base, club.Players,
                             ComparisonCandidates(club.Players, base, weeklyData().ScoutHist));
}

void SquadScr::BtnReturnToMain_Click() {
    ShowMainMenu();
    // The one-to-one window is hidden only when that form has been loaded.
    if (platform::formLoaded<OneToOne>()) {
        OneToOne::instance().hide();
    }
    hide();
}

void SquadScr::BtnPrint_Click() {
    const QString title = QStringLiteral("Print Squad");
    const SquadPrint print = CurrentClubSquadPrint();
    // Without readable lines nothing is printed, and the box gives the sheet's file name and the
    // read error.
    if (!print.lines) {
        platform::messageBox(
            QStringLiteral("The squad sheet %1 could not be read (%2), so nothing was printed.")
                .arg(platform::baseName(print.sheetPath), print.error),
            platform::Buttons::Ok, platform::Icon::Critical, title, this);
        return;
    }
    QString error;
    const platform::TextPrintJob job{platform::baseName(print.sheetPath),
                                     QString::fromUtf16(kSquadPrintFont), kSquadPrintPointSize,
                                     *print.lines};
    // Only a failed print is reported; any other outcome passes silently.
    if (platform::printText(this, job, &error) == platform::PrintOutcome::Failed) {
        platform::messageBox(QStringLiteral("The squad sheet could not be printed: %1.").arg(error),
                             platform::Buttons::Ok, platform::Icon::Critical, title, this);
    }
}

void SquadScr::Command2_Click() {
    // Saves the orderforms.
    WriteOrderforms();
}

void SquadScr::Command3_Click() {
    // Sends the orderforms from this window.
    SendOrderformsFrom(*this);
}
