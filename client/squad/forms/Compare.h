#pragma once

#include <QWidget>

#include <vector>

#include "client/model/ClubRecords.h"

class QLineEdit;
class QListWidget;
class QPushButton;

// The skill comparison window: the manager moves players from the player list to the compare
// list, and OK sets their skills beside the base player's in the results window. It opens
// beside the squad screen; closing it closes only it.
class Compare : public QWidget {
    Q_OBJECT
public:
    static Compare& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    // Fills the window for the base player of `squad` and shows it: both lists emptied, the
    // player list given `candidates`. The comparison is made against this squad, whatever club
    // is chosen before OK.
    void Open(const QString& baseName, const std::vector<PlayerRec>& squad,
              const QStringList& candidates);

    void btnAdd_Click();
    void BtnRemove_Click();
    void OKButton_Click();
    void CancelButton_Click();

private:
    // Moves the selected line of `from` to the end of `to`; false when none is selected.
    static bool moveSelected(QListWidget* from, QListWidget* to);

    QString baseName_;
    std::vector<PlayerRec> squad_;
    QLineEdit* txtPlayer = nullptr;
    QLineEdit* lblClub = nullptr;
    QListWidget* lvwPlayerList = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* BtnRemove = nullptr;
    QLineEdit* Text1 = nullptr;
    QListWidget* lvwCompList = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};
