#pragma once

#include <QWidget>

class PlayerAct : public QWidget {
    Q_OBJECT
public:
    static PlayerAct& instance();
    // The load step, run once when the form is created.
    void Form_Load();
};
