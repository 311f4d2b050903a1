#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;

// The window shown while the week's files load, with one status line.
class Welcome : public QWidget {
    Q_OBJECT
public:
    static Welcome& instance();
    // The load step, run once when the form is created.
    void Form_Load();
    // One status line, painted at once.
    void ShowStatus(const QString& text);

private:
    QLabel* Image2 = nullptr;  // the logo
    QLabel* Status = nullptr;  // one status line
    QLabel* Label2 = nullptr;  // the version
};

// True when the short game name asks for the narrow logo layout.
bool UsesMarlinLayout(const QString& shortGameName);

// Puts `text` on the welcome window's status line, when the window is loaded, and lets the
// window repaint.
void ShowWelcomeStatus(const QString& text);
