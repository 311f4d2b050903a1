#pragma once

#include <QWidget>

class TickerForm : public QWidget {
    Q_OBJECT
public:
    static TickerForm& instance();
    // The load step, run once when the form is created.
    void Form_Load();
};
