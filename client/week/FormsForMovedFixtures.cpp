// The orderforms of the week loaded, sent again, rewritten for its moved fixtures and written
// aside; the swap (WeekSwap.cpp) moves them in with the sheets.
#include "client/week/FormsForMovedFixtures.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>

#include "client/files/HeldOrders.h"
#include "client/files/OrderformFile.h"
#include "client/files/SquadSheet.h"
#include "client/week/LoadTurnOutcome.h"
#include "client/week/LoadTurnRequest.h"
#include "platform/TextFile.h"

namespace {

// The sheet that `sheets` read for the club code `code`, when one was read.
const ParsedSquadSheet* sheetOfClub(const CheckedSquadSheets& sheets, const QString& code) {
    // Both codes go through ClubCodeKey, and the first matching sheet wins; a sheet that could not
    // be read is passed over.
    const QString key = ClubCodeKey(code);
    for (const CheckedSquadSheets::Sheet& sheet : sheets.sheets) {
        if (sheet.read.sheet && ClubCodeKey(sheet.read.sheet->club.Code) == key) {
            return &*sheet.read.sheet;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<FormFollowed> FormsFollowingFixtures(const WeekImportRequest& request,
                                                 const CheckedSquadSheets& sheets,
                                                 QStringList& notKept) {
    std::vector<FormFollowed> forms;
    for (const ClubRec& loaded : request.loadedRecords) {
        const ParsedSquadSheet* sheet = sheetOfClub(sheets, loaded.Code);
        // A club without a read sheet, or whose fixture list is the same, keeps its form
        // untouched.
        if (!sheet || SameFixtureList(loaded.Fixtures, sheet->club.Fixtures)) {
            continue;
        }
        const QString path = OrderformPath(loaded.Code);
        const std::optional<platform::TextLines> lines = platform::readTextLines(path);
        if (!lines) {
            continue;  // no orders saved
        }
        // Takes the new sheet's club record but the loaded squad, so the form is read against the
        // players it was written for. Orders for fixtures without a match come back in `lost`.
        ClubRec form = sheet->club;
        form.Players = loaded.Players;
        std::vector<FixtureRec> lost;
        ReadOrderformForFixtures(form, *lines, loaded.Fixtures, lost);
        for (const FixtureRec& fixture : lost) {
            notKept.append(FixtureOrdersNotKeptLine(loaded.Name, fixture));
        }
        // `before` is the digest of the form still in place, taken before anything is written
        // aside.
        forms.push_back({path, OrderformLines(form), OrderformDigest(path)});
    }
    return forms;
}

bool WriteFormsAside(const QString& staging, const std::vector<FormFollowed>& forms,
                     QList<WeekSwapRecord::FormWrittenAnew>& written, WeekImportOutcome& out) {
    // mkdir fails when the folder already exists, so a staging folder left in place stops the load
    // here. errno is read at once, in the message.
    if (::mkdir(QFile::encodeName(staging).constData(), 0777) != 0) {
        return FailWeekImport(
            out, QStringLiteral("New turn not loaded"),
            QStringLiteral("Nothing can be written into the folder %1: %2.\r\n\r\n%3")
                .arg(QFileInfo(staging).path(), qt_error_string(errno), NothingChangedText()));
    }
    for (const FormFollowed& form : forms) {
        QString error;
        // The copy set aside keeps the form's file name inside `staging`.
        const QString aside = staging + u'/' + QFileInfo(form.path).fileName();
        if (!platform::writeLines(aside, form.lines, &error)) {
            return FailWeekImport(
                out, QStringLiteral("New turn not loaded"),
                QStringLiteral("The orderform %1 could not be written again for the "
                               "fixtures the squad sheets now list: %2.\r\n\r\n%3")
                    .arg(QFileInfo(form.path).fileName(), error, NothingChangedText()));
        }
        // Each entry holds the form's own path, the digest of the form it replaces and the digest
        // of the file just written. After a failure, `written` holds only the forms written before
        // it.
        written.append({form.path, form.before, OrderformDigest(aside)});
    }
    return true;
}
