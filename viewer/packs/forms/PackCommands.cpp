// The pack export commands of the viewer's main window.

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScopeGuard>

#include "platform/Paths.h"
#include "platform/gui/MessageBox.h"
#include "viewer/clubs/ViewerModel.h"
#include "viewer/clubs/forms/Main.h"
#include "viewer/packs/PackExport.h"

namespace {

QString countLine(int count, const QString& one, const QString& many) {
    return count == 1 ? one : many.arg(count);
}

QString doneText(const QString& name, const PackExportResult& result) {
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

}  // namespace

void Main::btnManager_Click() {
    if (!Busy()) {
        ExportPack(Combo1->currentText(), true);
    }
}

void Main::btnPlyExport_Click() {
    if (!Busy() || busy_.leavesFree(btnPlyExport)) {
        ExportPack(Combo2->currentText(), false);
    }
}

void Main::ExportPack(const QString& name, bool club) {
    const QString question =
        QStringLiteral("Are you sure that you want to create the pack for ") + name + " ?";
    if (platform::messageBox(
            question, platform::Buttons::YesNo, platform::Icon::Question,
            club ? QStringLiteral("Create club pack") : QStringLiteral("Create player pack"),
            this) != platform::Answer::Yes) {
        return;
    }
    // A pack made while the player records run hands the hourglass back to the run.
    const auto hourglassBack = qScopeGuard([this] {
        if (Busy()) {
            setCursor(Qt::WaitCursor);
        }
    });
    BusyGuard::Job job(busy_);
    SetStatusBusy(QStringLiteral("Creating pack for ") + name);

    PackExportResult result;
    if (platform::SqlDatabase* db = viewerModel().database()) {
        // The window's events are let through now and then, not per row.
        QElapsedTimer sinceEvents;
        sinceEvents.start();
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
            SetStatus(QStringLiteral("Could not find Club Name information for ") + name);
            return;
        case PackExportResult::Outcome::Failed:
            unsetCursor();
            platform::messageBox(QStringLiteral("The pack for %1 could not be written:\n\n%2\n\n"
                                                "%3 has been left as it was.")
                                     .arg(name, result.error, result.path),
                                 platform::Buttons::Ok, platform::Icon::Critical,
                                 QStringLiteral("Pack not created"), this);
            SetStatus(QString());
            return;
        case PackExportResult::Outcome::Written:
            unsetCursor();
            platform::messageBox(doneText(name, result), platform::Buttons::Ok,
                                 platform::Icon::Information, QStringLiteral("Done"), this);
            SetStatus(QString());
            return;
    }
}
