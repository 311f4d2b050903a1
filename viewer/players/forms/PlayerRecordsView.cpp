// The player records of the "Players" tab: the run over the chosen player's games, the results
// list in its game and player views, the totals view and the way from a game to the "Clubs" tab.

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeView>

#include <algorithm>

#include "platform/Twips.h"
#include "viewer/clubs/ViewerModel.h"
#include "viewer/clubs/forms/ListRowsModel.h"
#include "viewer/clubs/forms/Main.h"
#include "viewer/clubs/forms/ViewerControls.h"
#include "viewer/players/PlayerFilters.h"
#include "viewer/players/PlayerRecords.h"
#include "viewer/players/PlayerTotals.h"
#include "viewer/players/SkillsHistory.h"
#include "viewer/players/TradeHistory.h"
#include "viewer/players/forms/PlayerSections.h"

namespace {

// The columns of the two views of the results list: the game view shows the match, the player
// view his figures; "Code" and "ShortTeam" are in neither.
constexpr int GameViewLast = 10;
constexpr int PlayerViewFirst = 13;
constexpr int PlayResColumnCount = 28;

}  // namespace

void Main::connectPlayersTab() {
    // A player picked from the list, never one passed over while the list is filled.
    connect(Combo2, &QComboBox::activated, this, &Main::Combo2_Click);
    connect(btnPlayRefresh, &QPushButton::clicked, this, &Main::btnPlayRefresh_Click);
    connect(plySections_->clearButton(), &QPushButton::clicked, this, &Main::btnPlayClear_Click);
    for (int i = 0; i < static_cast<int>(optView.size()); ++i) {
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
    connect(lstPlayRes, &QTreeView::doubleClicked, this, &Main::lstPlayRes_DblClick);
}

QList<QComboBox*> Main::playerFilterBoxes() const {
    return plySections_->emptiedBoxes();
}

PlayerGameFilters Main::playerFilterTexts() const {
    return plySections_->gameFilters();
}

void Main::Combo2_Click() {
    if (Busy()) {
        return;
    }
    // A new player starts without filters: the boxes are filled from his games, the
    // performance bands keep theirs.
    for (QComboBox* box : playerFilterBoxes()) {
        box->clear();
        box->clearEditText();
    }
    plySections_->perfBox()->setCurrentIndex(0);
    plySections_->perfBox()->setEditText(plySections_->perfBox()->itemText(0));
    DoPlayerDet();
}

void Main::btnPlayClear_Click() {
    plySections_->clear();
}

void Main::btnPlayRefresh_Click() {
    if (!Busy()) {
        DoPlayerDet();
    }
}

void Main::DoPlayerDet() {
    // The player pack may be made while the run waits for the window: it reads what the run
    // reads and changes nothing of it.
    BusyGuard::Job job(busy_, {btnPlyExport});
    const QString name = Combo2->currentText();
    SetStatus2Busy(QStringLiteral("Please wait - Getting Player information for ") + name);
    PlProgress->setValue(0);
    PlProgress->show();
    HideAllViews();
    lblPerf->clear();
    // Every run starts in the game view; choosing it switches the old columns at once.
    optView[0]->setChecked(true);

    const auto stop = [&](const QString& status) {
        PlProgress->hide();
        SetStatus2(status);
    };
    platform::SqlDatabase* db = viewerModel().database();
    if (!db) {
        stop(QStringLiteral("No games found for ") + name.trimmed());
        return;
    }
    // The window's events and the progress are serviced now and then, not per game.
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    PlayerRunSteps steps;
    steps.progress = [&](int read, int stored) {
        if (sinceEvents.elapsed() >= 30) {
            PlProgress->setMaximum(std::max(stored, read));
            PlProgress->setValue(read);
            QCoreApplication::processEvents();
            sinceEvents.restart();
        }
    };
    ClubMoveTracker moves;
    TacticTotals tacticTotals;
    PlayerTotals playerTotals;
    steps.clubMove = [&](const PlayerGame& g) { moves.see(g); };
    // The boxes are read for every game: a choice changed during the run holds for the games
    // still to come.
    steps.passesResultFilters = [&](const PlayerGame& g) {
        return PassesResultFilters(plySections_->resultFilters(), g);
    };
    steps.tacticTotals = [&](const PlayerGame& g) { tacticTotals.add(g); };
    steps.playerTotals = [&](const PlayerGame& g) { playerTotals.add(g); };
    const PlayerRecords records = ReadPlayerRecords(*db, name, playerFilterTexts(), steps);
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
    IsKeeper = records.isKeeper;
    showPlayResRows(records);
    // After the games: the totals lists, the skills grid, the trade list and the filter boxes.
    ShowTacticTotals(lstPlyTac, tacticTotals);
    ShowPlayerTotals(PlayerTot, playerTotals, records.isKeeper, records.lastPosition,
                     records.lastSkill);
    ShowGoalTotals(lstGoals, playerTotals);
    const SkillsHistory skills = ReadSkillsHistory(*db, name);
    if (!skills.ok) {
        stop(QStringLiteral("The statistics database cannot be read: ") + skills.error);
        return;
    }
    ShowSkillsGrid(grdSkills, skills);
    const TradeHistory trades = ReadTradeHistory(*db, name, moves.moves());
    if (!trades.ok) {
        stop(QStringLiteral("The statistics database cannot be read: ") + trades.error);
        return;
    }
    ShowTradeHistory(lstTrade, trades);
    plySections_->fill(PlayerFilterEntriesOf(records.lists));
    lstTrade->show();
    TradeFrame->show();
    lblPerf->setText(records.bestPerfText);
    lblWins->setText(WinsCaption(records.winCount, records.lossCount, records.drawCount));

    PlProgress->hide();
    SetStatus2(QStringLiteral("Click on a game to view in detail"));
    for (QWidget* view :
         std::initializer_list<QWidget*>{lstPlayRes, lstPlayFrame, PlayerTot, TotFrame, lstGoals,
                                         GoalsFrame, SkillFrame, grdSkills, PlaySummFrame}) {
        view->show();
    }
}

void Main::showPlayResRows(const PlayerRecords& records) {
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
        values.append(QVariantMap{{QStringLiteral("date"), row.date},
                                  {QStringLiteral("code"), row.matchCode},
                                  {QStringLiteral("club"), row.club}});
    }
    playRes_->setColumns(headers);
    playRes_->setRows(texts, values);
    // A column is at least as wide as its header, and the date and the involvement as their
    // longest text, in the desktop's font.
    const QFontMetrics metrics = lstPlayRes->fontMetrics();
    const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) + 16; };
    for (int i = 0; i < PlayResColumnCount; ++i) {
        const int twips = columns[i].twips;
        int width = twips == 0 ? 0 : std::max(platform::twipsToPixels(twips), fits(headers[i]));
        if (twips > 0 && i == 0) {
            width = std::max(width, fits(QStringLiteral("00/00/0000")));
        }
        if (twips > 0 && i == 2) {
            for (const Involvement code :
                 {Involvement::SubAppearance, Involvement::FullGame, Involvement::StartSubstituted,
                  Involvement::UnusedSubstitute}) {
                width = std::max(width, fits(InvolvementText(code)));
            }
        }
        PlayResWidths[static_cast<size_t>(i)] = width;
    }
    for (int i = 0; i < PlayResColumnCount; ++i) {
        if (i >= PlayerViewFirst) {
            lstPlayRes->setColumnHidden(i, true);
        } else {
            restorePlayResColumn(i);
        }
    }
}

void Main::restorePlayResColumn(int column) {
    const int width = PlayResWidths[static_cast<size_t>(column)];
    lstPlayRes->setColumnHidden(column, width == 0);
    if (width > 0) {
        lstPlayRes->setColumnWidth(column, width);
    }
}

void Main::optView_Click(int index) {
    lstPlayRes->hide();
    lstPlyTac->hide();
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

void Main::btnTac_Click() {
    lstPlayRes->hide();
    lstPlyTac->show();
}

void Main::lstPlayRes_DblClick() {
    if (Busy() || !playRes_) {
        return;
    }
    const QModelIndexList selected = lstPlayRes->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        return;
    }
    const int row = selected.first().row();
    const QVariantMap value = playRes_->rowValue(row).toMap();
    SSTab1->setCurrentIndex(0);
    repaint();
    ViewerSelection& selection = viewerModel().Selection;
    selection.ShownDate = value.value(QStringLiteral("date")).toDate();
    selection.SqlDate = selection.ShownDate;
    selection.CurClubCode = value.value(QStringLiteral("club")).toString();
    // The club box names the club without running its results.
    setClubText(playRes_->text(row, 5));
    ShowGame(value.value(QStringLiteral("code")).toInt());
}
