// The controls of the viewer's window and where they stand. Positions are twips from the tab
// control's top left corner, as the window was laid out; the match-detail and league-table views
// get theirs from SetSize.

#include <QButtonGroup>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeView>

#include "platform/Twips.h"
#include "viewer/clubs/forms/Main.h"
#include "viewer/clubs/forms/ViewerControls.h"
#include "viewer/players/forms/PlayerSections.h"

namespace {

// Texts from the database go into labels: they are shown as written, never as markup.
QLabel* newLabel(QWidget* parent, const QString& name, const QString& caption = {}) {
    // Plain-text format means a name holding markup characters is shown literally.
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The object name lets the control be found by name, as with every control made here.
QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QGroupBox* newFrame(QWidget* parent, const QString& name, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

// A list in report view: rows of columns, one row selected at a time, sortable where a view
// asks for it.
QTreeView* newListView(QWidget* parent, const QString& name) {
    // The list is flat, so no root decoration is drawn; rows are read-only and selected whole;
    // with stretching off, each column keeps the width its view sets.
    auto* view = new QTreeView(parent);
    view->setObjectName(name);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAlternatingRowColors(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setStretchLastSection(false);
    return view;
}

// The bar shows no percentage text, only the fill.
QProgressBar* newProgressBar(QWidget* parent, const QString& name) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(name);
    bar->setTextVisible(false);
    return bar;
}

}  // namespace

// Controls placed with placeOnTab are positioned in twips from the tab control's corner but
// parented to the tab page.
void Main::buildClubsTab(QWidget* page) {
    const TabControl& tab = *SSTab1;
    Label1 = newLabel(page, QStringLiteral("Label1"), QStringLiteral("Club Name"));
    placeOnTab(tab, Label1, 240, 570, 1260, 315);
    Combo1 = newViewerCombo(page, QStringLiteral("Combo1"));
    placeOnTab(tab, Combo1, 1560, 510, 3600);
    btnImport = newButton(page, QStringLiteral("btnImport"), QStringLiteral("Import pack"));
    placeOnTab(tab, btnImport, 5340, 510, 1800, 420);
    btnManager =
        newButton(page, QStringLiteral("btnManager"), QStringLiteral("Export All Club Details"));
    placeOnTab(tab, btnManager, 7260, 510, 2700, 420);
    // The four detail labels stack 285 twips apart: Detail_0 at 450 and Detail_3 at 450 + 3 × 285
    // = 1305.
    for (int i = 0; i < 4; ++i) {
        Detail[static_cast<size_t>(i)] = newLabel(page, QStringLiteral("Detail_%1").arg(i));
        placeOnTab(tab, Detail[static_cast<size_t>(i)], 10080, 450 + 285 * i, 5055, 285);
    }

    // buildFilters parents the frame to the window, so it is moved onto the clubs page before it
    // is placed there.
    buildFilters();
    FrameFlt->setParent(page);
    placeOnTab(tab, FrameFlt, 120, 1620, 15015, 1860);

    ResFrame = newFrame(page, QStringLiteral("ResFrame"),
                        QStringLiteral("  Results.  Click on one to view match details "));
    placeOnTab(tab, ResFrame, 120, 3540, 15015, 3900);
    CommonView = newListView(ResFrame, QStringLiteral("CommonView"));
    // Views inside a frame use placeTwips, so their positions count from the frame rather than
    // from the tab.
    placeTwips(CommonView, 120, 330, 14775, 3450);

    TotalsFrame = newFrame(page, QStringLiteral("TotalsFrame"),
                           QStringLiteral("  Totals by Tactic and Formation  - Click on one to "
                                          "automatically filter the results "));
    placeOnTab(tab, TotalsFrame, 120, 7500, 15015, 2160);
    TotalView = newListView(TotalsFrame, QStringLiteral("TotalView"));
    placeTwips(TotalView, 120, 330, 14775, 1710);

    // The match-detail views get no place here; SetSize places them and keeps them hidden.
    HeadView = newListView(page, QStringLiteral("HeadView"));
    ResView = newListView(page, QStringLiteral("ResView"));
    HomeTeamView = newListView(page, QStringLiteral("HomeTeamView"));
    AwayTeamView = newListView(page, QStringLiteral("AwayTeamView"));
    GoalsView = newListView(page, QStringLiteral("GoalsView"));
    // Fourteen columns and fourteen rows of a side in half the window's width, and the sides'
    // fifteen columns in its whole width.
    for (QTreeView* view : {ResView, HomeTeamView, AwayTeamView}) {
        // The minimum never enlarges a font: a 9-point font drops to 7.5, and a 7-point font stays
        // at 7.
        QFont small = view->font();
        small.setPointSizeF(std::min(QFontInfo(small).pointSizeF(), 7.5));
        view->setFont(small);
        view->header()->setFont(small);
    }
    lblHome = newLabel(page, QStringLiteral("lblHome"));
    lblAway = newLabel(page, QStringLiteral("lblAway"));
    HomeMOM = newLabel(page, QStringLiteral("HomeMOM"));
    AwayMOM = newLabel(page, QStringLiteral("AwayMOM"));
    lblHomeDet = newLabel(page, QStringLiteral("lblHomeDet"));
    lblAwayDet = newLabel(page, QStringLiteral("lblAwayDet"));
    // The man of the match and the set-piece takers stand in overlapping boxes, one line each.
    for (QLabel* label : {lblHome, lblAway, HomeMOM, AwayMOM, lblHomeDet, lblAwayDet}) {
        // Top alignment keeps each single line at the top of its box, where the boxes overlap.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    TableView = newListView(page, QStringLiteral("TableView"));
    WeekView = newListView(page, QStringLiteral("WeekView"));
    cboWeek = newViewerCombo(page, QStringLiteral("cboWeek"));
    cboLeague = newViewerCombo(page, QStringLiteral("cboLeague"));

    BtnBack = newButton(page, QStringLiteral("BtnBack"), QStringLiteral("Back"));
    placeOnTab(tab, BtnBack, 120, 9720, 1700, 420);
    btnTables = newButton(page, QStringLiteral("btnTables"), QStringLiteral("View Tables"));
    placeOnTab(tab, btnTables, 1920, 9720, 1700, 420);
    btnSummary = newButton(page, QStringLiteral("btnSummary"), QStringLiteral("View Game"));
    placeOnTab(tab, btnSummary, 3720, 9720, 1700, 420);

    Status = newLabel(page, QStringLiteral("Status"));
    placeOnTab(tab, Status, 120, 10200, 15015, 300);
    Progress = newProgressBar(page, QStringLiteral("Progress"));
    placeOnTab(tab, Progress, 10560, 10215, 4575, 270);

    // Each of these stays hidden until the load or a chosen club shows it.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{btnImport, btnManager, FrameFlt, ResFrame, TotalsFrame,
                                         BtnBack, btnTables, btnSummary, Progress}) {
        hidden->hide();
    }
}

void Main::buildFilters() {
    // The frame is made with the window as parent; buildClubsTab then moves it onto the clubs
    // page.
    FrameFlt = newFrame(this, QStringLiteral("FrameFlt"), QStringLiteral("  Filters  "));
    // Three rows of five: the match, the tactics and formations, the club's own players.
    const std::array<std::array<QComboBox**, 5>, 2> rows = {{
        {&fltLeague, &fltVenue, &fltOpponent, &fltManager, &fltGoals},
        {&fltTactic, &fltOppTac, &fltForm, &fltOppForm, &fltOppPlay},
    }};
    // The names run in parallel with `rows`, so each combo gets the object name of the member it
    // is stored in.
    const std::array<std::array<const char*, 5>, 2> names = {{
        {"fltLeague", "fltVenue", "fltOpponent", "fltManager", "fltGoals"},
        {"fltTactic", "fltOppTac", "fltForm", "fltOppForm", "fltOppPlay"},
    }};
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < 5; ++column) {
            QComboBox* combo = newViewerCombo(FrameFlt, QString::fromLatin1(names[row][column]));
            // Columns sit 2595 twips apart and rows 480 apart: column 4 of row 1 is at 150 + 4 ×
            // 2595 = 10530, 825, and ends at 13035, clear of the buttons at 13200.
            placeTwips(combo, 150 + 2595 * static_cast<int>(column),
                       345 + 480 * static_cast<int>(row), 2505);
            *rows[row][column] = combo;
        }
    }
    // The players' row is the third, at 345 + 2 × 480 = 1305, on the same column grid.
    for (int i = 0; i < 5; ++i) {
        fltPlay[static_cast<size_t>(i)] =
            newViewerCombo(FrameFlt, QStringLiteral("fltPlay_%1").arg(i));
        placeTwips(fltPlay[static_cast<size_t>(i)], 150 + 2595 * i, 1305, 2505);
    }
    btnGo = newButton(FrameFlt, QStringLiteral("btnGo"), QStringLiteral("Refresh"));
    placeTwips(btnGo, 13200, 330, 1650, 420);
    btnClear = newButton(FrameFlt, QStringLiteral("btnClear"), QStringLiteral("Clear"));
    placeTwips(btnClear, 13200, 810, 1650, 420);
}

void Main::buildPlayersTab(QWidget* page) {
    const TabControl& tab = *SSTab1;
    Label2 = newLabel(page, QStringLiteral("Label2"), QStringLiteral("Player Name"));
    placeOnTab(tab, Label2, 240, 570, 1260, 315);
    Combo2 = newViewerCombo(page, QStringLiteral("Combo2"));
    placeOnTab(tab, Combo2, 1560, 510, 3600);
    btnPlyExport = newButton(page, QStringLiteral("btnPlyExport"),
                             QStringLiteral("Export This Players Details"));
    placeOnTab(tab, btnPlyExport, 5340, 510, 2700, 420);

    PlaySummFrame = newFrame(page, QStringLiteral("PlaySummFrame"), QStringLiteral("  Filters  "));
    placeOnTab(tab, PlaySummFrame, 120, 1080, 15015, 1620);
    btnPlayRefresh =
        newButton(PlaySummFrame, QStringLiteral("btnPlayRefresh"), QStringLiteral("Refresh"));
    placeTwips(btnPlayRefresh, 13200, 330, 1650, 420);

    lstPlayFrame = newFrame(page, QStringLiteral("lstPlayFrame"),
                            QStringLiteral("  Results.  Click on one to view match details "));
    placeOnTab(tab, lstPlayFrame, 120, 2760, 15015, 3300);
    lstPlayRes = newListView(lstPlayFrame, QStringLiteral("lstPlayRes"));
    placeTwips(lstPlayRes, 120, 330, 12240, 2850);
    // The tactic list has the same rectangle as the results list and starts hidden; only one of
    // the two shows at a time.
    lstPlyTac = newListView(lstPlayFrame, QStringLiteral("lstPlyTac"));
    placeTwips(lstPlyTac, 120, 330, 12240, 2850);
    lstPlyTac->hide();
    lblWins = newLabel(lstPlayFrame, QStringLiteral("lblWins"));
    placeTwips(lblWins, 12480, 330, 2415, 780);
    lblWins->setWordWrap(true);
    lblWins->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblPerf = newLabel(lstPlayFrame, QStringLiteral("lblPerf"));
    placeTwips(lblPerf, 12480, 1110, 2415, 1080);
    lblPerf->setWordWrap(true);
    lblPerf->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The three views of the results: one group, one chosen at a time.
    viewOptions = new QButtonGroup(lstPlayFrame);
    const std::array<const char*, 3> viewNames = {"optView_0", "optView_1", "btnTac"};
    const std::array<const char*, 3> viewCaptions = {"Show Game Details", "Show Player Details",
                                                     "Totals By Tactic"};
    for (size_t i = 0; i < viewNames.size(); ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(viewCaptions[i]), lstPlayFrame);
        option->setObjectName(QString::fromLatin1(viewNames[i]));
        placeTwips(option, 12480, 2220 + 330 * static_cast<int>(i), 2415, 300);
        viewOptions->addButton(option, static_cast<int>(i));
        // The first two options go into optView and the third becomes btnTac.
        if (i < optView.size()) {
            optView[i] = option;
        } else {
            btnTac = option;
        }
    }
    // The game-details view is the one chosen at start.
    optView[0]->setChecked(true);

    // The totals across the tab; the goals, the skills and the trades side by side under them.
    TotFrame = newFrame(page, QStringLiteral("TotFrame"), QStringLiteral("  Player Totals  "));
    placeOnTab(tab, TotFrame, 120, 6120, 15015, 1440);
    PlayerTot = newListView(TotFrame, QStringLiteral("PlayerTot"));
    placeTwips(PlayerTot, 120, 300, 14775, 1080);

    GoalsFrame = newFrame(page, QStringLiteral("GoalsFrame"), QStringLiteral(" Goals summary "));
    placeOnTab(tab, GoalsFrame, 120, 7620, 2700, 2535);
    lstGoals = newListView(GoalsFrame, QStringLiteral("lstGoals"));
    placeTwips(lstGoals, 120, 300, 2460, 2115);

    SkillFrame =
        newFrame(page, QStringLiteral("SkillFrame"), QStringLiteral(" Player Skill History  "));
    placeOnTab(tab, SkillFrame, 2880, 7620, 6300, 2535);
    grdSkills = new QTableWidget(SkillFrame);
    grdSkills->setObjectName(QStringLiteral("grdSkills"));
    grdSkills->setEditTriggers(QAbstractItemView::NoEditTriggers);
    placeTwips(grdSkills, 120, 270, 6060, 1845);

    TradeFrame = newFrame(page, QStringLiteral("TradeFrame"), QStringLiteral(" Trade Summary "));
    placeOnTab(tab, TradeFrame, 9240, 7620, 5895, 2535);
    lstTrade = newListView(TradeFrame, QStringLiteral("lstTrade"));
    placeTwips(lstTrade, 120, 300, 5655, 2115);
    // Built after the summary and skill frames exist, since it is given both of them.
    plySections_ = new PlayerSections(this, PlaySummFrame, SkillFrame);

    Status2 = newLabel(page, QStringLiteral("Status2"));
    // The player tab's status line and progress bar stand where the clubs tab's do.
    placeOnTab(tab, Status2, 120, 10200, 15015, 300);
    PlProgress = newProgressBar(page, QStringLiteral("PlProgress"));
    placeOnTab(tab, PlProgress, 10560, 10215, 4575, 270);

    // The player records show the frames once they are built; the export button stands beside
    // the player box throughout.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{PlaySummFrame, lstPlayFrame, TotFrame, GoalsFrame,
                                         SkillFrame, TradeFrame, PlProgress}) {
        // The export button and the player box are not in this list, so they stay visible.
        hidden->hide();
    }
}
