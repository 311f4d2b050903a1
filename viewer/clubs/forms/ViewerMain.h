#pragma once

#include <QWidget>

// The statistics viewer's main window.
class ViewerMain : public QWidget {
    Q_OBJECT
public:
    static ViewerMain& instance();
    void Form_Load();
};
