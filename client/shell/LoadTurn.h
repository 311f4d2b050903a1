#pragma once

#include <QWidget>

#include <array>

class QButtonGroup;
class QLineEdit;
class QRadioButton;

// The load-new-week dialog: the two archives' paths and what becomes of last week's files.
class LoadTurn : public QWidget {
    Q_OBJECT
public:
    static LoadTurn& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    QLineEdit* txtSquadFile = nullptr;  // the squad zip's path
    QLineEdit* txtWeekFile = nullptr;   // the weekly zip's path
    // Last week's files: option 0 Backup, 1 Overwrite; an option's id is its index.
    std::array<QRadioButton*, 2> btnSqBackup{};
    std::array<QRadioButton*, 2> btnWkBackup{};
    QButtonGroup* btnSqBackupGroup = nullptr;
    QButtonGroup* btnWkBackupGroup = nullptr;

    // Each choice is saved at once, so it survives Cancel and a restart.
    void btnSqBackup_Click(int Index);
    void btnWkBackup_Click(int Index);
};
