#pragma once

#include <QWidget>

#include "client/squad/forms/MarketOrders.h"
#include "client/squad/forms/PortraitBox.h"

class BackgroundLabel;
class QLabel;
class QComboBox;
class QLineEdit;
class QListView;
class QPushButton;
class QModelIndex;
class QTreeView;
class MarketPlayerList;
struct ExportPlayerRec;

class Scout : public QWidget {
    Q_OBJECT
public:
    static Scout& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    void TeamList_Click(int index);
    void lvwScoutTeams_Click();
    void lvwScoutPlayers_ColumnClick(int column);
    void lvwScoutPlayers_ItemClick(const QModelIndex& index);
    void cmdBid_Click();
    void cmdLoan_Click();
    void cmdRemoveBid_Click();
    void cmdScout_Click();
    void cmdUnScout_Click();
    void Command1_Click();
    void btnScoutHist_Click();
    void BtnReturnToMain_Click();

    // The current club's bids and loan approaches, then its scout requests.
    void ShowOrders();

    // Draws the portrait of a player of another club and shows his name beside it; a player
    // without a body code leaves the portrait shown as it was.
    void ShowScoutPic(const ExportPlayerRec& item);

private:
    MarketSelection selection() const;

    BackgroundLabel* Background = nullptr;  // the screen's background picture
    QComboBox* TeamList = nullptr;          // the managed clubs, row i = club i
    QListView* lvwScoutTeams = nullptr;     // every club of the week, item data = its section
    // The chosen club's players, shown from the week's export.
    MarketPlayerList* players = nullptr;
    QTreeView* lvwScoutPlayers = nullptr;
    MarketOrders orders;
    PortraitBox portrait;
    QLineEdit* PortLabel = nullptr;  // the portrait's player
    QPushButton* Command1 = nullptr;
    QPushButton* btnScoutHist = nullptr;
    QPushButton* BtnReturnToMain = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

    // The player last clicked, as his row shows him.
    QString SelectedPlayer;
    QString SelectedMinValue;
    QString SelectedMaxValue;
    QString SelectedSign;
    QString SelectedLoanWeeks;
    QString SelectedLoanClub;
    QString SelectedManaged;
    int PlayerSortColumn = -1;
    Qt::SortOrder PlayerSortOrder = Qt::AscendingOrder;
};
