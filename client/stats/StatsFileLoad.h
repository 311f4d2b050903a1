#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantList>

#include <functional>

class StatsRowWriter;
class StatsSession;

// What one input line of a weekly file gives its loader.
struct StatsLine {
    enum class Kind {
        Skip,     // a title, a heading, a blank line
        Row,      // a row to store: `values` in the writer's column order
        Refused,  // outside the file's format: passed over and reported, the file goes on
        Stop,     // the file cannot be read any further: nothing of it is kept
    };
    Kind kind = Kind::Skip;
    QVariantList values;
    QString reason;

    static StatsLine skip() { return {}; }
    static StatsLine row(QVariantList values) { return {Kind::Row, std::move(values), {}}; }
    static StatsLine refused(QString reason) { return {Kind::Refused, {}, std::move(reason)}; }
    static StatsLine stop(QString reason) { return {Kind::Stop, {}, std::move(reason)}; }
};

// Reads one line (numbered from 1) into a StatsLine. The line is a view into the file's text,
// valid during the call.
using StatsLineReader = std::function<StatsLine(QStringView line, int number)>;

struct StatsFileOptions {
    // Lets the window's events through as the lines are read (the session's yield, asked every
    // few lines).
    bool yieldPerLine = true;
    // Lines at the top that the loader never looks at.
    int skipFirstLines = 0;
    // Run inside the file's unit (see StatsUnit) before the first line (emptying a table) and after
    // the last one (a closing row); false, with the reason, keeps nothing of the file.
    std::function<bool(QString* error)> before;
    std::function<bool(QString* error)> after;
    // Told every row the database took, in file order.
    std::function<void(const QVariantList& values)> stored;
    // When set, a row whose key is already stored is a fault of the file itself (the table was
    // emptied first): it is reported with this reason instead of being passed over quietly.
    QString alreadyStoredReason;
    // When set, a row the database refuses is passed over and reported with the reason this
    // gives (from the row's values and the database's message), and the file goes on; when not,
    // such a row undoes the whole file.
    std::function<QString(const QVariantList& values, const QString& error)> refusedRowReason;
};

// Loads the weekly file at `path` line by line into the writer's table as a unit of its own
// (see StatsUnit): a file that cannot be read, that the database refuses a row of (unless the
// options pass such rows over), or that its reader stops, keeps nothing and is reported under its
// name as listed; otherwise every row it gave is kept. True when the file was kept.
bool loadStatsFile(StatsSession& session, const QString& path, StatsRowWriter& writer,
                   const StatsLineReader& read, const StatsFileOptions& options = {});

// The same for lines already read from the file listed as `name`.
bool loadStatsLines(StatsSession& session, const QString& name, const QStringList& lines,
                    StatsRowWriter& writer, const StatsLineReader& read,
                    const StatsFileOptions& options = {});
