#pragma once

#include <QWidget>

class ViewerWindow;
class QComboBox;
class QDate;
class QModelIndex;
class QTreeView;
class TabControl;
struct LeagueWeek;
struct LeagueWeekLists;

// The league table screen of the "Clubs" tab: a league's table for a week, the week's matches
// of the league, and the boxes that choose the league and the week.
class LeagueTablesView : public QWidget {
    Q_OBJECT
public:
    LeagueTablesView(ViewerWindow& window, const TabControl& tab, QWidget* parent);

    // The table and matches of the league and week the two boxes' texts name.
    void ShowLeagueTable();
    // The table and the matches of `week`, and the screen brought to the front.
    void showWeek(const LeagueWeek& week);
    // The league and week boxes set to `league` and `week` without running their clicks.
    void chooseWeek(const QString& league, const QDate& week);
    // The leagues and weeks of the stored tables in their boxes, none chosen.
    void fillLists(const LeagueWeekLists& lists);
    void clearLists();
    // Places the screen's views and hides them.
    void SetSize();
    // The screen hidden whole, as HideAllViews hides it; showing it shows its views again.
    void hideViews();

    void cboLeague_Click();
    void cboWeek_Click();
    // The results of a table's club.
    void TableView_DblClick(const QModelIndex& index);
    // The details of a week's match.
    void WeekView_DblClick(const QModelIndex& index);

private:
    ViewerWindow& window_;
    const TabControl& tab_;
    QTreeView* TableView = nullptr;
    QTreeView* WeekView = nullptr;
    QComboBox* cboLeague = nullptr;  // the leagues of the stored tables
    QComboBox* cboWeek = nullptr;    // the weeks of the stored tables, oldest first
};
