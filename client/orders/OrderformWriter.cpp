/*
 * Writes the managed clubs' orderforms and automatic profiles to disk, and removes orderforms when
 * a turn is cleared. WriteOrderforms runs the completeness check only when Prefs().WarnInc is 0,
 * clears the unsaved flag, and then, for each club, saves one profile per fixture with a
 * competition before writing the orderform, collecting every failure for a single box. Both entry
 * points pass the clubs they settled to NoteOrderformsSavedSince, so that orders held aside are
 * not offered again over newer forms.
 */
#include "client/orders/OrderformWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "client/files/OrderformFile.h"
#include "client/files/PreferencesFile.h"
#include "client/files/Profiles.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/orders/OrderformCheck.h"
#include "client/orders/OrdersHeldAside.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/QuotedText.h"
#include "platform/StepHook.h"
#include "platform/TextFile.h"

namespace {

// The orderform folder, made when it is missing.
QString orderformFolder(QString* error) {
    const QString folder = platform::programPath(QStringLiteral("Orderform"));
    // A failure is only recorded: each club's write still runs, and its message shows this error
    // in place of the write's own.
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        *error = QStringLiteral("the folder %1 cannot be made").arg(folder);
    }
    return folder;
}

}  // namespace

bool WriteOrderforms(QStringList* written, UnsavedOrders unsaved) {
    ProgramState& s = state();
    // The result is not used: with WarnInc 0 the check shows only an Ok box, and saving goes on
    // either way.
    if (Prefs().WarnInc == 0) {
        CheckOrderforms();
    }
    // Only now: while the check's box waits, the orders are still unsaved, and an end from
    // outside holds them aside.
    s.OrdersChanged = false;
    const platform::BusyScope hourglass(clientModel().prompter());

    QStringList failures;
    QStringList saved;  // the codes of the clubs whose orderforms were written
    bool ordersWritten = true;
    QString folderError;
    // The folder is made only when there is a club to write.
    if (s.ClubCount() > 0) {
        orderformFolder(&folderError);
    }
    for (int i = 0; i < s.ClubCount(); ++i) {
        // A copy by value; each profile is saved by club index i and fixture number j, not from
        // this copy.
        const ClubRec club = s.ManagedClubs[static_cast<std::size_t>(i)];
        if (Prefs().SaveProf == 0) {
            // Bounded by both FixtureCount and the array, so a count larger than Fixtures never
            // reads past its end; fixtures are numbered from 1.
            const int fixtures =
                std::min<int>(club.FixtureCount, static_cast<int>(club.Fixtures.size()));
            for (int j = 1; j <= fixtures; ++j) {
                const FixtureRec& fixture = club.fixture(j);
                if (fixture.Competition.trimmed().isEmpty()) {
                    continue;
                }
                const QString name = AutomaticProfileName(club, fixture);
                const QString path = ProfilePath(name);
                QString error;
                // An empty path from ProfilePath is reported as a name too long for a file, with
                // the name quoted.
                if (path.isEmpty()) {
                    failures << QStringLiteral(
                                    "the profile %1: the name is too long for a file name")
                                    .arg(platform::quoted(name));
                } else if (!SaveProfile(path, i, j, &error)) {
                    failures << QStringLiteral("the profile %1: %2").arg(path, error);
                }
            }
        }
        const QString path = OrderformPath(club.Code);
        QString error;
        // Profile failures leave ordersWritten true; only an orderform failure makes the result
        // false and titles the box "Orderform not saved".
        if (!platform::writeLines(path, OrderformLines(club), &error)) {
            ordersWritten = false;
            failures << QStringLiteral("%1: %2").arg(path,
                                                     folderError.isEmpty() ? error : folderError);
        } else {
            if (written) {
                written->append(path);
            }
            saved.append(club.Code);
            platform::stepDone(QStringLiteral("orderform ") + club.Code);
            // The current club keeps its touched flag, as do clubs whose write failed; the size
            // check skips indexes beyond OrdersTouched.
            if (i != s.CurClub && size_t(i) < s.OrdersTouched.size()) {
                s.OrdersTouched[size_t(i)] = false;
            }
        }
    }
    // Called even when nothing was saved; only the clubs written are marked.
    NoteOrderformsSavedSince(saved);

    if (!ordersWritten) {
        // The files on disk are not what the manager gave: the exit question must still ask.
        s.OrdersChanged = true;
    }
    if (!failures.isEmpty()) {
        clientModel().prompter().ask(
            QStringLiteral("These files could not be written:\r\n\r\n") +
                failures.join(QStringLiteral("\r\n")) +
                (ordersWritten ? QString()
                 : unsaved == UnsavedOrders::StayHeld
                     ? QStringLiteral("\r\n\r\nYour orders are still held by the program; "
                                      "save them again once the problem is solved.")
                     : QStringLiteral("\r\n\r\nThe program is ending all the same: these "
                                      "orderforms keep the orders they held before.")),
            platform::Buttons::Ok, platform::Icon::Critical,
            ordersWritten ? QStringLiteral("Profile not saved")
                          : QStringLiteral("Orderform not saved"));
    }
    return ordersWritten;
}

// A missing orderform counts as cleared, so clearing twice reports nothing; with allClubs false
// only index CurClub is looked at.
QStringList ClearOrderforms(bool allClubs) {
    const ProgramState& s = state();
    QStringList failures;
    QStringList cleared;
    for (int i = 0; i < s.ClubCount(); ++i) {
        if (!allClubs && i != s.CurClub) {
            continue;
        }
        const QString& code = s.ManagedClubs[static_cast<std::size_t>(i)].Code;
        QFile file(OrderformPath(code));
        if (QFileInfo(file).isFile() && !file.remove()) {
            failures << file.fileName() + QStringLiteral(": ") + file.errorString();
        } else {
            cleared.append(code);
        }
    }
    // The manager's choice of no orders, as much as a save: orders held before it must not
    // come back over it.
    NoteOrderformsSavedSince(cleared);
    return failures;
}
