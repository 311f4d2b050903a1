#pragma once

#include <QWidget>

class QListWidget;

class PlayerAct : public QWidget {
    Q_OBJECT
public:
    static PlayerAct& instance();
    // The load step, run once when the form is created.
    void Form_Load();

private:
    QListWidget* lvwActionTeams = nullptr;  // every club of the week, item data = its section
};
