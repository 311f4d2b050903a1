#pragma once

#include <QPoint>

#include <span>

#include "client/squad/TransferMarket.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRect;
class QTreeView;
class MarketPlayerList;
class QWidget;
class QWidget;
namespace platform {
class UpDown;
}

// The order controls the scouting screen and the detailed player search both carry: the bid
// boxes and their spinners, the five order buttons, and the current club's bid and scout lists,
// whose lines carry the player (and club) they remove. Each screen owns one, made in its load
// step, and gives it the selection its own list keeps.
struct MarketOrders {
    QLineEdit* txtBidAmount = nullptr;
    QLineEdit* txtBidContract = nullptr;
    QLineEdit* txtBidIncentive = nullptr;
    platform::UpDown* UpAmount = nullptr;
    platform::UpDown* UpDown6 = nullptr;
    platform::UpDown* UpIncentive = nullptr;
    QLabel* Text2 = nullptr;  // "Amount", "Contract", "Incentive"
    QLabel* Text25 = nullptr;
    QLabel* Text1 = nullptr;
    QLabel* Text3 = nullptr;  // "Bids", "Scouting"
    QLabel* Text4 = nullptr;
    QListWidget* lstBidPlayers = nullptr;
    QListWidget* lstScoutedPlayers = nullptr;
    QPushButton* cmdBid = nullptr;
    QPushButton* cmdLoan = nullptr;
    QPushButton* cmdRemoveBid = nullptr;
    QCheckBox* chkScoutAgg = nullptr;
    QPushButton* cmdScout = nullptr;
    QPushButton* cmdUnScout = nullptr;

    // Makes the controls on `screen` in one block (660 by 300 pixels) with its top left corner
    // at `at`.
    void create(QWidget& screen, QPoint at);

    // Refills both order lists from the current club.
    void showOrders();
    // A player was clicked: the amount box takes his minimum value as listed, the amount
    // spinner runs over his values and the incentive spinner up to his incentive limit.
    void playerClicked(const MarketSelection& selected);

    void bid(MarketScreen screen, const MarketSelection& selected);
    void loan(MarketScreen screen, const MarketSelection& selected);
    void scout(MarketScreen screen, const MarketSelection& selected);
    void removeBid();
    void removeScout();

private:
    BidBoxes boxes() const;
    void showWarnings(const QList<Refusal>& warnings);
    // Shows a refusal, or marks the orders changed and rebuilds every order view.
    void finish(const Outcome& refusal);
};

// A column a market result list shows: its title and width in twips.
struct ListColumn {
    const char* title;
    int twips;
};

// The player list of a market screen, `lvwScoutPlayers`, showing `players`: one row per player,
// sorted by header clicks the screen handles.
QTreeView* AddMarketPlayerList(QWidget& screen, const QRect& geometry, MarketPlayerList& players);

// Empties a result list and gives it these columns, `firstValue` and the one after it
// right-aligned, then `hidden` columns only the program reads. A column is never narrower than its
// title, and the value columns fit nine digits.
void ResetResultList(QTreeView& list, MarketPlayerList& players,
                     std::span<const ListColumn> columns, int hidden, int firstValue);

// A header click: the column last clicked again reverses the order, another sorts ascending.
void SortByHeader(MarketPlayerList& players, int column, int& sortColumn, Qt::SortOrder& order);
