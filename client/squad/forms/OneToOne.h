#pragma once

#include <QWidget>

class OneToOne : public QWidget {
    Q_OBJECT
public:
    static OneToOne& instance();
    // The load step, run once when the form is created.
    void Form_Load();
};
