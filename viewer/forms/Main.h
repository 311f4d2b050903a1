#pragma once

#include <QWidget>

#include <array>
#include <cstdint>

#include "viewer/window/forms/ViewerWindow.h"

class ClubResultsView;
class LeagueTablesView;
class MatchDetailsView;
class PackCommands;
class PlayerRecordsView;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class ReadProgress;
class TabControl;

// The viewer's one window: a "Clubs" tab and a "Players" tab, each with its box of names at the
// top, a stack of screens under it and a status row at the bottom. The "Clubs" tab's screens are
// a club's results, a match's details and the league tables; the "Players" tab's is a player's
// records; the pack commands stand beside the boxes. The window keeps what its screens share:
// the club and player boxes, the club's summary lines, the "Back" button under the match and
// table screens, the status rows, the one long job at a time, and the ways from one screen to
// another.
class Main : public ViewerWindow {
    Q_OBJECT
public:
    // The window and its controls; the load step runs when instance() makes it.
    Main();
    static Main& instance();

    // The load step: the splash window, the views' layout, then main.mdb opened and the club
    // table and the club, player, league and week lists read afresh. It runs when the window is
    // made and again after a statistics pack has been imported; a missing or unreadable database
    // is reported and leaves the window open with empty lists.
    void Form_Load() override;

    // Places the match-detail and league-table views and hides them.
    void SetSize();

    // The status lines of the two tabs, with the hourglass on this window while busy; each
    // paints at once.
    void SetStatusBusy(const QString& text) override;
    void SetStatus(const QString& text) override;
    void SetStatus2Busy(const QString& text) override;
    void SetStatus2(const QString& text) override;
    // The "Clubs" tab's status line set as it stands: the pointer is left alone and no event
    // runs before it is painted.
    void SetStatusText(const QString& text) override;
    // A long read on the progress bar of the "Clubs" tab's status row, or of the "Players" tab's.
    ReadProgress StartProgress() override;
    ReadProgress StartProgress2() override;

    // Hides every view of the tab shown, before a handler shows its screen's views.
    void HideAllViews() override;

    void SSTab1_Click(int previousTab);
    // The "Clubs" tab brought to the front and painted.
    void showClubsTab() override;

    // The club box's text: the club whose results are read.
    QString clubName() const override;
    // Sets the club box's text without running its click.
    void setClubText(const QString& clubName) override;
    // A club picked in the club list: its filter boxes start afresh.
    void Combo1_Click();
    // The summary lines of the club whose results are shown, and its pack offered.
    void showClubDetails(const std::array<QString, 4>& details) override;

    // The player box's text: the player whose records are read.
    QString playerName() const override;
    // A player picked in the player box: his filter boxes start afresh.
    void Combo2_Click();
    // The commands that stay usable while the player records run.
    QList<QWidget*> freeDuringPlayerRun() const override;

    // The screens of the "Clubs" tab as the screens of either tab (and the benchmarks) open
    // them. The chosen club's results through the filter boxes' texts.
    void ShowClubResults() override;
    // One match's details: the head row from the side of the club whose code the viewer's
    // selection holds, both sides, their players and the goals. Afterwards the selection holds
    // the match and the home club. The player records open a match this way too.
    void ShowGame(int32_t matchCode) override;
    // The table and matches of the league and week the table screen's boxes name.
    void ShowLeagueTable();
    // The same for a league and week chosen in the boxes first.
    void showLeagueTable(const QString& league, const QDate& week) override;
    void showResultsLists() override;
    // The "Back" button, under the match and table screens.
    void offerBack() override;

    // The button under the match and table screens: back to the club results.
    void BtnBack_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildClubsTab(QWidget* page);
    void buildPlayersTab(QWidget* page);
    // The stack of screens of `page`, from `top` twips down to the page's bottom.
    QStackedWidget* newScreenStack(QWidget* page, int top);
    // The views of the "Clubs" tab hidden, as HideAllViews hides them.
    void hideClubViews();
    // Both tabs as the window first shows them: no club's results, no match, no table, no
    // player's records, empty status lines.
    void showAsAtStart();
    void setStatusLine(QLabel* line, const QString& text, bool busy);

    // The list loaders; false when the database refused them (reported).
    bool LoadPlayerList();
    bool LoadLeagueWeekLists();
    bool LoadTeamList();
    // A database that cannot be read: said once, naming the file; the window stays.
    void ReportDatabaseFailure(const QString& error);
    // The club, player, league and week lists emptied.
    void clearLists();

    TabControl* SSTab1 = nullptr;
    PackCommands* packCommands_ = nullptr;

    // "Clubs" tab.
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;  // the clubs with enough matches, sorted
    std::array<QLabel*, 4> Detail{};
    QStackedWidget* clubScreens_ = nullptr;
    ClubResultsView* clubResults_ = nullptr;
    MatchDetailsView* matchDetails_ = nullptr;
    LeagueTablesView* leagueTables_ = nullptr;
    QPushButton* BtnBack = nullptr;
    QLabel* Status = nullptr;
    QProgressBar* Progress = nullptr;

    // "Players" tab.
    QLabel* Label2 = nullptr;
    QComboBox* Combo2 = nullptr;  // every player's name, sorted
    QStackedWidget* playerScreens_ = nullptr;
    PlayerRecordsView* playerRecords_ = nullptr;
    QLabel* Status2 = nullptr;
    QProgressBar* PlProgress = nullptr;
};
