#pragma once

#include <QWidget>

// The client's main window: the club report and the way to every other screen.
class MainMenu : public QWidget {
    Q_OBJECT
public:
    static MainMenu& instance();
    void Form_Load();
};
