#pragma once

#include <QWidget>

#include <array>

#include "client/squad/ScoutHistoryTable.h"

class BackgroundLabel;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;

class ScoutHistory : public QWidget {
    Q_OBJECT
public:
    static ScoutHistory& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    // The grid of the records that pass the filter, or one row "No Results".
    void ShowScoutHistory();

    void btnRefresh_Click();
    // Removes the report of the grid's current row from the history, once the manager agrees.
    void BtnRemove_Click();
    // A press on the grid's heading, `yTwips` below its top: sorts the rows by the column, text
    // and numeric columns each toggling between descending and ascending; nothing for a press
    // deeper than 210 twips.
    void grdScout_MouseDown(int column, double yTwips);
    void BtnReturnToScout_Click();
    void BtnReturnToMain_Click();

private:
    // The filter lists' texts.
    ScoutFilter currentFilter() const;
    // The thirteen filter lists, position and signing figure first, then the skills.
    std::array<QComboBox*, 13> filterLists() const;
    std::array<QComboBox*, 11> skillLists() const;
    // The filter the model holds, then the grid under it: at creation and at every read of the
    // scout history file.
    void ShowLoaded();

    // The grid's last sort: 6 text descending, 5 text ascending, 4 numeric descending,
    // 3 numeric ascending; 0 before the first. A refill of the grid keeps it.
    int ScoutHistSortMode = 0;

    BackgroundLabel* Background = nullptr;  // the screen's background picture
    QGroupBox* Frame1 = nullptr;            // holds the filters
    QComboBox* cboPos = nullptr;
    QComboBox* cboSign = nullptr;
    QComboBox* cboPA = nullptr;
    QComboBox* cboCO = nullptr;
    QComboBox* cboTA = nullptr;
    QComboBox* cboRU = nullptr;
    QComboBox* cboSH = nullptr;
    QComboBox* cboDR = nullptr;
    QComboBox* cboDH = nullptr;
    QComboBox* cboOH = nullptr;
    QComboBox* cboFL = nullptr;
    QComboBox* cboST = nullptr;
    QComboBox* cboCR = nullptr;
    QPushButton* btnRefresh = nullptr;
    QPushButton* BtnRemove = nullptr;
    QTableView* grdScout = nullptr;
    QPushButton* BtnReturnToScout = nullptr;
    QPushButton* BtnReturnToMain = nullptr;
    ScoutHistoryGrid* scoutRows = nullptr;  // what grdScout shows
};

// Fills the scout history screen's grid with the records that pass its filter lists, or one
// row "No Results".
void ShowScoutHistory();
