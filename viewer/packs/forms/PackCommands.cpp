/*
 * Places the statistics pack buttons on the window's two tabs and runs their three commands: club
 * pack export, player pack export and pack import. Both exports go through `ExportPack`. It asks
 * first, holds a `BusyGuard` job on the window, writes through `WriteClubPack` or
 * `WritePlayerPack` while letting events through every 30 ms, then reports by outcome. The import
 * finds the pack file in the program folder and asks first. It runs `ImportPack` with progress
 * callbacks and a prompter that lifts the hourglass for its questions, then closes the database,
 * shows the counts and calls `Form_Load`. The window's busy state gates every click, but the
 * player export may still run while the busy guard leaves its button free.
 */
#include "viewer/packs/forms/PackCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScopeGuard>

#include "platform/Paths.h"
#include "platform/gui/MessageBox.h"
#include "viewer/packs/PackExport.h"
#include "viewer/packs/PackImport.h"
#include "viewer/window/ViewerModel.h"
#include "viewer/window/forms/ViewerControls.h"
#include "viewer/window/forms/ViewerWindow.h"

namespace {

// The window takes its events at most this often while a pack goes in.
constexpr qint64 kEventsEveryMs = 50;

// Picks the singular sentence for exactly 1, otherwise fills `%1` in the plural one. For example,
// 3 gives "3 values too long for the pack were shortened to fit."
QString countLine(int count, const QString& one, const QString& many) {
    return count == 1 ? one : many.arg(count);
}

// Always names the written file. A paragraph for shortened values or left-out summaries is added
// only when its count is above 0.
QString exportedText(const QString& name, const PackExportResult& result) {
    QString text = QStringLiteral("Pack created for ") + name + QStringLiteral("\n\n") +
                   QStringLiteral("Filename is ") + result.path;
    if (result.shortenedValues > 0) {
        text += QStringLiteral("\n\n") +
                countLine(result.shortenedValues,
                          QStringLiteral("1 value too long for the pack was shortened to fit."),
                          QStringLiteral("%1 values too long for the pack were shortened to fit."));
    }
    if (result.leftOutSummaries > 0) {
        text +=
            QStringLiteral("\n\n") +
            countLine(result.leftOutSummaries,
                      QStringLiteral("1 match summary too long for the pack was left out."),
                      QStringLiteral("%1 match summaries too long for the pack were left out."));
    }
    return text;
}

// `refusedMatches` includes the matches whose code is taken by another match, so the first count
// subtracts them. For example, 4 refused with 1 code in use gives "already stored: 3". The lines
// for codes in use, summaries added to stored matches and rows dated after tomorrow appear only
// when their count is above 0.
QString importedText(const PackImportResult& result) {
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
    if (result.summariesOfStoredMatches > 0) {
        text += QStringLiteral("Match summaries added to matches already stored: %1")
                    .arg(result.summariesOfStoredMatches) +
                u'\n';
    }
    if (result.rowsAfterTomorrow > 0) {
        text += QStringLiteral(
                    "Rows left out (dated after tomorrow, or of a match dated after tomorrow): %1")
                    .arg(result.rowsAfterTomorrow) +
                u'\n';
    }
    return text + QStringLiteral("Rows skipped (already stored or of a refused match): %1")
                      .arg(result.skippedRows);
}

// Asks the import's question on a pack's dates over the window, without the hourglass the
// window shows while the pack goes in.
class ImportPrompter : public platform::WindowPrompter {
public:
    // Keeps a reference to the window, so the prompter must not outlive it. In `btnImport_Click`
    // it lives on the stack only for the `ImportPack` call.
    explicit ImportPrompter(QWidget& window) : window_(window) {}
    platform::Answer ask(const QString& text, platform::Buttons buttons, platform::Icon icon,
                         const QString& title) override {
        // The hourglass is removed while the question waits for an answer, then put back because
        // the import goes on after it.
        window_.unsetCursor();
        const platform::Answer answer = WindowPrompter::ask(text, buttons, icon, title);
        window_.setCursor(Qt::WaitCursor);
        return answer;
    }

private:
    QWidget& window_;
};

}  // namespace

// The view is a child of the Clubs page, so `btnImport` and `btnManager` are placed relative to
// it, at 0 and 1920 twips. `btnPlyExport` is parented to the Players page and placed on the tab
// directly. The two club buttons start hidden until `offerImport` or `offerClubPack` shows them.
PackCommands::PackCommands(ViewerWindow& window, const TabControl& tab, QWidget* clubsPage,
                           QWidget* playersPage)
    : QWidget(clubsPage), window_(window) {
    setObjectName(QStringLiteral("PackCommands"));
    // The row of the club's commands, from the import to the end of the club pack's button.
    placeOnTab(tab, this, 5340, 510, 4620, 420);
    btnImport = newButton(this, QStringLiteral("btnImport"), QStringLiteral("Import pack"));
    placeTwips(btnImport, 0, 0, 1800, 420);
    btnManager =
        newButton(this, QStringLiteral("btnManager"), QStringLiteral("Export All Club Details"));
    placeTwips(btnManager, 1920, 0, 2700, 420);
    btnPlyExport = newButton(playersPage, QStringLiteral("btnPlyExport"),
                             QStringLiteral("Export This Players Details"));
    placeOnTab(tab, btnPlyExport, 5340, 510, 2700, 420);
    btnImport->hide();
    btnManager->hide();
    connect(btnManager, &QPushButton::clicked, this, &PackCommands::btnManager_Click);
    connect(btnPlyExport, &QPushButton::clicked, this, &PackCommands::btnPlyExport_Click);
    connect(btnImport, &QPushButton::clicked, this, &PackCommands::btnImport_Click);
}

void PackCommands::offerImport() {
    btnImport->show();
}

void PackCommands::offerClubPack() {
    btnManager->show();
}

void PackCommands::withdrawClubPack() {
    btnManager->hide();
}

// Lists the only button the window's busy guard may leave usable during a player records run.
// `btnPlyExport_Click` checks this through `leavesFree`.
QList<QWidget*> PackCommands::freeDuringPlayerRun() const {
    return {btnPlyExport};
}

void PackCommands::btnManager_Click() {
    // The club export is refused outright while the window is busy.
    if (!window_.Busy()) {
        ExportPack(window_.clubName(), true);
    }
}

void PackCommands::btnPlyExport_Click() {
    // Runs when the window is idle, or when busy only because of a job that leaves this button
    // free.
    if (!window_.Busy() || window_.busyGuard().leavesFree(btnPlyExport)) {
        ExportPack(window_.playerName(), false);
    }
}

// Stops at once unless the answer is Yes. From then on the window holds a busy job until the
// function returns.
void PackCommands::ExportPack(const QString& name, bool club) {
    const QString question =
        QStringLiteral("Are you sure that you want to create the pack for ") + name + " ?";
    if (platform::messageBox(
            question, platform::Buttons::YesNo, platform::Icon::Question,
            club ? QStringLiteral("Create club pack") : QStringLiteral("Create player pack"),
            &window_) != platform::Answer::Yes) {
        return;
    }
    // A pack made while the player records run hands the hourglass back to the run.
    const auto hourglassBack = qScopeGuard([this] {
        if (window_.Busy()) {
            window_.setCursor(Qt::WaitCursor);
        }
    });
    BusyGuard::Job job(window_.busyGuard());
    window_.SetStatusBusy(QStringLiteral("Creating pack for ") + name);

    PackExportResult result;
    if (platform::SqlDatabase* db = viewerModel().database()) {
        // The window's events are let through now and then, not per row.
        QElapsedTimer sinceEvents;
        sinceEvents.start();
        // Checked by the writers as they go. The window's events get through at most once per 30
        // ms.
        const PackProgress progress = [&] {
            if (sinceEvents.elapsed() >= 30) {
                QCoreApplication::processEvents();
                sinceEvents.restart();
            }
        };
        const QString folder = platform::programFolder();
        result = club ? WriteClubPack(*db, name, folder, progress)
                      : WritePlayerPack(*db, name, folder, progress);
    } else if (club) {
        result.outcome = PackExportResult::Outcome::NoClub;
    } else {
        result.path = PackFilePath(platform::programFolder());
        result.error = QStringLiteral("The statistics database is not open.");
    }

    switch (result.outcome) {
        case PackExportResult::Outcome::NoClub:
            // `NoClub` only sets the status line; no message box is shown.
            window_.SetStatus(QStringLiteral("Could not find Club Name information for ") + name);
            return;
        case PackExportResult::Outcome::Failed:
            // The hourglass is lifted so the message box shows the normal cursor.
            window_.unsetCursor();
            platform::messageBox(QStringLiteral("The pack for %1 could not be written:\n\n%2\n\n"
                                                "%3 has been left as it was.")
                                     .arg(name, result.error, result.path),
                                 platform::Buttons::Ok, platform::Icon::Critical,
                                 QStringLiteral("Pack not created"), &window_);
            window_.SetStatus(QString());
            return;
        case PackExportResult::Outcome::Written:
            window_.unsetCursor();
            platform::messageBox(exportedText(name, result), platform::Buttons::Ok,
                                 platform::Icon::Information, QStringLiteral("Done"), &window_);
            window_.SetStatus(QString());
            return;
    }
}

// Same flow as the export's checks: nothing happens while busy, a missing file is reported, and
// the user must answer Yes. The busy job is held until the function ends, after `Form_Load` has
// run.
void PackCommands::btnImport_Click() {
    if (window_.Busy()) {
        return;
    }
    const QString folder = platform::programFolder();
    const QString path = FindPackFile(folder);
    const QString paragraph = QStringLiteral("\n\n");
    if (path.isEmpty()) {
        // `FindPackFile` returned an empty path. The message names `pack.tvp` in the program
        // folder with the platform's separators.
        platform::messageBox(
            QStringLiteral("Cannot find ") + QDir::toNativeSeparators(folder + "/pack.tvp") +
                paragraph +
                QStringLiteral("Please ensure that you have this file in the correct folder and "
                               "it has been unzipped") +
                paragraph + QStringLiteral("For more information, please contact your GM"),
            platform::Buttons::Ok, platform::Icon::Critical, QStringLiteral("Pack file not found"),
            &window_);
        return;
    }
    const QString shownPath = QDir::toNativeSeparators(path);
    if (platform::messageBox(
            QStringLiteral("Are you sure that you want to import ") + shownPath + " ?",
            platform::Buttons::YesNo, platform::Icon::Question, QStringLiteral("Import Pack ?"),
            &window_) != platform::Answer::Yes) {
        return;
    }
    // Held until the reload has refilled every list.
    BusyGuard::Job job(window_.busyGuard());
    window_.setCursor(Qt::WaitCursor);

    PackImportResult result;
    if (platform::SqlDatabase* db = viewerModel().database()) {
        QElapsedTimer sinceEvents;
        sinceEvents.start();
        PackImportProgress progress;
        // Each table's start shows its name in the status line and restarts the event timer.
        progress.reading = [&](const QString& table) {
            window_.SetStatusBusy(QStringLiteral("Reading  ") + table);
            sinceEvents.restart();
        };
        // Lets events through at most once per `kEventsEveryMs` (50 ms), however often the import
        // ticks.
        progress.tick = [&] {
            if (sinceEvents.elapsed() >= kEventsEveryMs) {
                QCoreApplication::processEvents();
                sinceEvents.restart();
            }
        };
        // Passed to `ImportPack` so that any question it asks over the window is shown without the
        // hourglass.
        ImportPrompter prompter(window_);
        result = ImportPack(*db, path, progress, &prompter);
    } else {
        result.error = QStringLiteral("The statistics database is not open.");
    }

    // Cancel at the question on the pack's dates, asked before any table is read: nothing was
    // done, and no box says more.
    if (result.outcome == PackImportResult::Outcome::Declined) {
        window_.unsetCursor();
        return;
    }

    if (result.outcome != PackImportResult::Outcome::Imported) {
        window_.SetStatus(QString());
        // `BadPack` blames the file; every other non-imported outcome is worded as the database
        // refusing it.
        const QString why = result.outcome == PackImportResult::Outcome::BadPack
                                ? QStringLiteral("The pack %1 cannot be imported:")
                                : QStringLiteral("The database refused the pack %1:");
        platform::messageBox(why.arg(shownPath) + paragraph + result.error + paragraph +
                                 QStringLiteral("Nothing has been added to the database."),
                             platform::Buttons::Ok, platform::Icon::Critical,
                             QStringLiteral("Pack not imported"), &window_);
        return;
    }
    // Closed before the counts are shown. `Form_Load` runs once the user dismisses the message.
    viewerModel().closeDatabase();
    window_.unsetCursor();
    platform::messageBox(importedText(result), platform::Buttons::Ok, platform::Icon::Information,
                         QStringLiteral("Import complete"), &window_);
    window_.Form_Load();
}
