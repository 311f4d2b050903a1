#pragma once

#include <QWidget>

class MemoForm : public QWidget {
    Q_OBJECT
public:
    static MemoForm& instance();
    // The load step, run once when the form is created.
    void Form_Load();
};
