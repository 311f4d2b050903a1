#pragma once

#include <QDate>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

#include "platform/SqlDatabase.h"
#include "viewer/window/ViewerClubTable.h"

// What the club tab's views hand to each other: the club, week and match shown.
struct ViewerSelection {
    QString CurClubCode;  // the club whose match or table is shown
    QDate ShownDate;      // the week of the shown match or table
    QDate SqlDate;        // the same week as the queries bind it
    std::int32_t CurMatchCode = 0;
};

// The viewer's program-wide state. The viewer's views are built on it one by one; each keeps
// what it shares with the others here, never in a file-scope variable, and the windows repaint
// on its signals.
class ViewerModel : public QObject {
    Q_OBJECT
public:
    static ViewerModel& instance();
    // Back to the state of a program that has just started: no database, an empty club table.
    void reset();

    // The connection to main.mdb, kept open from the load step to the end of the run; null when
    // the load step could not open it.
    platform::SqlDatabase* database() const { return database_.get(); }
    void setDatabase(std::unique_ptr<platform::SqlDatabase> database);
    void closeDatabase() { database_.reset(); }

    ViewerClubTable ClubTable;
    ViewerSelection Selection;

    // Says that the load step has read the database afresh.
    void announceDatabaseLoaded() { emit databaseLoaded(); }

signals:
    // The statistics database has been (re)opened and read.
    void databaseLoaded();

private:
    ViewerModel() = default;
    std::unique_ptr<platform::SqlDatabase> database_;
};

inline ViewerModel& viewerModel() {
    return ViewerModel::instance();
}

// The look-ups of the in-memory club table (ViewerClubTable) on the model's table.
QString ClubNameFromCode(const QString& code);
QString ClubCodeFromName(const QString& clubName);
