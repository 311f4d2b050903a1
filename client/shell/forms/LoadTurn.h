#pragma once

#include <QWidget>

#include <array>
#include <memory>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class cUnzip;
enum class ZipKind;

// The load-new-week dialog: the two archives the game master sends every week, what becomes of
// last week's files, and the import itself. The paths and options live in the preferences, so in
// later weeks OK alone imports whatever archives then stand at those paths.
class LoadTurn : public QWidget {
    Q_OBJECT
public:
    LoadTurn();
    ~LoadTurn() override;
    static LoadTurn& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    // The two archives' paths and the backup options as the preferences hold them.
    void ShowPreferences();
    // Each choice is saved at once, so it survives Cancel and a restart.
    void btnSqBackup_Click(int Index);
    void btnWkBackup_Click(int Index);
    // Browse for an archive; only one that holds its kind's files is taken and saved.
    void btnSquad_Click();
    void btnWeek_Click();
    // The import: checks, last week's files aside, the new week unpacked, the reload, the
    // orders that must not survive cleared.
    void OKButton_Click();
    void CancelButton_Click();

private:
    void browse(ZipKind kind);
    void LoadZipDirectory(const QString& path);
    // After the reload, which cleared last week's orders: the windows of the new week.
    void showNewWeek();

    std::unique_ptr<cUnzip> m_cUnzip;

    QLabel* Text3 = nullptr;  // what the dialog is for
    QLabel* lblSquad = nullptr;
    QLineEdit* txtSquadFile = nullptr;  // the squad zip's path, as stored in the preferences
    QPushButton* btnSquad = nullptr;
    QLabel* lblWk = nullptr;
    QLineEdit* txtWeekFile = nullptr;  // the weekly zip's path
    QPushButton* btnWeek = nullptr;
    QGroupBox* Text1 = nullptr;  // "Previous squad data"
    QGroupBox* Text2 = nullptr;  // "Previous weekly data"
    // Last week's files: option 0 Backup, 1 Overwrite; an option's id is its index.
    std::array<QRadioButton*, 2> btnSqBackup{};
    std::array<QRadioButton*, 2> btnWkBackup{};
    QButtonGroup* btnSqBackupGroup = nullptr;
    QButtonGroup* btnWkBackupGroup = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};
