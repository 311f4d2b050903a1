#pragma once

#include <QWidget>

class Compare : public QWidget {
    Q_OBJECT
public:
    static Compare& instance();
    // The load step, run once when the form is created.
    void Form_Load();
};
