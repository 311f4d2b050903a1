#pragma once

#include <QWidget>

class QComboBox;
class QListWidget;

class SearchResults : public QWidget {
    Q_OBJECT
public:
    static SearchResults& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    void TeamList_Click(int index);

    // The current club's bids and loan approaches, then its scout requests.
    void ShowOrders();
    void AddBidLines();
    void AddScoutRequestLines();

private:
    QComboBox* TeamList = nullptr;  // the managed clubs, row i = club i
    // The current club's bids and loan approaches (kind code 1 or 7 in Qt::UserRole) and its
    // scout requests, the same lines as on Scout.
    QListWidget* lstBidPlayers = nullptr;
    QListWidget* lstScoutedPlayers = nullptr;
};
