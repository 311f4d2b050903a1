/*
 * Builds the player records screen on the tab and runs a player's records from the window's player
 * box. A run reads the player's games through ReadPlayerRecords, whose per-game callbacks track
 * his club moves, apply the result filters and add up the tactic and player totals. After the
 * games it reads the skills history, and then the trades, which need the moves collected during
 * the games. showRecords fills every section, and DoPlayerDet shows the views. The option buttons
 * then switch the results list between column sets, using the widths the last run stored in
 * PlayResWidths.
 */
#include "viewer/players/forms/PlayerRecordsView.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeView>

#include <algorithm>

#include "platform/Twips.h"
#include "viewer/players/PlayerFilters.h"
#include "viewer/players/PlayerRecords.h"
#include "viewer/players/PlayerTotals.h"
#include "viewer/players/SkillsHistory.h"
#include "viewer/players/TradeHistory.h"
#include "viewer/players/forms/PlayerSections.h"
#include "viewer/window/ViewerModel.h"
#include "viewer/window/forms/ListRowsModel.h"
#include "viewer/window/forms/ViewerControls.h"
#include "viewer/window/forms/ViewerWindow.h"

namespace {

// The columns of the two views of the results list: the game view shows the match, the player
// view his figures; "Code" and "ShortTeam" are in neither.
constexpr int GameViewLast = 10;
constexpr int PlayerViewFirst = 13;
// Must equal the size of PlayResWidths; showPlayResRows and optView_Click walk this many columns.
constexpr int PlayResColumnCount = 28;

}  // namespace

PlayerRecordsView::PlayerRecordsView(ViewerWindow& window, const TabControl& tab, QWidget* parent)
    : QWidget(parent), window_(window) {
    setObjectName(QStringLiteral("PlayerRecordsView"));
    PlaySummFrame = newFrame(this, QStringLiteral("PlaySummFrame"), QStringLiteral("  Filters  "));
    // Positions and sizes are in twips (1440 to the inch), converted to pixels by placeTwips and
    // placeOnTab.
    placeOnTab(tab, PlaySummFrame, 120, 1080, 15015, 1620);
    btnPlayRefresh =
        newButton(PlaySummFrame, QStringLiteral("btnPlayRefresh"), QStringLiteral("Refresh"));
    placeTwips(btnPlayRefresh, 13200, 330, 1650, 420);

    lstPlayFrame = newFrame(this, QStringLiteral("lstPlayFrame"),
                            QStringLiteral("  Results.  Click on one to view match details "));
    placeOnTab(tab, lstPlayFrame, 120, 2760, 15015, 3300);
    lstPlayRes = newListView(lstPlayFrame, QStringLiteral("lstPlayRes"));
    placeTwips(lstPlayRes, 120, 330, 12240, 2850);
    lstPlyTac = newListView(lstPlayFrame, QStringLiteral("lstPlyTac"));
    // The tactic totals share the results list's place; only one of the two lists is shown at a
    // time.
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
    // The first two buttons (ids 0 and 1) go into optView and the third (id 2) into btnTac. They
    // stack 330 twips apart, at y = 2220, 2550 and 2880.
    for (size_t i = 0; i < viewNames.size(); ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(viewCaptions[i]), lstPlayFrame);
        option->setObjectName(QString::fromLatin1(viewNames[i]));
        placeTwips(option, 12480, 2220 + 330 * static_cast<int>(i), 2415, 300);
        viewOptions->addButton(option, static_cast<int>(i));
        if (i < optView.size()) {
            optView[i] = option;
        } else {
            btnTac = option;
        }
    }
    // Checked before any signal is connected, so this runs no switch.
    optView[0]->setChecked(true);

    // The totals across the tab; the goals, the skills and the trades side by side under them.
    TotFrame = newFrame(this, QStringLiteral("TotFrame"), QStringLiteral("  Player Totals  "));
    placeOnTab(tab, TotFrame, 120, 6120, 15015, 1440);
    PlayerTot = newListView(TotFrame, QStringLiteral("PlayerTot"));
    placeTwips(PlayerTot, 120, 300, 14775, 1080);

    GoalsFrame = newFrame(this, QStringLiteral("GoalsFrame"), QStringLiteral(" Goals summary "));
    placeOnTab(tab, GoalsFrame, 120, 7620, 2700, 2535);
    lstGoals = newListView(GoalsFrame, QStringLiteral("lstGoals"));
    placeTwips(lstGoals, 120, 300, 2460, 2115);

    SkillFrame =
        newFrame(this, QStringLiteral("SkillFrame"), QStringLiteral(" Player Skill History  "));
    placeOnTab(tab, SkillFrame, 2880, 7620, 6300, 2535);
    grdSkills = new QTableWidget(SkillFrame);
    grdSkills->setObjectName(QStringLiteral("grdSkills"));
    grdSkills->setEditTriggers(QAbstractItemView::NoEditTriggers);
    placeTwips(grdSkills, 120, 270, 6060, 1845);

    TradeFrame = newFrame(this, QStringLiteral("TradeFrame"), QStringLiteral(" Trade Summary "));
    placeOnTab(tab, TradeFrame, 9240, 7620, 5895, 2535);
    lstTrade = newListView(TradeFrame, QStringLiteral("lstTrade"));
    placeTwips(lstTrade, 120, 300, 5655, 2115);
    // The goals and the trades stand in narrow frames beside the skills grid: in the grid's small
    // size the kinds of goal and the clubs' names keep more of their room beside the figures.
    for (QTreeView* list : {lstGoals, lstTrade}) {
        QFont small = list->font();
        // The size only ever shrinks: a 9-point desktop font becomes 7.5, and a 7-point one stays
        // 7.
        small.setPointSizeF(std::min(QFontInfo(small).pointSizeF(), 7.5));
        list->setFont(small);
        list->header()->setFont(small);
    }
    // Made after the frames it fills: the filter boxes go in PlaySummFrame and the legend in
    // SkillFrame.
    plySections_ = new PlayerSections(this, PlaySummFrame, SkillFrame);

    // The records show the frames once they are built.
    for (QWidget* hidden : std::initializer_list<QWidget*>{PlaySummFrame, lstPlayFrame, TotFrame,
                                                           GoalsFrame, SkillFrame, TradeFrame}) {
        hidden->hide();
    }

    connect(btnPlayRefresh, &QPushButton::clicked, this, &PlayerRecordsView::btnPlayRefresh_Click);
    connect(plySections_->clearButton(), &QPushButton::clicked, this,
            &PlayerRecordsView::btnPlayClear_Click);
    for (int i = 0; i < static_cast<int>(optView.size()); ++i) {
        // toggled fires for the button turned off as well as the one turned on; acting only on
        // "on" means each switch runs once.
        connect(optView[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                optView_Click(i);
            }
        });
    }
    connect(btnTac, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            btnTac_Click();
        }
    });
    connect(lstPlayRes, &QTreeView::doubleClicked, this, &PlayerRecordsView::lstPlayRes_DblClick);
}

void PlayerRecordsView::hideViews() {
    // A run that stopped before ShowSkillsGrid ended could leave the grid's updates off; this
    // turns them back on.
    hide();
    // The records stop the grid's painting while they fill it.
    grdSkills->setUpdatesEnabled(true);
}

void PlayerRecordsView::emptyFilters() {
    // fill() only fills boxes that have no entries, so emptying them here makes the next run
    // refill them. The performance box is not in the list: it keeps its fixed entries.
    for (QComboBox* box : plySections_->emptiedBoxes()) {
        box->clear();
        box->clearEditText();
    }
    plySections_->perfBox()->setCurrentIndex(0);
    plySections_->perfBox()->setEditText(plySections_->perfBox()->itemText(0));
}

void PlayerRecordsView::clearCaptions() {
    lblWins->clear();
    lblPerf->clear();
}

void PlayerRecordsView::repaintGrid() {
    grdSkills->viewport()->update();
}

void PlayerRecordsView::btnPlayClear_Click() {
    plySections_->clear();
}

void PlayerRecordsView::btnPlayRefresh_Click() {
    // A click while another job holds the window does nothing.
    if (!window_.Busy()) {
        DoPlayerDet();
    }
}

void PlayerRecordsView::DoPlayerDet() {
    // The player pack may be made while the run waits for the window: it reads what the run
    // reads and changes nothing of it.
    BusyGuard::Job job(window_.busyGuard(), window_.freeDuringPlayerRun());
    const QString name = window_.playerName();
    window_.SetStatus2Busy(QStringLiteral("Please wait - Getting Player information for ") + name);
    ReadProgress progress = window_.StartProgress2();
    // A run that stops early leaves the screen as HideAllViews left it, hidden. Only the status
    // line tells why.
    window_.HideAllViews();
    lblPerf->clear();
    // Every run starts in the game view; choosing it switches the old columns at once.
    optView[0]->setChecked(true);

    const auto stop = [&](const QString& status) {
        progress.hide();
        window_.SetStatus2(status);
    };
    platform::SqlDatabase* db = viewerModel().database();
    // Without a database, the screen reports that the player has no games.
    if (!db) {
        stop(QStringLiteral("No games found for ") + name.trimmed());
        return;
    }
    PlayerRunSteps steps;
    steps.progress = [&](int read, int stored) { progress.step(read, stored); };
    ClubMoveTracker moves;
    TacticTotals tacticTotals;
    PlayerTotals playerTotals;
    // Fills `moves` while the games are read. ReadTradeHistory below relies on it, so the trades
    // can only be read after ReadPlayerRecords.
    steps.clubMove = [&](const PlayerGame& g) { moves.see(g); };
    // The boxes are read for every game: a choice changed during the run holds for the games
    // still to come.
    steps.passesResultFilters = [&](const PlayerGame& g) {
        return PassesResultFilters(plySections_->resultFilters(), g);
    };
    steps.tacticTotals = [&](const PlayerGame& g) { tacticTotals.add(g); };
    steps.playerTotals = [&](const PlayerGame& g) { playerTotals.add(g); };
    // The game filters are read once, here, unlike the result filters, which are read for each
    // game.
    const PlayerRecords records = ReadPlayerRecords(*db, name, plySections_->gameFilters(), steps);
    switch (records.outcome) {
        case PlayerRecords::Outcome::Failed:
            stop(QStringLiteral("The statistics database cannot be read: ") + records.error);
            return;
        case PlayerRecords::Outcome::NoGames:
            stop(QStringLiteral("No games found for ") + name.trimmed());
            return;
        case PlayerRecords::Outcome::Shown:
            break;
    }
    // After the games: the skills and the trades the sections show.
    const SkillsHistory skills = ReadSkillsHistory(*db, name);
    if (!skills.ok) {
        stop(QStringLiteral("The statistics database cannot be read: ") + skills.error);
        return;
    }
    // Gets the moves in the order the games reached the tracker.
    const TradeHistory trades = ReadTradeHistory(*db, name, moves.moves());
    if (!trades.ok) {
        stop(QStringLiteral("The statistics database cannot be read: ") + trades.error);
        return;
    }
    showRecords(records, tacticTotals, playerTotals, skills, trades);

    progress.hide();
    window_.SetStatus2(QStringLiteral("Click on a game to view in detail"));
    // lstPlyTac is not in this list: a run always ends in the game view. TradeFrame and lstTrade
    // are shown by showRecords.
    for (QWidget* view :
         std::initializer_list<QWidget*>{lstPlayRes, lstPlayFrame, PlayerTot, TotFrame, lstGoals,
                                         GoalsFrame, SkillFrame, grdSkills, PlaySummFrame}) {
        view->show();
    }
    bringToFront(this);
    show();
}

void PlayerRecordsView::showRecords(const PlayerRecords& records, const TacticTotals& tacticTotals,
                                    const PlayerTotals& playerTotals, const SkillsHistory& skills,
                                    const TradeHistory& trades) {
    showPlayResRows(records);
    // After the games: the totals lists, the skills grid, the trade list and the filter boxes.
    ShowTacticTotals(lstPlyTac, tacticTotals);
    ShowPlayerTotals(PlayerTot, playerTotals, records.isKeeper, records.lastPosition,
                     records.lastSkill);
    ShowGoalTotals(lstGoals, playerTotals);
    ShowSkillsGrid(grdSkills, skills);
    ShowTradeHistory(lstTrade, trades);
    // Only boxes emptied by emptyFilters (or never filled) take the new entries; the others keep
    // the user's choice.
    plySections_->fill(PlayerFilterEntriesOf(records.lists));
    lstTrade->show();
    TradeFrame->show();
    lblPerf->setText(records.bestPerfText);
    lblWins->setText(WinsCaption(records.winCount, records.lossCount, records.drawCount));
}

void PlayerRecordsView::showPlayResRows(const PlayerRecords& records) {
    // The model is made once and reused by later runs; optView_Click and the double click do
    // nothing until it exists.
    if (!playRes_) {
        playRes_ = new ListRowsModel(lstPlayRes);
        lstPlayRes->setModel(playRes_);
    }
    lstPlayRes->hide();
    const QList<PlayResColumn> columns = PlayResColumns(records.isKeeper);
    QStringList headers;
    for (const PlayResColumn& c : columns) {
        headers.append(c.header);
    }
    QList<QStringList> texts;
    QList<QVariant> values;
    for (const PlayerResultRow& row : records.rows) {
        texts.append(row.cells);
        // Each row carries what the double click needs (its date, match code and club), kept apart
        // from the shown texts.
        values.append(QVariantMap{{QStringLiteral("date"), row.date},
                                  {QStringLiteral("code"), row.matchCode},
                                  {QStringLiteral("club"), row.club}});
    }
    playRes_->setColumns(headers);
    playRes_->setRows(texts, values);
    // A column is at least as wide as its header, and the date and the involvement as their
    // longest text, in the desktop's font.
    const QFontMetrics metrics = lstPlayRes->fontMetrics();
    // 16 pixels of room beyond the text's own width.
    const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) + 16; };
    // Reads 28 entries of `columns`, so PlayResColumns must give at least that many.
    for (int i = 0; i < PlayResColumnCount; ++i) {
        const int twips = columns[i].twips;
        // A width of 0 twips stays 0 and marks the column as hidden. Otherwise the column is at
        // least its twips width and at least its header. Example: 600 twips at 96 dpi is 40 px,
        // but a header 50 px wide gives 66.
        int width = twips == 0 ? 0 : std::max(platform::twipsToPixels(twips), fits(headers[i]));
        // Column 0 holds the date: it fits a full dd/MM/yyyy pattern.
        if (twips > 0 && i == 0) {
            width = std::max(width, fits(QStringLiteral("00/00/0000")));
        }
        // Column 2 holds the involvement: it fits the longest of the four texts.
        if (twips > 0 && i == 2) {
            for (const Involvement code :
                 {Involvement::SubAppearance, Involvement::FullGame, Involvement::StartSubstituted,
                  Involvement::UnusedSubstitute}) {
                width = std::max(width, fits(InvolvementText(code)));
            }
        }
        PlayResWidths[static_cast<size_t>(i)] = width;
    }
    // The new rows start in the game view. Columns 11 and 12 are also restored, so they show or
    // hide by their own widths.
    for (int i = 0; i < PlayResColumnCount; ++i) {
        if (i >= PlayerViewFirst) {
            lstPlayRes->setColumnHidden(i, true);
        } else {
            restorePlayResColumn(i);
        }
    }
}

void PlayerRecordsView::restorePlayResColumn(int column) {
    const int width = PlayResWidths[static_cast<size_t>(column)];
    lstPlayRes->setColumnHidden(column, width == 0);
    if (width > 0) {
        lstPlayRes->setColumnWidth(column, width);
    }
}

void PlayerRecordsView::optView_Click(int index) {
    lstPlayRes->hide();
    lstPlyTac->hide();
    // Before the first run there are no columns to switch; the list is only shown again. Example:
    // in the player view, column 3 is hidden and column 15 comes back at its stored width.
    if (playRes_ && (index == 0 || index == 1)) {
        const bool gameView = index == 0;
        for (int i = 0; i < PlayResColumnCount; ++i) {
            if (i <= GameViewLast) {
                if (gameView) {
                    restorePlayResColumn(i);
                } else {
                    lstPlayRes->setColumnHidden(i, true);
                }
            } else if (i >= PlayerViewFirst) {
                if (gameView) {
                    lstPlayRes->setColumnHidden(i, true);
                } else {
                    restorePlayResColumn(i);
                }
            }
        }
    }
    lstPlayRes->show();
}

void PlayerRecordsView::btnTac_Click() {
    lstPlayRes->hide();
    lstPlyTac->show();
}

void PlayerRecordsView::lstPlayRes_DblClick() {
    // Ignored during a job, or before any run has made the rows.
    if (window_.Busy() || !playRes_) {
        return;
    }
    const QModelIndexList selected = lstPlayRes->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        return;
    }
    // Only the first selected cell's row is used; every cell of that row carries the same value.
    const int row = selected.first().row();
    const QVariantMap value = playRes_->rowValue(row).toMap();
    window_.showClubsTab();
    // The selection's date and club are set before ShowGame is called. SqlDate takes the same date
    // as ShownDate.
    ViewerSelection& selection = viewerModel().Selection;
    selection.ShownDate = value.value(QStringLiteral("date")).toDate();
    selection.SqlDate = selection.ShownDate;
    selection.CurClubCode = value.value(QStringLiteral("club")).toString();
    // The club box names the club without running its results.
    window_.setClubText(playRes_->text(row, 5));
    window_.ShowGame(value.value(QStringLiteral("code")).toInt());
}
