#pragma once

#include <QWidget>

class Welcome : public QWidget {
    Q_OBJECT
public:
    static Welcome& instance();
    // The load step, run once when the form is created.
    void Form_Load();
};
