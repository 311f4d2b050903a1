#pragma once

#include <QWidget>

#include <array>
#include <vector>

#include "client/autoturn/AutoTurnSettings.h"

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

    // Shows the method and formation stored for the chosen row, when one is stored.
    void TeamList_Click(int index);

private:
    // At every load: the formation back to "Auto Pick", the best blend offered only with a
    // statistics database, the first row's settings.
    void ShowWeek();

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
};
