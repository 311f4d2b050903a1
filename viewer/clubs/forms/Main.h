#pragma once

#include <QWidget>

#include <array>
#include <cstdint>

#include "viewer/clubs/ClubResults.h"
#include "viewer/clubs/forms/BusyGuard.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QModelIndex;
class ListRowsModel;
class PlayerSections;
class QButtonGroup;
class QProgressBar;
class QPushButton;
class QRadioButton;
struct PlayerGameFilters;
struct PlayerRecords;
class QTableWidget;
class QTreeView;
class TabControl;

// The viewer's one window: a "Clubs" tab with the club list, the club's results, a match's
// details and the league tables, and a "Players" tab with the player records. Every screen of a
// tab is some of its views shown and the rest hidden.
class Main : public QWidget {
    Q_OBJECT
public:
    // The window and its controls; the load step runs when instance() makes it.
    Main();
    static Main& instance();

    // The load step: the splash window, the views' layout, then main.mdb opened and the club
    // table and the club, player, league and week lists read afresh. It runs when the window is
    // made and again after a statistics pack has been imported; a missing or unreadable database
    // is reported and leaves the window open with empty lists.
    void Form_Load();

    // Places the match-detail and league-table views and hides them.
    void SetSize();

    // The status lines of the two tabs, with the hourglass on this window while busy; each
    // paints at once.
    void SetStatusBusy(const QString& text);
    void SetStatus(const QString& text);
    void SetStatus2Busy(const QString& text);
    void SetStatus2(const QString& text);

    // Hides every view of the tab shown, before a handler shows its screen's views.
    void HideAllViews();

    void SSTab1_Click(int previousTab);

    // The chosen club's results through the filter boxes' texts: the results list, the summary
    // lines and the totals, and the filter boxes filled where they are empty.
    void ShowClubResults();
    // A club picked in the club list: its filter boxes start afresh.
    void Combo1_Click();
    void btnGo_Click();
    // The filter boxes back to their first entries; the results stay until "Refresh".
    void btnClear_Click();
    // The tactic and formation filters from a totals row, and the results again.
    void TotalView_DblClick(const QModelIndex& index);

    // The statistics pack of the club in the club box, or of the player in the player box,
    // written into Pack.tvp after a question.
    void btnManager_Click();
    void btnPlyExport_Click();
    // Pack.tvp of the program folder added to the database after a question, then the load
    // step run again.
    void btnImport_Click();

    // The chosen player's records: every game of his, the results list in the game view, and
    // the tab's views shown. A player without games leaves the tab with only the player box.
    void DoPlayerDet();
    // A player picked in the player box: his filter boxes start afresh.
    void Combo2_Click();
    // The records again through the filter boxes as they stand.
    void btnPlayRefresh_Click();
    // The player's filter boxes back to their first entries; the records stay until "Refresh".
    void btnPlayClear_Click();
    // The results list's columns of the game view (0) or of the player view (1).
    void optView_Click(int index);
    // The totals by tactic and formation in place of the results.
    void btnTac_Click();
    // The selected game on the "Clubs" tab, for the player's club of that game.
    void lstPlayRes_DblClick();

    // One match's details: the head row from the side of the club whose code the viewer's
    // selection holds, both sides, their players and the goals. Afterwards the selection holds
    // the match and the home club. The player records open a match this way too.
    void ShowGame(int32_t matchCode);
    // The match of a results row.
    void CommonView_DblClick(const QModelIndex& index);
    // The club results of the club in the club list again.
    void BtnBack_Click();

    // The league table of the shown match's home club and week, with the week's matches.
    void btnTables_Click();
    // The table and matches of the league and week the two boxes' texts name.
    void ShowLeagueTable();
    void cboLeague_Click();
    void cboWeek_Click();
    // The results of a table's club.
    void TableView_DblClick(const QModelIndex& index);
    // The details of a week's match.
    void WeekView_DblClick(const QModelIndex& index);

    // The stored summary of the match shown, in the one summary window.
    void btnSummary_Click();

    // True while a long job runs: the window's other commands are disabled meanwhile.
    bool Busy() const { return busy_.busy(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildClubsTab(QWidget* page);
    // The views of each tab hidden, as HideAllViews hides them.
    void hideClubViews();
    void hidePlayerViews();
    // Both tabs as the window first shows them: no club's results, no match, no table, no
    // player's records, empty status lines.
    void showAsAtStart();
    void buildFilters();
    void buildPlayersTab(QWidget* page);
    void connectPlayersTab();
    void setStatusLine(QLabel* line, const QString& text, bool busy);

    // The list loaders; false when the database refused them (reported).
    bool LoadPlayerList();
    bool LoadLeagueWeekLists();
    bool LoadTeamList();
    // A database that cannot be read: said once, naming the file; the window stays.
    void ReportDatabaseFailure(const QString& error);

    // The filter boxes in the order they are emptied and cleared.
    QList<QComboBox*> filterBoxes() const;
    void fillFilterBoxes(const ClubFilterEntries& entries);
    ClubFilters filterTexts() const;
    void showResultRows(const ClubResults& results);
    void showTotalsRows(const ClubResults& results);
    // The run both pack exports share; `club` chooses the club pack.
    void ExportPack(const QString& name, bool club);

    // The player tab's filter boxes, in the order they are emptied, and their texts.
    QList<QComboBox*> playerFilterBoxes() const;
    PlayerGameFilters playerFilterTexts() const;
    void showPlayResRows(const PlayerRecords& records);
    // A results column back at its width of the last run, or hidden (a width of 0).
    void restorePlayResColumn(int column);

    // Sets the club list's text without running its click.
    void setClubText(const QString& clubName);

    BusyGuard busy_{*this};
    ListRowsModel* results_ = nullptr;
    ListRowsModel* totals_ = nullptr;

    TabControl* SSTab1 = nullptr;

    // "Clubs" tab.
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;  // the clubs with enough matches, sorted
    QPushButton* btnImport = nullptr;
    QPushButton* btnManager = nullptr;
    std::array<QLabel*, 4> Detail{};
    QGroupBox* FrameFlt = nullptr;
    QComboBox* fltLeague = nullptr;
    QComboBox* fltVenue = nullptr;
    QComboBox* fltOpponent = nullptr;
    QComboBox* fltTactic = nullptr;
    QComboBox* fltOppTac = nullptr;
    QComboBox* fltForm = nullptr;
    QComboBox* fltOppForm = nullptr;
    QComboBox* fltManager = nullptr;
    QComboBox* fltGoals = nullptr;
    QComboBox* fltOppPlay = nullptr;
    std::array<QComboBox*, 5> fltPlay{};
    QPushButton* btnClear = nullptr;
    QPushButton* btnGo = nullptr;
    QGroupBox* ResFrame = nullptr;
    QTreeView* CommonView = nullptr;
    QGroupBox* TotalsFrame = nullptr;
    QTreeView* TotalView = nullptr;
    QTreeView* HeadView = nullptr;
    QTreeView* ResView = nullptr;
    QTreeView* HomeTeamView = nullptr;
    QTreeView* AwayTeamView = nullptr;
    QTreeView* GoalsView = nullptr;
    QLabel* lblHome = nullptr;
    QLabel* lblAway = nullptr;
    QLabel* HomeMOM = nullptr;
    QLabel* AwayMOM = nullptr;
    QLabel* lblHomeDet = nullptr;
    QLabel* lblAwayDet = nullptr;
    QTreeView* TableView = nullptr;
    QTreeView* WeekView = nullptr;
    QComboBox* cboLeague = nullptr;  // the leagues of the stored tables
    QComboBox* cboWeek = nullptr;    // the weeks of the stored tables, oldest first
    QPushButton* BtnBack = nullptr;
    QPushButton* btnTables = nullptr;
    QPushButton* btnSummary = nullptr;
    QLabel* Status = nullptr;
    QProgressBar* Progress = nullptr;

    // "Players" tab.
    QLabel* Label2 = nullptr;
    QComboBox* Combo2 = nullptr;  // every player's name, sorted
    QPushButton* btnPlyExport = nullptr;
    QGroupBox* PlaySummFrame = nullptr;
    QGroupBox* lstPlayFrame = nullptr;
    QGroupBox* TotFrame = nullptr;
    QGroupBox* GoalsFrame = nullptr;
    QGroupBox* SkillFrame = nullptr;
    QGroupBox* TradeFrame = nullptr;
    QTreeView* lstPlayRes = nullptr;
    QTreeView* lstPlyTac = nullptr;
    QTreeView* PlayerTot = nullptr;
    QTreeView* lstGoals = nullptr;
    QTableWidget* grdSkills = nullptr;
    QTreeView* lstTrade = nullptr;
    QLabel* lblWins = nullptr;
    QLabel* lblPerf = nullptr;
    QLabel* Status2 = nullptr;
    QProgressBar* PlProgress = nullptr;
    QPushButton* btnPlayRefresh = nullptr;
    std::array<QRadioButton*, 2> optView{};  // "Show Game Details", "Show Player Details"
    QRadioButton* btnTac = nullptr;          // "Totals By Tactic": the third of their group
    QButtonGroup* viewOptions = nullptr;
    // The filter boxes, the skills grid's legend and the lists of the player's totals.
    PlayerSections* plySections_ = nullptr;

    // What the last player run left for the view switches: the layout it chose and the
    // results columns' widths in pixels right after it set them up (0: never shown).
    ListRowsModel* playRes_ = nullptr;
    bool IsKeeper = false;
    std::array<int, 28> PlayResWidths{};
};
