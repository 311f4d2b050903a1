#pragma once

#include <QWidget>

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
};
