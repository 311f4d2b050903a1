#pragma once

#include <QWidget>

class LoadTurn : public QWidget {
    Q_OBJECT
public:
    static LoadTurn& instance();
    // The load step, run once when the form is created.
    void Form_Load();
};
