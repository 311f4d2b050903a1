#pragma once

#include <QWidget>

class CoachScr : public QWidget {
    Q_OBJECT
public:
    static CoachScr& instance();
    // The load step, run once when the form is created.
    void Form_Load();
};
