#pragma once

#include <QWidget>

#include "client/squad/forms/PortraitBox.h"

class QLabel;
class QComboBox;
class QLineEdit;
class QListWidget;
struct ExportPlayerRec;

class Scout : public QWidget {
    Q_OBJECT
public:
    static Scout& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    void TeamList_Click(int index);

    // The current club's bids and loan approaches, then its scout requests.
    void ShowOrders();
    void AddBidLines();
    void AddScoutRequestLines();

    // Draws the portrait of a player of another club and shows his name beside it; a player
    // without a body code leaves the portrait shown as it was.
    void ShowScoutPic(const ExportPlayerRec& item);

private:
    QLabel* Background = nullptr;          // the screen's background picture
    QComboBox* TeamList = nullptr;         // the managed clubs, row i = club i
    QListWidget* lvwScoutTeams = nullptr;  // every club of the week, item data = its section
    // The current club's bids and loan approaches (kind code 1 or 7 in Qt::UserRole) and its
    // scout requests.
    QListWidget* lstBidPlayers = nullptr;
    QListWidget* lstScoutedPlayers = nullptr;
    PortraitBox portrait;
    QLineEdit* PortLabel = nullptr;  // the portrait's player
};
