#pragma once

#include <QWidget>

#include <array>

class QComboBox;

class Admin : public QWidget {
    Q_OBJECT
public:
    static Admin& instance();
    // The load step, run once when the form is created.
    void Form_Load();

    QComboBox* TeamList = nullptr;  // the managed clubs, row i = club i
    // Every club of the week, in the club squads file's order.
    QComboBox* SCM_Team = nullptr;  // "Scout a clubs matches"
    QComboBox* TR_Team = nullptr;   // "Trade Request"
    QComboBox* LPO_Club = nullptr;  // "Loaning Players out"
    QComboBox* DS_Swap = nullptr;   // "Department Swap": the club's possible swaps
    // "Special Scout Report" criteria; the start-up puts each back to its first entry.
    QComboBox* SSR_Pos = nullptr;
    QComboBox* SSR_Int = nullptr;
    QComboBox* SSR_Sign = nullptr;
    std::array<QComboBox*, 6> SSR_Skill{};
    std::array<QComboBox*, 6> SSR_Min{};
    std::array<QComboBox*, 6> SSR_Max{};
};
