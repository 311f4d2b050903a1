#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// The splash window the viewer shows while its load step reads the statistics database.
class Welcome : public QWidget {
    Q_OBJECT
public:
    static Welcome& instance();
    // Closes and releases the window when it is open; the next use makes it again.
    static void unload();
    // The load step, run once when the form is created.
    void Form_Load();
    // The load's progress, 0 to 100, painted at once.
    void SetProgress(int value);

private:
    QLabel* Image1 = nullptr;  // the banner
    QLabel* Label1 = nullptr;  // the version
    QLabel* Label2 = nullptr;
    QProgressBar* WelcomeBar = nullptr;
};
