#pragma once

#include <QWidget>

#include <array>

#include "client/model/AutoTurnSettings.h"

class BackgroundLabel;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The automatic turn: the manager's choices per club, and the run that builds every chosen
// club's orders from them.
class AutoTurn : public QWidget {
    Q_OBJECT
public:
    static AutoTurn& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    void Go_Click();
    // "No" (index 1) greys out every choice that only picking the team uses.
    void optPickTeam_Click(int index);
    // Stores the method for the chosen row, or for every row while "All Teams" is chosen.
    void optPick_Click(int index);
    // Stores the formation likewise.
    void PickForm_Click();
    // Shows the method and formation stored for the chosen row, when one is stored.
    void TeamList_Click(int index);
    void Command2_Click();
    void Command3_Click();
    void BtnReturnToMain_Click();

private:
    // At every load: the formation back to "Auto Pick", the best blend offered only with a
    // statistics database, the first row's settings.
    void ShowWeek();
    // The run's busy state: hourglass on, the ways off the screen and the two orderform buttons
    // off; and back.
    void setRunning(bool running);
    // Every row from 0 to the last club when "All Teams" is chosen, else the chosen row.
    template <typename T>
    void storeForChosenRows(std::vector<T>& rows, const T& value);

    BackgroundLabel* Background = nullptr;  // the screen's background picture
    QPushButton* Go = nullptr;              // "Run Auto Turn"
    QComboBox* TeamList = nullptr;          // row 0 "All Teams", then club i at row i + 1
    // Help texts, written by the start-up at every load.
    QLabel* lblHelp = nullptr;
    QLabel* lblSelHelp = nullptr;
    QLabel* LblAdminHelp = nullptr;
    QComboBox* PickForm = nullptr;  // the formation, "Auto Pick" to let the computer choose
    // The selection method: 0 by total skill, 1 by performance, 2 by core skills, 3 by best
    // blend (needs the statistics database).
    std::array<QRadioButton*, 4> optPick{};
    // Index 0 "Yes", 1 "No".
    std::array<QRadioButton*, 2> optPickTeam{};
    std::array<QRadioButton*, 2> optAutoPhysio{};
    std::array<QRadioButton*, 2> optAutoWarn{};
    std::array<QRadioButton*, 2> optAutoScout{};
    std::array<QRadioButton*, 2> optAutoCoach{};
    QGroupBox* Frame1 = nullptr;             // the method
    QGroupBox* Frame2 = nullptr;             // the formation
    QGroupBox* Frame3 = nullptr;             // pick the team
    QGroupBox* Frame4 = nullptr;             // physio
    QGroupBox* Frame5 = nullptr;             // contracts and unhappy players
    QGroupBox* Frame6 = nullptr;             // scouting
    QGroupBox* Frame7 = nullptr;             // coaching
    QGroupBox* Frame8 = nullptr;             // the welcome text
    QPushButton* Command2 = nullptr;         // "Save Orderform"
    QPushButton* Command3 = nullptr;         // "Send Orderform"
    QPushButton* BtnReturnToMain = nullptr;  // "Main Menu"
    // Without a statistics database the best blend stays greyed out whatever else is enabled.
    bool bestBlendOffered_ = true;
};
