#pragma once

#include <QWidget>

#include <array>

class BackgroundLabel;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class UpDown;
}

// The screen on which the manager edits the preferences. Every change is stored, written to
// valmora.ini and, where it shows, put into effect at once; there is no OK or Cancel.
class Preferences : public QWidget {
    Q_OBJECT
public:
    static Preferences& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    void MainPic_Click(int Index);
    void SquadPic_Click(int Index);
    void FixPic_Click(int Index);
    void PitchPic_Click(int Index);
    void ScoutPic_Click(int Index);
    void LastPic_Click(int Index);
    void NewsPic_Click(int Index);
    void PrefPic_Click(int Index);
    void AutoPic_Click(int Index);
    void txtPhysio_Change();
    void Warnings_Click(int Index);
    void WarnInc_Click(int Index);
    void WarnNot_Click(int Index);
    void RetTurn_Click(int Index);
    void SaveProf_Click(int Index);
    void chkVidiOpt_Click(int Index);
    void VidiAlert_Click(int Index);
    void btnBrowse_Click();
    void btnBrowseStats_Click();
    void BtnReturnToMain_Click();

    struct BackgroundRow;
    // The nine background rows in the file's order, each with its options and handler.
    static const std::array<BackgroundRow, 9>& BackgroundRows();

private:
    // Every preference as the model holds it, the alert lists with this week's clubs.
    void ShowPreferences();
    // The two stored paths, shown again after every save.
    void ShowPaths();
    void BackgroundChoice(const BackgroundRow& row, int Index);
    void FileChoice(const QString& title, const QString& filter, QString& field, QLineEdit* box);

    BackgroundLabel* Background = nullptr;  // the screen's background picture
    QLineEdit* txtScoutFile = nullptr;
    QPushButton* btnBrowse = nullptr;
    QLineEdit* txtStatsFile = nullptr;
    QPushButton* btnBrowseStats = nullptr;
    QPushButton* BtnReturnToMain = nullptr;
    // The nine background rows: option 0 Default, 1 Off, 2 From File.
    std::array<QRadioButton*, 3> MainPic{};
    std::array<QRadioButton*, 3> SquadPic{};
    std::array<QRadioButton*, 3> FixPic{};
    std::array<QRadioButton*, 3> PitchPic{};
    std::array<QRadioButton*, 3> ScoutPic{};
    std::array<QRadioButton*, 3> LastPic{};
    std::array<QRadioButton*, 3> NewsPic{};
    std::array<QRadioButton*, 3> PrefPic{};
    std::array<QRadioButton*, 3> AutoPic{};
    QLineEdit* txtPhysio = nullptr;
    platform::UpDown* UpDown1 = nullptr;
    std::array<QRadioButton*, 3> Warnings{};
    std::array<QRadioButton*, 2> WarnInc{};
    std::array<QRadioButton*, 2> WarnNot{};
    std::array<QRadioButton*, 2> RetTurn{};
    std::array<QRadioButton*, 2> SaveProf{};
    // Each option array as one group; an option's id is its index.
    QButtonGroup* WarningsGroup = nullptr;
    QButtonGroup* WarnIncGroup = nullptr;
    QButtonGroup* WarnNotGroup = nullptr;
    QButtonGroup* RetTurnGroup = nullptr;
    QButtonGroup* SaveProfGroup = nullptr;
    std::array<QCheckBox*, 12> chkVidiOpt{};
    std::array<QComboBox*, 5> VidiAlert{};
};
