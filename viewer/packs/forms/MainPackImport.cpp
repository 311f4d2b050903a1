// The pack import command of the viewer's main window.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include "platform/Paths.h"
#include "platform/gui/MessageBox.h"
#include "viewer/clubs/ViewerModel.h"
#include "viewer/clubs/forms/Main.h"
#include "viewer/packs/PackImport.h"

namespace {

// The window takes its events at most this often while a pack goes in.
constexpr qint64 kEventsEveryMs = 50;

// Builds the success message from the import's counts. `refusedMatches` includes the matches whose
// code is already used by another match, so the first line subtracts them. For example, 5 refused
// with 2 codes in use shows 3 already stored, then a separate line of 2. The codes-in-use line
// appears only when that count is above 0.
QString doneText(const PackImportResult& result) {
    QString text = QStringLiteral("The database was successfully updated") +
                   QStringLiteral("\n\n") +
                   QStringLiteral("Matches refused (already stored): %1")
                       .arg(result.refusedMatches - result.matchCodesInUse) +
                   u'\n';
    // Not the same match: its rows are left out all the same, or they would join the other.
    if (result.matchCodesInUse > 0) {
        text += QStringLiteral(
                    "Matches refused (its match code is already used in this database "
                    "by another match): %1")
                    .arg(result.matchCodesInUse) +
                u'\n';
    }
    return text + QStringLiteral("Rows skipped (already stored or of a refused match): %1")
                      .arg(result.skippedRows);
}

}  // namespace

// Does nothing while the window is busy. Otherwise it looks for the pack file in the program
// folder and asks before importing. It runs `ImportPack` with progress callbacks, reports either
// the failure or the counts, and on success closes the database and calls `Form_Load`.
void Main::btnImport_Click() {
    if (Busy()) {
        return;
    }
    const QString folder = platform::programFolder();
    const QString path = FindPackFile(folder);
    const QString paragraph = QStringLiteral("\n\n");
    // An empty path means `FindPackFile` found no pack. The message names the expected `pack.tvp`
    // in the program folder, with the platform's separators.
    if (path.isEmpty()) {
        platform::messageBox(
            QStringLiteral("Cannot find ") + QDir::toNativeSeparators(folder + "/pack.tvp") +
                paragraph +
                QStringLiteral("Please ensure that you have this file in the correct folder and "
                               "it has been unzipped") +
                paragraph + QStringLiteral("For more information, please contact your GM"),
            platform::Buttons::Ok, platform::Icon::Critical, QStringLiteral("Pack file not found"),
            this);
        return;
    }
    const QString shownPath = QDir::toNativeSeparators(path);
    if (platform::messageBox(
            QStringLiteral("Are you sure that you want to import ") + shownPath + " ?",
            platform::Buttons::YesNo, platform::Icon::Question, QStringLiteral("Import Pack ?"),
            this) != platform::Answer::Yes) {
        return;
    }
    // Held until the reload has refilled every list.
    BusyGuard::Job job(busy_);
    // The wait cursor is set only after the user has said yes, so the question boxes above show
    // the normal cursor.
    setCursor(Qt::WaitCursor);

    PackImportResult result;
    if (platform::SqlDatabase* db = viewerModel().database()) {
        QElapsedTimer sinceEvents;
        sinceEvents.start();
        PackImportProgress progress;
        // Called as each table starts. The status line names the table, and the event timer
        // restarts so the status change counts as the latest pause for events.
        progress.reading = [&](const QString& table) {
            SetStatusBusy(QStringLiteral("Reading  ") + table);
            sinceEvents.restart();
        };
        // Called often during the import, but lets the window's events through only once
        // `kEventsEveryMs` has passed since the last pause. For example, with a tick every 10 ms,
        // roughly every fifth tick calls `processEvents`.
        progress.tick = [&] {
            if (sinceEvents.elapsed() >= kEventsEveryMs) {
                QCoreApplication::processEvents();
                sinceEvents.restart();
            }
        };
        result = ImportPack(*db, path, progress);
    } else {
        // This text reaches the user through the failure box below whenever the outcome is not
        // `Imported`.
        result.error = QStringLiteral("The statistics database is not open.");
    }

    if (result.outcome != PackImportResult::Outcome::Imported) {
        SetStatus(QString());
        // `BadPack` blames the pack file itself. Every other non-imported outcome is worded as a
        // refusal by the database.
        const QString why = result.outcome == PackImportResult::Outcome::BadPack
                                ? QStringLiteral("The pack %1 cannot be imported:")
                                : QStringLiteral("The database refused the pack %1:");
        platform::messageBox(why.arg(shownPath) + paragraph + result.error + paragraph +
                                 QStringLiteral("Nothing has been added to the database."),
                             platform::Buttons::Ok, platform::Icon::Critical,
                             QStringLiteral("Pack not imported"), this);
        return;
    }
    // The database is closed before the counts are shown and `Form_Load` runs. `Form_Load` starts
    // only after the user has dismissed the message, while the busy job is still held.
    viewerModel().closeDatabase();
    unsetCursor();
    platform::messageBox(doneText(result), platform::Buttons::Ok, platform::Icon::Information,
                         QStringLiteral("Import complete"), this);
    Form_Load();
}
