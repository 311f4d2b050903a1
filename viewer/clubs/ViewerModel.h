#pragma once

#include <QObject>

// The viewer's program-wide state. The viewer's views are built on it one by one; each keeps
// what it shares with the others here, never in a file-scope variable, and the windows repaint
// on its signals.
class ViewerModel : public QObject {
    Q_OBJECT
public:
    static ViewerModel& instance();
    // Back to the state of a program that has just started.
    void reset();

signals:
    // The statistics database has been (re)opened and read.
    void databaseLoaded();

private:
    ViewerModel() = default;
};
