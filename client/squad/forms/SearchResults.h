#pragma once

#include <QWidget>

#include "client/squad/forms/MarketOrders.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QModelIndex;
class QTreeView;
class MarketPlayerList;

class SearchResults : public QWidget {
    Q_OBJECT
public:
    static SearchResults& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    // The scouting screen's "Search": the filters get their first choices when the position
    // filter shows nothing yet; afterwards they keep what the manager chose.
    void PresetFiltersOnce();

    void TeamList_Click(int index);
    void btnSearch_Click();
    void lvwScoutPlayers_ColumnClick(int column);
    void lvwScoutPlayers_ItemClick(const QModelIndex& index);
    void BtnReturnToMain_Click();

    // The current club's bids and loan approaches, then its scout requests.
    void ShowOrders();

private:
    MarketSelection selection() const;
    void enableRowActions(bool enabled);

    QComboBox* TeamList = nullptr;  // the managed clubs, row i = club i
    QLineEdit* txtPlayerSearch = nullptr;
    QComboBox* ComboPos = nullptr;
    QComboBox* ComboAge = nullptr;
    QComboBox* ComboSkill = nullptr;
    QComboBox* ComboValue = nullptr;
    QComboBox* ComboPerf = nullptr;
    QComboBox* ComboSign = nullptr;
    QComboBox* ComboMgd = nullptr;
    QPushButton* btnSearch = nullptr;
    QLineEdit* txtReading = nullptr;
    MarketPlayerList* players = nullptr;  // the results, shown from the week's export
    QTreeView* lvwScoutPlayers = nullptr;
    QPushButton* BtnReturnToMain = nullptr;
    MarketOrders orders;

    // The row last clicked, as it shows him.
    QString SelectedClub;
    QString SelectedPlayer;
    QString SelectedMinValue;
    QString SelectedMaxValue;
    QString SelectedSign;
    QString SelectedLoanWeeks;
    QString SelectedManaged;
    QString SelectedLoanClub;
    int PlayerSortColumn = -1;
    Qt::SortOrder PlayerSortOrder = Qt::AscendingOrder;
};
