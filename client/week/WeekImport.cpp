// The week's import, its steps in order, and the window's call of it; each step stands in a file of
// its own beside this one.
#include "client/week/WeekImport.h"

#include <QFileInfo>
#include <QHash>

#include <future>
#include <vector>

#include "client/files/HeldOrders.h"
#include "client/files/OrderformFile.h"
#include "client/files/SquadSheetFolder.h"
#include "client/files/WeekSwapJournal.h"
#include "client/model/AutoTurnSettings.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/model/WeeklyRecords.h"
#include "client/week/FormsForMovedFixtures.h"
#include "client/week/WeekArchives.h"
#include "client/week/WeekJudgement.h"
#include "client/week/WeekSwap.h"
#include "platform/Aside.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"

WeekImportOutcome UnpackNewWeek(const WeekImportRequest& request) {
    WeekImportOutcome out;
    ArchiveSide squad{.kind = ZipKind::Squad,
                      .zip = request.squadZip,
                      .folder = platform::programPath(QStringLiteral("Squadsheets")),
                      .backup = request.backupSquad};
    ArchiveSide weekly{.kind = ZipKind::Weekly,
                       .zip = request.weeklyZip,
                       .folder = platform::programPath(QStringLiteral("Weekly")),
                       .backup = request.backupWeekly};
    // Everything that can go wrong with the archives is found before a file of last week moves.
    if (!CheckArchive(squad, out) || !CheckArchive(weekly, out) || !PrepareFolder(squad, out) ||
        !PrepareFolder(weekly, out)) {
        return out;
    }
    PlanStaging(squad);
    PlanStaging(weekly);
    WeekSwap swap(out);
    swap.unpackInto(squad.staging, squad.unpacked);
    swap.unpackInto(weekly.staging, weekly.unpacked);
    if (squad.unpacked.size() + weekly.unpacked.size() > WeekSwapJournal::kMostMoves) {
        // A journal of more would be refused at the start after a crash.
        FailWeekImport(
            out, QStringLiteral("New turn not loaded"),
            QStringLiteral("The archives hold %1 files, more than a week's files ever are "
                           "(%2).\r\n\r\n%3")
                .arg(squad.unpacked.size() + weekly.unpacked.size())
                .arg(WeekSwapJournal::kMostMoves)
                .arg(NothingChangedText()));
        return out;
    }
    if (!swap.beginUnpacking()) {
        return out;
    }
    // Reading every squad sheet of a large game takes a good part of the time its archives take
    // to unpack: each sheet is read as soon as it is unpacked, and the check of the sheets is
    // made while the weekly archive unpacks.
    SquadSheetsReadAhead readAhead;
    squad.archive.setFileWritten([&readAhead](const QString& file) { readAhead.written(file); });
    if (!MakeStaging(squad, out) || !MakeStaging(weekly, out) || !UnpackAside(squad, out)) {
        swap.abandonUnpacking();
        return out;
    }
    std::future<SquadSheetsCheck> checking = std::async(
        std::launch::async, [&] { return CheckSquadSheets(squad.staging, readAhead.finish()); });
    const bool weeklyUnpacked = UnpackAside(weekly, out);
    SquadSheetsCheck check = checking.get();
    QString turn;
    if (!weeklyUnpacked || !JudgeSquadSheets(squad, check, request, turn, out)) {
        swap.abandonUnpacking();
        return out;
    }
    // Said before the journal names a hidden folder of Orderform: only the week loaded, sent
    // again, writes forms anew there, and a start takes a journal that names one as of that week.
    swap.setTurn(turn, out.weekAgain);
    const QString orderforms = platform::programPath(QStringLiteral("Orderform"));
    const std::vector<FormFollowed> forms =
        out.weekAgain ? FormsFollowingFixtures(request, check.sheets, out.fixtureOrdersNotKept)
                      : std::vector<FormFollowed>();
    swap.setOrdersNotKept(out.fixtureOrdersNotKept);
    QString formsStaging;
    QStringList formsReplaced;
    if (!forms.empty()) {
        formsStaging = FreeSwapFolder(orderforms, WeekSwapJournal::kStagingPrefix);
        QStringList written;
        for (const FormFollowed& form : forms) {
            formsReplaced.append(form.path);
            written.append(formsStaging + u'/' + QFileInfo(form.path).fileName());
        }
        swap.unpackInto(formsStaging, written);
        if (!swap.beginUnpacking()) {
            return out;
        }
        QList<WeekSwapRecord::FormWrittenAnew> formsWritten;
        if (!WriteFormsAside(formsStaging, forms, formsWritten, out)) {
            swap.abandonUnpacking();
            return out;
        }
        swap.setFormsWrittenAnew(formsWritten);
    }
    if (squad.backup) {
        out.squadBackup = NextBackupFolderName(squad.folder, BackupFolderBase(request.today));
    }
    if (weekly.backup) {
        out.weeklyBackup = NextBackupFolderName(weekly.folder, BackupFolderBase(request.today));
    }
    // The week loaded again keeps its orders, whatever the preferences say of a new week's.
    const bool dropOrderforms =
        !request.keepOrderforms && !out.weekAgain && QFileInfo(orderforms).isDir();
    swap.putAside(squad.folder, out.squadBackup);
    swap.putAside(weekly.folder, out.weeklyBackup);
    if (dropOrderforms) {
        swap.putAside(orderforms, QString());
    }
    if (!formsReplaced.isEmpty()) {
        swap.putAsideFiles(orderforms, formsReplaced);
    }
    swap.moveIn(squad.staging, squad.folder);
    swap.moveIn(weekly.staging, weekly.folder);
    if (!formsStaging.isEmpty()) {
        swap.moveIn(formsStaging, orderforms);
    }
    LetGoSheetsChangedSinceRead(check.sheets);
    if (!swap.run() || !swap.finish()) {
        return out;
    }
    // For the load that follows. The windows' thread waits for the import meanwhile.
    FollowSheetsInto(check.sheets, squad.folder);
    weeklyData().SheetsChecked = std::move(check.sheets);
    out.ok = true;
    return out;
}

WeekImportOutcome ImportWeek(const WeekImportRequest& request) {
    // Unpacking and checking large archives takes a while: the windows keep painting
    // meanwhile, and no other command starts.
    const platform::BusyScope busy(clientModel().prompter());
    const FormsAsLoadTurnFoundThem forms;
    return platform::runAside([&request] { return UnpackNewWeek(request); });
}

FormsAsLoadTurnFoundThem::FormsAsLoadTurnFoundThem() {
    ProgramState& s = state();
    QHash<QString, QByteArray> forms;
    // An end from outside holds orders aside only where some are not yet saved (or an auto turn
    // runs), and then every managed club's (HoldOrdersAside); no order is given while the swap
    // runs. With every order saved, nothing will be held against a form.
    if (s.OrdersChanged || autoTurnSettings().RunStart) {
        for (const ClubRec& club : s.ManagedClubs) {
            forms.insert(ClubCodeKey(club.Code), OrderformDigest(OrderformPath(club.Code)));
        }
    }
    s.FormsAtLoadTurn = std::move(forms);
}

FormsAsLoadTurnFoundThem::~FormsAsLoadTurnFoundThem() {
    state().FormsAtLoadTurn.reset();
}
