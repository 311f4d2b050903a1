#pragma once

#include <QWidget>

#include <vector>

#include "viewer/clubs/ClubResults.h"

class ListRowsModel;
class ViewerWindow;
class QComboBox;
class QGroupBox;
class QModelIndex;
class QPushButton;
class QTreeView;
class TabControl;

// The club results screen of the "Clubs" tab: the filter boxes, the results list and the totals
// by tactic and formation of the club chosen in the window's club box.
class ClubResultsView : public QWidget {
    Q_OBJECT
public:
    ClubResultsView(ViewerWindow& window, const TabControl& tab, QWidget* parent);

    // The chosen club's results through the filter boxes' texts: the results list, the summary
    // lines and the totals, and the filter boxes filled where they are empty.
    void ShowClubResults();
    // The lists, the filter boxes and the totals of `results` (read and shown), and the screen
    // brought to the front.
    void showResults(const ClubResults& results);
    // The results and the totals as they were, without their filters.
    void showLists();
    // True while the results list is shown.
    bool shown() const;
    // The screen hidden whole, as HideAllViews hides it.
    void hideViews();
    // The filter boxes emptied: the next results fill them afresh.
    void emptyFilters();

    void btnGo_Click();
    // The filter boxes back to their first entries; the results stay until "Refresh".
    void btnClear_Click();
    // The tactic and formation filters from a totals row, and the results again.
    void TotalView_DblClick(const QModelIndex& index);
    // The match of a results row.
    void CommonView_DblClick(const QModelIndex& index);

private:
    void buildFilters(const TabControl& tab);
    void fillFilterBoxes(const ClubFilterEntries& entries);
    ClubFilters filterTexts() const;
    void showResultRows(const ClubResults& results);
    void showTotalsRows(const ClubResults& results);
    // The screen in front of its stack, and shown.
    void showScreen();

    ViewerWindow& window_;
    ListRowsModel* results_ = nullptr;
    ListRowsModel* totals_ = nullptr;

    QGroupBox* FrameFlt = nullptr;
    // fltLeague to fltPlay(4), in the order of the table of filter boxes.
    std::vector<QComboBox*> filterBoxes_;
    QPushButton* btnClear = nullptr;
    QPushButton* btnGo = nullptr;
    QGroupBox* ResFrame = nullptr;
    QTreeView* CommonView = nullptr;
    QGroupBox* TotalsFrame = nullptr;
    QTreeView* TotalView = nullptr;
};
