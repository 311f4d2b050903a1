#pragma once

#include <QWidget>

#include <array>
#include <vector>

#include "client/loading/model/ClubRecords.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QRadioButton;

class AutoTurn : public QWidget {
    Q_OBJECT
public:
    static AutoTurn& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    QLabel* Background = nullptr;   // the screen's background picture
    QComboBox* TeamList = nullptr;  // row 0 "All Teams", then club i at row i + 1

    // Help texts, written by the start-up at every load.
    QLabel* lblHelp = nullptr;
    QLabel* lblSelHelp = nullptr;
    QLabel* LblAdminHelp = nullptr;

    QComboBox* PickForm = nullptr;  // the formation, "Auto Pick" to let the computer choose
    // The selection method: 0 by total skill, 1 by performance, 2 by core skill, 3 by best
    // blend (needs the statistics database). An option's id is its index.
    std::array<QRadioButton*, 4> optPick{};
    QButtonGroup* optPickGroup = nullptr;

    // Shows the method and formation stored for the chosen row, when one is stored.
    void TeamList_Click(int index);
};

// The auto turn's method and formation per row of its club list (row 0 all teams, club i at
// row i + 1). The start-up sizes them to the clubs it loads, so there is no fixed club limit.
struct AutoTurnSettings {
    std::vector<Integer> AutoPickMethod;
    std::vector<QString> AutoFormation;
    // Rows 0 to `clubCount`, each method 0 and "Auto Pick".
    void reset(int clubCount);
};
AutoTurnSettings& autoTurnSettings();
