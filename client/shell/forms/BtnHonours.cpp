/*
 * Opens the History window with the current club's honours, read from the stats database whose
 * path the preferences give. A missing database file or a failed read gets a critical box instead,
 * and with no current club the method ends without any message. The window is shown only after a
 * read with no error.
 */
#include <QFileInfo>

#include "client/files/PreferencesFile.h"
#include "client/model/ProgramState.h"
#include "client/shell/forms/MainMenu.h"
#include "client/stats/ClubHistory.h"
#include "client/stats/forms/History.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/WaitCursor.h"

void MainMenu::BtnHonours_Click() {
    History& history = History::instance();
    // Hidden first, so that each early return below leaves it closed rather than showing the items
    // of the club looked up before.
    history.hide();
    platform::WaitCursor wait;
    const QString path = Prefs().StatsDbPath;
    // Only an existing file passes; a folder or an empty path gets the box below, which points the
    // manager to the preferences screen.
    if (!QFileInfo(path).isFile()) {
        platform::messageBox(
            QStringLiteral("You need the Stats database to be able to use this option.\r\n\r\n"
                           "If you have the database, but this option still isn't working, then "
                           "make sure you have set the location correctly in the preferences "
                           "screen"),
            platform::Buttons::Ok, platform::Icon::Critical,
            QStringLiteral("Can't find the stats database"), this);
        return;
    }
    // With no current club there is nothing to look up, and no message is given.
    if (!state().hasCurrentClub()) {
        return;
    }
    const ClubRec& club = state().currentClub();
    const ClubHistoryResult result = ReadClubHistory(path, club.Code);
    // A non-empty error means the read failed; the box names the database path and the error, and
    // nothing is shown in History.
    if (!result.error.isEmpty()) {
        platform::messageBox(QStringLiteral("The club history could not be read from the stats "
                                            "database ") +
                                 path + QStringLiteral(":\r\n\r\n") + result.error,
                             platform::Buttons::Ok, platform::Icon::Critical,
                             QStringLiteral("Can't read the stats database"), this);
        return;
    }
    history.ShowItems(club.Name, result.items);
    history.show();
    history.raise();
}
