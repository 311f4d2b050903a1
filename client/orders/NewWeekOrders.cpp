/*
 * Resets each managed club's weekly orders for a new week and empties the Orderform folder of
 * everything not just rewritten. FinishNewWeek clears every club through ClearNewWeekOrders with
 * the four default administration texts, optionally writes orderforms from the cleared records,
 * and only then deletes files, keeping the paths the writer reports.
 */
#include "client/orders/NewWeekOrders.h"

#include <QFile>
#include <QFileInfo>

#include "client/model/ClubRecords.h"
#include "client/model/ProgramState.h"
#include "client/orders/OrderformWriter.h"
#include "platform/FileMoves.h"
#include "platform/Paths.h"
#include "platform/StepHook.h"

bool DeleteOrderformFiles(const QStringList& keep, QStringList* notDeleted) {
    bool all = true;
    for (const QString& file :
         platform::filesDirectlyIn(platform::programPath(QStringLiteral("Orderform")))) {
        // `keep` is matched by exact, case-sensitive string, so its paths must be spelt as
        // filesDirectlyIn returns them.
        if (keep.contains(file)) {
            continue;
        }
        // A failed removal only clears `all`; the loop still tries every remaining file.
        if (!QFile::remove(file)) {
            all = false;
            if (notDeleted) {
                notDeleted->append(QFileInfo(file).fileName());
            }
        }
    }
    return all;
}

AdminChoices DefaultAdminChoices() {
    return {QStringLiteral("No betting this week"),
            QStringLiteral("No facility increase this week"),
            QStringLiteral("No capacity increase this week"),
            QStringLiteral("No department increase this week")};
}

void ClearNewWeekOrders(ClubRec& club, const AdminChoices& firstLines) {
    for (QString& s : club.ScoutPlayer) {
        s.clear();
    }
    for (QString& s : club.ScoutClub) {
        s.clear();
    }
    for (Integer& a : club.ScoutAggressive) {
        a = 0;
    }
    for (ActionRec& action : club.Actions) {
        action = ActionRec{};  // kind free, no player or club, no figures
    }
    // firstLines follows DefaultAdminChoices' order: betting, facility, capacity, department.
    club.BettingOrder = firstLines[0];
    club.FacilityOrder = firstLines[1];
    club.CapacityOrder = firstLines[2];
    club.DeptOrder = firstLines[3];
}

void FinishNewWeek(bool keepOrderforms) {
    const AdminChoices firstLines = DefaultAdminChoices();
    for (ClubRec& club : state().ManagedClubs) {
        ClearNewWeekOrders(club, firstLines);
    }
    QStringList written;
    if (keepOrderforms) {
        WriteOrderforms(&written);
    }
    // When orderforms are not kept, `written` stays empty and every file in the folder is deleted.
    DeleteOrderformFiles(written);
    platform::stepDone(QStringLiteral("orderforms of last week deleted"));
}
