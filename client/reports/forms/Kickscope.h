#pragma once

#include <QWidget>

class Kickscope : public QWidget {
    Q_OBJECT
public:
    static Kickscope& instance();
    // The load step, run once when the form is created.
    void Form_Load();
};
