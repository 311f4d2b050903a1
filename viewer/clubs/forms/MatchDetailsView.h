#pragma once

#include <QWidget>

#include <cstdint>

struct MatchDetails;
class ViewerWindow;
class QLabel;
class QPushButton;
class QTreeView;
class TabControl;

// The match details screen of the "Clubs" tab: the head row, both sides, each side's players,
// man of the match and set-piece takers, the goals, and the buttons to the league table and the
// match's summary.
class MatchDetailsView : public QWidget {
    Q_OBJECT
public:
    MatchDetailsView(ViewerWindow& window, const TabControl& tab, QWidget* parent);

    // One match's details: the head row from the side of the club whose code the viewer's
    // selection holds, both sides, their players and the goals. Afterwards the selection holds
    // the match and the home club.
    void ShowGame(int32_t matchCode);
    // The lists and labels of `details`, and the screen brought to the front.
    void showDetails(const MatchDetails& details);
    // Places the screen's views and hides them.
    void SetSize();
    // The screen hidden whole, as HideAllViews hides it; showing it shows its views again.
    void hideViews();
    // The screen's buttons follow the window's "Back" button in the tab order, as in their row.
    void followInTabOrder(QWidget* back);

    // The buttons under the match: the league table of its home club and week; the stored
    // summary of the match, in the one summary window.
    void btnTables_Click();
    void btnSummary_Click();

private:
    ViewerWindow& window_;
    const TabControl& tab_;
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
    QPushButton* btnTables = nullptr;
    QPushButton* btnSummary = nullptr;
};
