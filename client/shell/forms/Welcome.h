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
    // One status line of the load, painted at once: the load runs inside one handler, and this
    // is where the window gets to show its progress.
    void ShowStatus(const QString& text);

private:
    QLabel* Image2 = nullptr;  // the logo
    QLabel* Status = nullptr;  // one status line
    QLabel* Label2 = nullptr;  // the version
};

// Starts painting the welcome window's logo on the thread pool, for the window to take when the
// week's load builds it.
void PaintWelcomePicturesAhead();

// True when the short game name asks for the narrow logo layout.
bool UsesMarlinLayout(const QString& shortGameName);
