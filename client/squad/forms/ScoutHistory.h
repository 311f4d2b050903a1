#pragma once

#include <QWidget>

#include <array>

#include "client/loading/ScoutHistoryTable.h"

class QComboBox;
class QLabel;
class QTableView;

class ScoutHistory : public QWidget {
    Q_OBJECT
public:
    static ScoutHistory& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    // The grid of the records that pass the filter, or one row "No Results".
    void ShowScoutHistory();

private:
    // The filter lists' texts.
    ScoutFilter currentFilter() const;
    // The thirteen filter lists, position and signing figure first, then the skills.
    std::array<QComboBox*, 13> filterLists() const;
    std::array<QComboBox*, 11> skillLists() const;
    // The filter the model holds, then the grid under it: at creation and at every read of the
    // scout history file.
    void ShowLoaded();

    QLabel* Background = nullptr;  // the screen's background picture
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
    QTableView* grdScout = nullptr;
    ScoutHistoryGrid* scoutRows = nullptr;  // what grdScout shows
};

// Fills the scout history screen's grid with the records that pass its filter lists, or one
// row "No Results".
void ShowScoutHistory();
