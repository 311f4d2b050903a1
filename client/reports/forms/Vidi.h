#pragma once

#include <QWidget>

class Vidi : public QWidget {
    Q_OBJECT
public:
    static Vidi& instance();
    // The load step, run once when the form is created.
    void Form_Load();
};
