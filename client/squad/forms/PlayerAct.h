#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace platform {
class UpDown;
}

// The player action dialog: the figures of a sale to another club, a secret listing or a
// contract offer. Modeless; its boxes keep what was typed from one use to the next.
class PlayerAct : public QWidget {
    Q_OBJECT
public:
    static PlayerAct& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    // Shows the dialog for a move (2 sale to another club, 3 secret listing, 4 contract offer)
    // of `player`, who stays the move's player whatever the squad screen selects meanwhile.
    void Open(int mode, const QString& player);

    void OKButton_Click();
    void CancelButton_Click();

private:
    int mode_ = 0;
    QString player_;
    QLabel* txtPlayerAct = nullptr;  // the instruction
    QLineEdit* lblAmount = nullptr;
    QLineEdit* txtAmount = nullptr;  // the fee, or a contract offer's incentive
    platform::UpDown* UpAmount = nullptr;
    QLineEdit* lblContract = nullptr;
    QLineEdit* txtContract = nullptr;  // months
    platform::UpDown* UpContract = nullptr;
    QLineEdit* lblClub = nullptr;
    QListView* lvwActionTeams = nullptr;  // every club of the week, item data = its section
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};
