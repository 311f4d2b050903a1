#pragma once

#include <QWidget>

class EmailPlayer : public QWidget {
    Q_OBJECT
public:
    static EmailPlayer& instance();
    // The load step, run once when the form is created.
    void Form_Load();
};
