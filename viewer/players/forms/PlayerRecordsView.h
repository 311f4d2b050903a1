#pragma once

#include <QWidget>

#include <array>

class ListRowsModel;
class ViewerWindow;
class PlayerSections;
class PlayerTotals;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTreeView;
class TabControl;
class TacticTotals;
struct PlayerRecords;
struct SkillsHistory;
struct TradeHistory;

// The player records screen of the "Players" tab: the filter boxes, the results list in its
// game and player views or the totals by tactic, the player's totals, his goals, his skills
// history and his trades, for the player chosen in the window's player box.
class PlayerRecordsView : public QWidget {
    Q_OBJECT
public:
    PlayerRecordsView(ViewerWindow& window, const TabControl& tab, QWidget* parent);

    // The chosen player's records: every game of his, the results list in the game view, and
    // the screen's views shown. A player without games leaves the tab with only the player box.
    void DoPlayerDet();
    // The sections of a run: the results list and the totals of `records`, the skills grid, the
    // trade list and the filter boxes filled, the trade frame and the captions shown.
    void showRecords(const PlayerRecords& records, const TacticTotals& tacticTotals,
                     const PlayerTotals& playerTotals, const SkillsHistory& skills,
                     const TradeHistory& trades);
    // The screen hidden whole, as HideAllViews hides it, and the grid painting.
    void hideViews();
    // The filter boxes emptied and the performance bands on their first: the next run fills
    // them afresh.
    void emptyFilters();
    // The captions of the wins and the best performance emptied.
    void clearCaptions();
    // The skills grid painted again (when the tab changes).
    void repaintGrid();

    // The records again through the filter boxes as they stand.
    void btnPlayRefresh_Click();
    // The filter boxes back to their first entries; the records stay until "Refresh".
    void btnPlayClear_Click();
    // The results list's columns of the game view (0) or of the player view (1).
    void optView_Click(int index);
    // The totals by tactic and formation in place of the results.
    void btnTac_Click();
    // The selected game on the "Clubs" tab, for the player's club of that game.
    void lstPlayRes_DblClick();

private:
    void showPlayResRows(const PlayerRecords& records);
    // A results column back at its width of the last run, or hidden (a width of 0).
    void restorePlayResColumn(int column);

    ViewerWindow& window_;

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
    QPushButton* btnPlayRefresh = nullptr;
    std::array<QRadioButton*, 2> optView{};  // "Show Game Details", "Show Player Details"
    QRadioButton* btnTac = nullptr;          // "Totals By Tactic": the third of their group
    QButtonGroup* viewOptions = nullptr;
    // The filter boxes, the skills grid's legend and the lists of the player's totals.
    PlayerSections* plySections_ = nullptr;

    // What the last run left for the view switches: its results rows and the results columns'
    // widths in pixels right after it set them up (0: never shown).
    ListRowsModel* playRes_ = nullptr;
    std::array<int, 28> PlayResWidths{};
};
