#include "client/shell/WeekImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <future>

#include <memory>

#include "client/files/GameSettings.h"
#include "client/files/HeldOrders.h"
#include "client/files/OrderformFile.h"
#include "client/files/SquadSheet.h"
#include "client/files/SquadSheetFolder.h"
#include "client/files/TurnWeek.h"
#include "client/files/WeekSwapJournal.h"
#include "client/model/ClientModel.h"
#include "client/model/PrefsRec.h"
#include "client/model/ProgramState.h"
#include "client/model/WeeklyRecords.h"
#include "platform/AtomicFile.h"
#include "platform/FileMoves.h"
#include "platform/Paths.h"
#include "platform/QuotedText.h"
#include "platform/Unzip.h"

bool IsSquadEntryName(const QString& name) {
    return (name.contains(QLatin1String("SQUAD.TXT")) ||
            name.contains(QLatin1String("SQUA.TXT"))) &&
           name.toUpper() != u"CLUBSQUA.TXT";
}

bool IsWeeklyEntryName(const QString& name) {
    return name.toUpper() == u"CLUBSQUA.TXT";
}

namespace {

// How many entries of a list a message names before it counts the rest.
constexpr qsizetype kListedInAMessage = 10;

bool isKind(const QString& name, ZipKind kind) {
    return kind == ZipKind::Squad ? IsSquadEntryName(name) : IsWeeklyEntryName(name);
}

// A list of an archive's entries or of files for a message: a few, then how many more.
QString joined(const QStringList& lines) {
    return platform::firstFew(lines, kListedInAMessage, QStringLiteral("\r\n"));
}

}  // namespace

bool ZipHoldsKind(const cUnzip& zip, ZipKind kind) {
    for (int i = 1; i <= zip.FileCount(); ++i) {
        if (isKind(zip.Filename(i), kind)) {
            return true;
        }
    }
    return false;
}

QString BackupFolderBase(const QDate& day) {
    return QStringLiteral("%1%2%3")
        .arg(day.day(), 2, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.year(), 4, 10, QLatin1Char('0'));
}

QString NextBackupFolderName(const QString& folder, const QString& base) {
    const auto taken = [&folder](const QString& name) {
        const QFileInfo info(platform::resolvePath(folder, name));
        return info.exists() || info.isSymLink();
    };
    QString candidate = base;
    for (int n = 1; taken(candidate); ++n) {
        candidate = base + u'_' + QString::number(n);
    }
    return candidate;
}

namespace {

// One of the two folders the import refreshes, with the archive that refills it.
struct Side {
    ZipKind kind;
    QString zip;
    QString folder;
    bool backup = false;
    // The archive's entries, as they were listed once it was checked.
    cUnzip archive{};
    // The hidden folder the archive is unpacked into, once a free name is found for it.
    QString staging{};
    // The files the unpacking may write into `staging`: one per entry the archive lists.
    QStringList unpacked{};
};

QString archiveWord(ZipKind kind) {
    return kind == ZipKind::Squad ? QStringLiteral("Squadsheet") : QStringLiteral("Weekly");
}

const QString& nothingChanged() {
    static const QString text =
        QStringLiteral("Nothing has been changed: last week's files are where they were.");
    return text;
}

bool fail(WeekImportOutcome& out, const QString& title, const QString& text) {
    out.ok = false;
    out.title = title;
    out.text = text;
    return false;
}

// The archive must still be there, whole, and of its kind: it may have changed since it was
// chosen, possibly weeks ago.
bool checkArchive(Side& side, WeekImportOutcome& out) {
    const bool squad = side.kind == ZipKind::Squad;
    cUnzip& zip = side.archive;
    zip.setZipFile(side.zip);
    QString error;
    QString tooLarge;
    bool readable = QFileInfo(side.zip).isFile();
    if (!readable) {
        error = QStringLiteral("there is no file at that path");
    } else {
        readable = zip.Test(&error, &tooLarge);
    }
    if (!tooLarge.isEmpty()) {
        return fail(out,
                    squad ? QStringLiteral("Cannot use the squad zip file")
                          : QStringLiteral("Cannot use the weekly zip file"),
                    QStringLiteral("The %1 file %2 is refused: %3.\r\n\r\n%4\r\n\r\n"
                                   "Please ask the game master to send the archive again")
                        .arg(archiveWord(side.kind), side.zip, error, nothingChanged()));
    }
    if (!readable) {
        return fail(out,
                    squad ? QStringLiteral("Cannot read the squad zip file")
                          : QStringLiteral("Cannot read the weekly zip file"),
                    QStringLiteral("The %1 file %2 cannot be read: %3.\r\n\r\n%4\r\n\r\n"
                                   "Please re-select by clicking the browse button")
                        .arg(archiveWord(side.kind), side.zip, error, nothingChanged()));
    }
    zip.Directory();
    if (!ZipHoldsKind(zip, side.kind)) {
        return fail(out,
                    squad ? QStringLiteral("No squad found in that file")
                          : QStringLiteral("No ") + gameSettings().ShortGameName +
                                QStringLiteral(" weekly files found in that file"),
                    (squad ? QStringLiteral("That is not a valid squadsheet file. Please re-select")
                           : QStringLiteral("That is not a valid weekly file. Please re-select")) +
                        QStringLiteral("\r\n\r\n") + side.zip + QStringLiteral("\r\n\r\n") +
                        nothingChanged());
    }
    return true;
}

bool prepareFolder(Side& side, WeekImportOutcome& out) {
    if (!QDir().mkpath(side.folder) || !QFileInfo(side.folder).isDir()) {
        return fail(out, QStringLiteral("New turn not loaded"),
                    QStringLiteral("The folder %1 cannot be made.\r\n\r\n%2")
                        .arg(side.folder, nothingChanged()));
    }
    return true;
}

// A free name in `folder` for a hidden folder of the swap: `prefix` and six letters or digits.
QString freeSwapFolder(const QString& folder, const char* prefix) {
    static const QLatin1StringView letters(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    for (;;) {
        QString name = QString::fromLatin1(prefix);
        for (int i = 0; i < 6; ++i) {
            name += letters.at(QRandomGenerator::global()->bounded(int(letters.size())));
        }
        if (!platform::entryExists(folder + u'/' + name)) {
            return folder + u'/' + name;
        }
    }
}

// Names the hidden folder inside the archive's target, on the same disk, that the archive is to
// be unpacked into, so that the new files can later take their places by a rename; and lists the
// files the unpacking may write there. The folder is made once the journal names it.
void planStaging(Side& side) {
    side.staging = freeSwapFolder(side.folder, WeekSwapJournal::kStagingPrefix);
    const cUnzip& zip = side.archive;
    for (int i = 1; i <= zip.FileCount(); ++i) {
        // As the unpacking names the files it writes; it writes none of a name like these.
        const QString name = zip.Filename(i);
        if (name != u"." && name != u".." && !name.contains(u':')) {
            side.unpacked.append(side.staging + u'/' + name);
        }
    }
}

bool makeStaging(const Side& side, WeekImportOutcome& out) {
    if (::mkdir(QFile::encodeName(side.staging).constData(), 0777) != 0) {
        return fail(out, QStringLiteral("New turn not loaded"),
                    QStringLiteral("Nothing can be written into the folder %1: %2.\r\n\r\n%3")
                        .arg(side.folder, qt_error_string(errno), nothingChanged()));
    }
    return true;
}

// Unpacks the archive into its hidden folder.
bool unpackAside(Side& side, WeekImportOutcome& out) {
    cUnzip& zip = side.archive;
    for (int i = 1; i <= zip.FileCount(); ++i) {
        zip.setFileSelected(i, true);
    }
    zip.setUnzipFolder(side.staging);
    zip.Unzip();
    out.skipped += zip.skipped();
    if (!zip.failed().isEmpty()) {
        return fail(
            out, QStringLiteral("New turn not loaded"),
            QStringLiteral("The %1 file %2 could not be unpacked:\r\n%3\r\n\r\n%4")
                .arg(archiveWord(side.kind), side.zip, joined(zip.failed()), nothingChanged()));
    }
    bool holdsKind = false;
    for (const QString& file : platform::filesDirectlyIn(side.staging)) {
        holdsKind = holdsKind || isKind(QFileInfo(file).fileName(), side.kind);
    }
    if (!holdsKind) {
        return fail(out, QStringLiteral("New turn not loaded"),
                    QStringLiteral("The %1 file %2 holds no %3 that can be unpacked:\r\n%4"
                                   "\r\n\r\n%5")
                        .arg(archiveWord(side.kind), side.zip,
                             side.kind == ZipKind::Squad ? QStringLiteral("squad sheet")
                                                         : QStringLiteral("CLUBSQUA.TXT"),
                             joined(zip.skipped()), nothingChanged()));
    }
    return true;
}

// The names of `folder`'s entries that stay when last week's files are put aside: its
// subfolders (and links to folders). A new file of one of these names, in any letter case, cannot
// take its place.
QStringList namesNotPutAside(const QString& folder) {
    const QStringList files = platform::filesDirectlyIn(folder);
    const QSet<QString> putAside(files.begin(), files.end());
    QStringList names;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                             QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (!putAside.contains(entry.absoluteFilePath())) {
            names.append(entry.fileName());
        }
    }
    return names;
}

// A file unpacked from the archive as the manager knows it: its entry's path in the archive, the
// first entry that gives the name (the unpacking writes no later one of it).
QString entryPath(const Side& side, const QString& file) {
    const cUnzip& zip = side.archive;
    for (int i = 1; i <= zip.FileCount(); ++i) {
        if (zip.Filename(i).compare(file, Qt::CaseInsensitive) == 0) {
            QString folder = zip.FileDirectory(i);
            folder.replace(u'\\', u'/');
            return folder.isEmpty() ? file : folder + u'/' + file;
        }
    }
    return file;
}

// A turn as a box names it: its identifier, and the week read from its line where one was.
QString turnShown(const SquadSheetTurn& sheet) {
    const QString turn = platform::quoted(sheet.turnId.trimmed());
    return sheet.week ? turn + QStringLiteral(", read as ") + WeekShown(*sheet.week) : turn;
}

// A sheet named in a box with the turn it carries.
QString sheetWithTurn(const Side& side, const SquadSheetTurn& sheet) {
    return QStringLiteral("- ") + platform::quoted(entryPath(side, sheet.file)) +
           QStringLiteral(": turn ") + turnShown(sheet);
}

// The sheets of more than one week, one line each with the turn it carries; none when they are
// all of one week (IsSameWeek). Sheets whose turn line gives no date have no say. The odd ones are
// those of the week loaded now or an earlier one (any week not later than it), and the sheets of
// the one week left are summed up last; with no such week among them, or more than one left,
// every sheet is named.
QStringList sheetsOfOtherWeeks(const Side& side, const QList<SquadSheetTurn>& turns,
                               const std::optional<TurnWeek>& loaded) {
    // Each week met, as the first sheet of it gives it.
    const auto note = [](QList<TurnWeek>& weeks, const TurnWeek& week) {
        if (std::none_of(weeks.begin(), weeks.end(),
                         [&](const TurnWeek& met) { return IsSameWeek(met, week); })) {
            weeks.append(week);
        }
    };
    QList<TurnWeek> weeks;
    QList<const SquadSheetTurn*> odd;
    QList<const SquadSheetTurn*> rest;
    QList<TurnWeek> weeksLeft;
    for (const SquadSheetTurn& sheet : turns) {
        if (!sheet.week) {
            continue;
        }
        note(weeks, *sheet.week);
        if (loaded && CompareWeeks(*loaded, *sheet.week) != WeekOrder::Later) {
            odd.append(&sheet);
        } else {
            rest.append(&sheet);
            note(weeksLeft, *sheet.week);
        }
    }
    if (weeks.size() < 2) {
        return {};
    }
    QStringList lines;
    if (odd.isEmpty() || weeksLeft.size() != 1) {
        for (const SquadSheetTurn& sheet : turns) {
            if (sheet.week) {
                lines.append(sheetWithTurn(side, sheet));
            }
        }
        return QStringList{platform::firstFew(lines, kListedInAMessage, QStringLiteral("\r\n"))};
    }
    for (const SquadSheetTurn* sheet : odd) {
        lines.append(sheetWithTurn(side, *sheet));
    }
    lines = QStringList{platform::firstFew(lines, kListedInAMessage, QStringLiteral("\r\n"))};
    lines.append((rest.size() == 1 ? QStringLiteral("The other squad sheet carries the turn %1.")
                                   : QStringLiteral("The other %2 squad sheets carry the turn %1."))
                     .arg(turnShown(*rest.first()))
                     .arg(rest.size()));
    return lines;
}

// "1 day", "2 days".
QString daysText(qint64 days) {
    return days == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(days);
}

// What the dates and the turn numbers of the archives' week `week` and of the week loaded
// `loaded` say, where they leave it open which week the archives are: they disagree
// (WeekOrder::Unsure), or, without a number on both, the archives are dated before the week
// loaded.
QString unsureWhy(const TurnWeek& loaded, const TurnWeek& week) {
    const qint64 days = loaded.date.daysTo(week.date);
    const QString apart = daysText(std::abs(days));
    if (!loaded.number || !week.number) {
        if (days < -6) {
            return QStringLiteral(
                       "They are dated %1 before the week loaded, and no turn number "
                       "tells whether they are the archives of a week gone by or the "
                       "week loaded was misdated.")
                .arg(apart);
        }
        return (days > 0 ? QStringLiteral("They are dated %1 after the week loaded, within "
                                          "a week of it, and no turn number tells whether they "
                                          "are that week sent again or a new turn.")
                         : QStringLiteral("They are dated %1 before the week loaded, within "
                                          "a week of it, and no turn number tells whether they "
                                          "are that week sent again or an earlier turn."))
            .arg(apart);
    }
    if (loaded.number == week.number) {
        return (days > 0 ? QStringLiteral("They carry the turn number of the week loaded, but are "
                                          "dated %1 after it.")
                         : QStringLiteral("They carry the turn number of the week loaded, but are "
                                          "dated %1 before it."))
            .arg(apart);
    }
    return days < 0 ? QStringLiteral(
                          "By their date they are of a week earlier than the week "
                          "loaded, but by their turn number of a later one: one of the "
                          "two weeks may be misdated.")
                    : QStringLiteral(
                          "By their date they are of a week later than the week loaded, "
                          "but by their turn number of an earlier one: one of the two "
                          "weeks may be misdated, or these may be the archives of a "
                          "week gone by.");
}

// Why no week tells the archives' turn from the turn loaded: the one or the other, or both, give
// no date that can be read.
QString unknownWhy(const std::optional<TurnWeek>& loaded, const std::optional<TurnWeek>& week) {
    const QString rest = QStringLiteral(
        " that can be read, so nothing tells whether they are a new week, the week loaded sent "
        "again, or the archives of a week gone by.");
    if (!loaded && !week) {
        return QStringLiteral("Neither turn gives a date") + rest;
    }
    return (week ? QStringLiteral("The turn loaded now gives no date")
                 : QStringLiteral("Their turn gives no date")) +
           rest;
}

// What Yes to taking the archives in as a new week does, as a question says it.
QString newWeekYes(bool keepOrderforms) {
    return keepOrderforms
               ? QStringLiteral(
                     "Yes takes the archives in as the new week: last week's files are put aside, "
                     "and, as at every new turn, last week's scouting orders, player moves, "
                     "betting, facility, capacity and department choices and administration "
                     "entries are cleared; the other orders stay in the orderforms, as the "
                     "preferences say.")
               : QStringLiteral(
                     "Yes takes the archives in as the new week: last week's files are put aside, "
                     "and, as at every new turn, last week's orderforms are removed with every "
                     "order in them, as the preferences say, and so are its administration "
                     "entries.");
}

// Whether the squad sheets unpacked into `staging` are those in `folder`, byte for byte: the same
// names, in any letter case, and the same bytes.
bool sameSquadSheets(const QString& staging, const QString& folder) {
    const auto sheets = [](const QString& in) {
        QMap<QString, QString> byName;
        for (const QString& file : platform::filesDirectlyIn(in)) {
            const QString name = QFileInfo(file).fileName();
            if (IsListedAsSquadSheet(name)) {
                byName.insert(name.toCaseFolded(), file);
            }
        }
        return byName;
    };
    const QMap<QString, QString> unpacked = sheets(staging);
    const QMap<QString, QString> inPlace = sheets(folder);
    if (unpacked.isEmpty() || unpacked.keys() != inPlace.keys()) {
        return false;
    }
    for (auto it = unpacked.cbegin(); it != unpacked.cend(); ++it) {
        const std::optional<QByteArray> bytes = platform::readGameBytes(it.value());
        if (!bytes || bytes != platform::readGameBytes(inPlace.value(it.key()))) {
            return false;
        }
    }
    return true;
}

// The new week's squad sheets, unpacked into `staging` and checked there, as the load that follows
// will take them once the swap has put them in place: a club whose sheet it would not load would
// lose its orderform, which the new turn's clearing removes for every club it does not load, and
// its week's reports, which are taken in once. So the week is taken in only when every club's sheet
// can be loaded, and only when the sheets are of one week: the load takes its turn from the first,
// and a week taken for one already seen adds none of its reports. The turn the sheets carry, in
// `turn`; the files the load will pass over as no sheets, in the outcome.
bool judgeSquadSheets(const Side& side, const SquadSheetsCheck& check,
                      const WeekImportRequest& request, QString& turn, WeekImportOutcome& out) {
    QStringList lines;
    for (const SquadSheetNotLoaded& sheet : check.notLoaded) {
        lines.append(QStringLiteral("- ") + platform::quoted(entryPath(side, sheet.file)) +
                     QStringLiteral(": ") + sheet.reason);
    }
    const QStringList staying = namesNotPutAside(side.folder);
    bool blocked = false;
    for (const SquadSheetTurn& sheet : check.turns) {
        if (staying.contains(sheet.file, Qt::CaseInsensitive)) {
            blocked = true;
            lines.append(QStringLiteral("- ") + platform::quoted(entryPath(side, sheet.file)) +
                         QStringLiteral(": a folder of that name is in the folder Squadsheets, "
                                        "so the sheet cannot take its place there"));
        }
    }
    if (!lines.isEmpty()) {
        return fail(
            out, QStringLiteral("New turn not loaded"),
            (lines.size() == 1 ? QStringLiteral("This squad sheet of the Squadsheet file %1 "
                                                "could not be loaded:")
                               : QStringLiteral("These squad sheets of the Squadsheet file %1 "
                                                "could not be loaded:"))
                    .arg(side.zip) +
                QStringLiteral("\r\n%1\r\n\r\nA club whose squad sheet is not loaded would "
                               "lose its orderform and its week's reports.\r\n\r\n%2\r\n\r\n")
                    .arg(joined(lines), nothingChanged()) +
                (blocked && lines.size() == 1
                     ? QStringLiteral("Please move that folder out of Squadsheets, then load the "
                                      "new turn again.")
                 : blocked
                     ? QStringLiteral("Please move the folders named out of Squadsheets; "
                                      "ask the game master for a corrected archive for the "
                                      "other sheets.")
                     : QStringLiteral("Please ask the game master for a corrected archive.")));
    }
    const QStringList otherWeeks = sheetsOfOtherWeeks(side, check.turns, request.loadedWeek);
    if (!otherWeeks.isEmpty()) {
        return fail(out, QStringLiteral("New turn not loaded"),
                    QStringLiteral("The squad sheets of the Squadsheet file %1 are not all of one "
                                   "week:\r\n%2\r\n\r\nThe week is taken in from its squad "
                                   "sheets once: a club would be loaded from another week's "
                                   "sheet, and the week's reports would be lost.\r\n\r\n%3"
                                   "\r\n\r\nPlease ask the game master for a corrected "
                                   "archive.")
                        .arg(side.zip, otherWeeks.join(QStringLiteral("\r\n")), nothingChanged()));
    }
    const QString loaded = request.loaded.id.trimmed();
    const QString week = check.turnId.trimmed();
    // The archives' week against the week loaded, as its load read it: a first week has none.
    WeekOrder order =
        loaded.isEmpty() ? WeekOrder::Later : JudgeRecordedTurn(request.loaded, check.turn());
    // Without a number on both, an earlier date may be that of a misdated week loaded.
    const bool numbered =
        request.loadedWeek && request.loadedWeek->number && check.week && check.week->number;
    if (order == WeekOrder::Earlier && !numbered) {
        order = WeekOrder::Unsure;
    }
    if (order == WeekOrder::Earlier) {
        return fail(
            out, QStringLiteral("New turn not loaded"),
            QStringLiteral("The squad sheets of the Squadsheet file %1 are of the turn %2, "
                           "earlier than the turn loaded now, %3: these are the archives "
                           "of a week gone by.\r\n\r\n%4\r\n\r\nPlease save the new "
                           "week's attachments from the game master's mail over the old "
                           "archives, then load the new turn again.")
                .arg(side.zip, platform::quoted(week), platform::quoted(loaded), nothingChanged()));
    }
    const QString turns =
        QStringLiteral(
            "The squad sheets of the Squadsheet file %1 carry the turn %2, and the turn "
            "loaded now is %3. ")
            .arg(side.zip, platform::quoted(week), platform::quoted(loaded));
    if (order == WeekOrder::Unsure &&
        AskFromAside(clientModel().prompter(),
                     turns + unsureWhy(*request.loadedWeek, *check.week) +
                         QStringLiteral("\r\n\r\n") + newWeekYes(request.keepOrderforms) +
                         QStringLiteral("\r\nNo changes nothing: last week's files stay where "
                                        "they are.\r\n\r\nTake these archives in as the new "
                                        "week?"),
                     platform::Buttons::YesNoSafeNo, platform::Icon::Question,
                     QStringLiteral("New week?")) != platform::Answer::Yes) {
        out.ok = false;
        out.declined = true;
        return false;
    }
    // No week tells them apart: only the very sheets in place are the week loaded without a
    // question.
    bool again = order == WeekOrder::Same;
    if (order == WeekOrder::Unknown) {
        again = sameSquadSheets(side.staging, side.folder);
        if (!again) {
            const platform::Answer answer = AskFromAside(
                clientModel().prompter(),
                turns + unknownWhy(request.loadedWeek, check.week) + QStringLiteral("\r\n\r\n") +
                    newWeekYes(request.keepOrderforms) +
                    QStringLiteral("\r\nNo takes them in as the turn loaded now, sent again: "
                                   "its files are loaded again from them, and the orders given "
                                   "for it are kept.\r\nCancel changes nothing: last week's "
                                   "files stay where they are.\r\n\r\nTake these archives "
                                   "in as the new week?"),
                platform::Buttons::YesNoSafeCancel, platform::Icon::Question,
                QStringLiteral("New week?"));
            if (answer != platform::Answer::Yes && answer != platform::Answer::No) {
                out.ok = false;
                out.declined = true;
                return false;
            }
            again = answer == platform::Answer::No;
        }
    }
    // The week loaded now, sent again (a game master's corrected archive): it is taken in with
    // the orders given for it.
    out.weekAgain = again;
    out.turnLoaded = loaded;
    out.turn = week;
    for (const SquadSheetNotLoaded& file : check.notSheets) {
        out.notSheets.append(QStringLiteral("- ") + platform::quoted(entryPath(side, file.file)) +
                             QStringLiteral(": ") + file.reason);
    }
    QSet<QString> codes;
    for (const SquadSheetTurn& sheet : check.turns) {
        codes.insert(ClubCodeKey(SquadSheetClubCode(sheet.file)));
        if (!sheet.week) {
            out.turnsUnread.append(sheetWithTurn(side, sheet));
        }
    }
    for (const ClubRec& club : request.loadedRecords) {
        if (!codes.contains(ClubCodeKey(club.Code))) {
            out.clubsWithoutSheet.append(QStringLiteral("- ") +
                                         platform::quoted(club.Name.trimmed()) +
                                         QStringLiteral(", code ") + platform::quoted(club.Code));
        }
    }
    turn = check.turnId;
    return true;
}

// The moves that swap last week for the new one in every folder the import changes. They are
// planned whole and written into the journal before the first of them is made, so that a swap
// cut short by a crash is put right at the next start; a failure on the way takes back every
// move made, and the game folder then holds last week whole.
class WeekSwap {
public:
    explicit WeekSwap(WeekImportOutcome& out) : out_(out) {}

    // The new turn's identifier, for a start after the swap to tell its journal from one of
    // another turn or of a turn already finished, and whether it is the week loaded, sent again.
    void setTurn(const QString& turn, bool weekAgain) {
        record_.turn = turn;
        record_.weekAgain = weekAgain;
        // The turn recorded as seen may be the one the week sent again carries: the journal
        // itself says once the load after the swap has made its last steps.
        if (weekAgain) {
            record_.lastStepsMade = false;
        }
    }

    // Last week's files of `folder` are to go into the backup folder `backupName` when it is
    // given, otherwise into a hidden folder that is deleted once the whole import is in.
    void putAside(const QString& folder, const QString& backupName) {
        QString aside;
        if (!backupName.isEmpty()) {
            aside = folder + u'/' + backupName;
        } else {
            aside = freeSwapFolder(folder, WeekSwapJournal::kDroppedPrefix);
            record_.dropped.append(aside);
        }
        record_.folders.append(aside);
        for (const QString& file : platform::filesDirectlyIn(folder)) {
            const QString name = QFileInfo(file).fileName();
            plan(file, aside + u'/' + name, {true, name, folder});
        }
    }

    // The files `files` of `folder` are to be put aside, to be deleted once the whole import is
    // in.
    void putAsideFiles(const QString& folder, const QStringList& files) {
        const QString aside = freeSwapFolder(folder, WeekSwapJournal::kDroppedPrefix);
        record_.dropped.append(aside);
        record_.folders.append(aside);
        for (const QString& file : files) {
            const QString name = QFileInfo(file).fileName();
            plan(file, aside + u'/' + name, {true, name, folder});
        }
    }

    // For the journal, and the start that finishes the swap: the orders its orderforms written
    // again do not keep.
    void setOrdersNotKept(const QStringList& lines) { record_.ordersNotKept = lines; }

    // For the offer of orders held aside while the swap ran: the forms it writes anew.
    void setFormsWrittenAnew(const QList<WeekSwapRecord::FormWrittenAnew>& forms) {
        record_.formsWrittenAnew = forms;
    }

    // The archive is to be unpacked into the hidden folder `staging`, as the files `unpacked`.
    void unpackInto(const QString& staging, const QStringList& unpacked) {
        record_.staging.append(staging);
        record_.unpacked += unpacked;
    }

    // Writes the journal before the unpacked folders are made, so that no hidden folder of the
    // swap is ever without a journal that names it, and a crash in the middle of the unpacking
    // leaves what it made for the next start to remove, and nothing else. False, with nothing
    // left of the journal, when it cannot be written.
    bool beginUnpacking() { return writeJournal(); }

    // The unpacking failed: its folders go with what it made, then the journal.
    void abandonUnpacking() {
        removeStaging();
        removeJournal();
    }

    // The unpacked files of `staging` are to take their places in `folder`, emptied by
    // putAside; a name that something left in the folder holds is passed over.
    void moveIn(const QString& staging, const QString& folder) {
        const QStringList staying = namesStaying(folder);
        const QSet<QString> unpacked(record_.unpacked.begin(), record_.unpacked.end());
        for (const QString& found : platform::filesDirectlyIn(staging)) {
            const QString name = QFileInfo(found).fileName();
            const QString file = staging + u'/' + name;
            if (!unpacked.contains(file)) {
                continue;  // not the archive's
            }
            if (staying.contains(name, Qt::CaseInsensitive)) {
                out_.skipped.append(platform::quoted(name) +
                                    QStringLiteral(": a folder of that name is already there"));
                continue;
            }
            plan(file, folder + u'/' + name, {false, name, folder});
        }
    }

    // Writes the journal, makes the folders and makes every move; false when any of it fails,
    // with everything made taken back.
    bool run() {
        if (record_.moves.size() > WeekSwapJournal::kMostMoves) {
            // A journal of more moves would be refused at the start after a crash.
            fail(QStringLiteral("The new turn would move %1 files, more than a week's files ever "
                                "are (%2): the archives or the folders hold far more than a "
                                "game's week.")
                     .arg(record_.moves.size())
                     .arg(WeekSwapJournal::kMostMoves));
            out_.text += QStringLiteral("\r\n\r\n") + nothingChanged();
            abandonUnpacking();
            return false;
        }
        if (!writeJournal()) {
            return false;
        }
        for (const QString& folder : record_.folders) {
            if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0) {
                const QString why = qt_error_string(errno);
                const QFileInfo made(folder);
                fail(record_.dropped.contains(folder)
                         ? QStringLiteral("Nothing can be written into the folder %1: %2.")
                               .arg(made.absolutePath(), why)
                         : QStringLiteral("The backup folder %1 cannot be made.").arg(folder));
                takeBack();
                return false;
            }
            made_.append(folder);
        }
        step(0);
        for (qsizetype i = 0; i < record_.moves.size(); ++i) {
            const auto& [from, to] = record_.moves[i];
            if (QString error; !moves_.move(from, to, &error)) {
                const MoveOf& of = movesOf_[i];
                fail((of.lastWeek
                          ? QStringLiteral("The file %1 of last week in %2 could not be moved: %3.")
                          : QStringLiteral("The new file %1 could not be put into %2: %3."))
                         .arg(of.name, of.folder, error));
                takeBack();
                return false;
            }
            step(int(i + 1));
        }
        return true;
    }

    // The import is whole: once the journal says so, last week's files that were not backed up
    // go, and so do the unpacked folders. The journal stays until the load has made the new
    // turn's last steps. False, with everything taken back, when the journal cannot say so: the
    // deletion could not be put right after a crash.
    bool finish() {
        syncFoldersMovedIn();
        record_.whole = true;
        if (!writeJournal()) {
            return false;
        }
        step(int(record_.moves.size() + 1));
        // Last week's files not backed up go with their folders: the new week is whole.
        WeekSwapJournal::RemoveWholeSwapsFolders(record_);
        return true;
    }

private:
    void step(int done) const {
        if (WeekSwapMoveHook()) {
            WeekSwapMoveHook()(done, int(record_.moves.size() + 1));
        }
    }

    // What a move is, for the message that tells of its failure.
    struct MoveOf {
        bool lastWeek;  // last week's file put aside, else a new file put in
        QString name;
        QString folder;  // the folder it leaves or enters
    };

    // The journal says the swap is whole only once its renames are on disk: a file system that
    // does not keep them in order with the journal's own write could otherwise lose some to a
    // power cut and leave a whole journal over a half swap.
    void syncFoldersMovedIn() const {
        QStringList folders;
        for (const auto& [from, to] : record_.moves) {
            for (const QString& path : {from, to}) {
                const QString folder = QFileInfo(path).path();
                if (!folders.contains(folder)) {
                    folders.append(folder);
                }
            }
        }
        for (const QString& folder : folders) {
            platform::syncFolder(folder);
        }
    }

    // Only a journal of this swap's own goes: one the start refused and left for the manager
    // stays when this swap could not write its own over it.
    void removeJournal() {
        if (journalWritten_) {
            QFile::remove(WeekSwapJournalPath());
        }
    }

    // The unpacked folders go with the files the unpacking made there.
    void removeStaging() {
        for (const QString& folder : record_.staging) {
            WeekSwapJournal::RemoveSwapFolder(folder, record_.unpacked);
        }
    }

    void plan(const QString& from, const QString& to, MoveOf of) {
        record_.moves.append({from, to});
        movesOf_.append(std::move(of));
    }

    // The names that stay in `folder` once last week's files are aside: those putAside left, and
    // the folders made in it for the swap.
    QStringList namesStaying(const QString& folder) const {
        QStringList names = namesNotPutAside(folder);
        for (const QString& made : record_.folders) {
            if (QFileInfo(made).absolutePath() == QFileInfo(folder).absoluteFilePath()) {
                names.append(QFileInfo(made).fileName());
            }
        }
        return names;
    }

    // Writes the journal as the record stands; false, with everything made taken back, when it
    // cannot be written.
    bool writeJournal() {
        QString error;
        if (WriteWeekSwapJournal(platform::programFolder(), record_, &error)) {
            journalWritten_ = true;
            return true;
        }
        fail(QStringLiteral("The journal of the new turn could not be written into %1: %2.")
                 .arg(WeekSwapJournalPath(), error));
        takeBack();
        return false;
    }

    void fail(const QString& text) {
        out_.ok = false;
        out_.title = QStringLiteral("New turn not loaded");
        out_.text = text;
    }

    // Everything moved goes back; the folders made for it go again, and so does the journal.
    void takeBack() {
        QStringList stuck;
        for (const platform::StuckMove& move : moves_.undo()) {
            const QString relative = platform::relativeBelow(platform::programFolder(), move.path);
            stuck.append(platform::quoted(relative.isEmpty() ? move.path : relative) +
                         QStringLiteral(": ") + move.why);
        }
        for (auto it = made_.crbegin(); it != made_.crend(); ++it) {
            QDir().rmdir(*it);  // only when empty: a file that could not go back stays in it
        }
        removeStaging();
        removeJournal();
        out_.squadBackup.clear();
        out_.weeklyBackup.clear();
        out_.text +=
            QStringLiteral("\r\n\r\n") +
            (stuck.isEmpty() ? nothingChanged()
                             : QStringLiteral("These files could not be put back where they were:"
                                              "\r\n%1")
                                   .arg(joined(stuck)));
    }

    WeekImportOutcome& out_;
    WeekSwapRecord record_;
    QList<MoveOf> movesOf_;  // beside each move of the record
    platform::MoveJournal moves_;
    QStringList made_;
    bool journalWritten_ = false;
};

// A club's saved orderform written again for the fixtures the week loaded, sent again, lists.
struct FormFollowed {
    QString path;  // the form in Orderform
    QStringList lines;
    QByteArray before;  // the digest of the form it replaces, as orders held aside take it
};

// The sheet that `sheets` read for the club code `code`, when one was read.
const ParsedSquadSheet* sheetOfClub(const CheckedSquadSheets& sheets, const QString& code) {
    const QString key = ClubCodeKey(code);
    for (const CheckedSquadSheets::Sheet& sheet : sheets.sheets) {
        if (sheet.read.sheet && ClubCodeKey(sheet.read.sheet->club.Code) == key) {
            return &*sheet.read.sheet;
        }
    }
    return nullptr;
}

// The week loaded, sent again, may list other fixtures than the sheets in place (a game master's
// corrected archive that drops or moves a match), and a saved orderform gives each fixture's
// orders by its place in the list: each club's form whose fixtures changed is written again with
// each fixture's orders on its match. The form is read as it was written, for the fixtures and
// squad in place, so that what the load then leaves out of it, it names. The orders of matches
// no longer listed are named in `notKept`.
std::vector<FormFollowed> formsFollowingFixtures(const WeekImportRequest& request,
                                                 const CheckedSquadSheets& sheets,
                                                 QStringList& notKept) {
    std::vector<FormFollowed> forms;
    for (const ClubRec& loaded : request.loadedRecords) {
        const ParsedSquadSheet* sheet = sheetOfClub(sheets, loaded.Code);
        if (!sheet || SameFixtureList(loaded.Fixtures, sheet->club.Fixtures)) {
            continue;
        }
        const QString path = OrderformPath(loaded.Code);
        const std::optional<platform::TextLines> lines = platform::readTextLines(path);
        if (!lines) {
            continue;  // no orders saved
        }
        ClubRec form = sheet->club;
        form.Players = loaded.Players;
        std::vector<FixtureRec> lost;
        ReadOrderformForFixtures(form, *lines, loaded.Fixtures, lost);
        for (const FixtureRec& fixture : lost) {
            notKept.append(FixtureOrdersNotKeptLine(loaded.Name, fixture));
        }
        forms.push_back({path, OrderformLines(form), OrderformDigest(path)});
    }
    return forms;
}

// Writes the forms of `forms` into the hidden folder `staging` of Orderform, which the journal
// names by then; each form written, with the digests of the form it replaces and its own, goes
// into `written`.
bool writeFormsAside(const QString& staging, const std::vector<FormFollowed>& forms,
                     QList<WeekSwapRecord::FormWrittenAnew>& written, WeekImportOutcome& out) {
    if (::mkdir(QFile::encodeName(staging).constData(), 0777) != 0) {
        return fail(out, QStringLiteral("New turn not loaded"),
                    QStringLiteral("Nothing can be written into the folder %1: %2.\r\n\r\n%3")
                        .arg(QFileInfo(staging).path(), qt_error_string(errno), nothingChanged()));
    }
    for (const FormFollowed& form : forms) {
        QString error;
        const QString aside = staging + u'/' + QFileInfo(form.path).fileName();
        if (!platform::writeLines(aside, form.lines, &error)) {
            return fail(out, QStringLiteral("New turn not loaded"),
                        QStringLiteral("The orderform %1 could not be written again for the "
                                       "fixtures the squad sheets now list: %2.\r\n\r\n%3")
                            .arg(QFileInfo(form.path).fileName(), error, nothingChanged()));
        }
        written.append({form.path, form.before, OrderformDigest(aside)});
    }
    return true;
}

}  // namespace

WeekImportOutcome UnpackNewWeek(const WeekImportRequest& request) {
    WeekImportOutcome out;
    Side squad{.kind = ZipKind::Squad,
               .zip = request.squadZip,
               .folder = platform::programPath(QStringLiteral("Squadsheets")),
               .backup = request.backupSquad};
    Side weekly{.kind = ZipKind::Weekly,
                .zip = request.weeklyZip,
                .folder = platform::programPath(QStringLiteral("Weekly")),
                .backup = request.backupWeekly};
    // Everything that can go wrong with the archives is found before a file of last week moves.
    if (!checkArchive(squad, out) || !checkArchive(weekly, out) || !prepareFolder(squad, out) ||
        !prepareFolder(weekly, out)) {
        return out;
    }
    planStaging(squad);
    planStaging(weekly);
    WeekSwap swap(out);
    swap.unpackInto(squad.staging, squad.unpacked);
    swap.unpackInto(weekly.staging, weekly.unpacked);
    if (squad.unpacked.size() + weekly.unpacked.size() > WeekSwapJournal::kMostMoves) {
        // A journal of more would be refused at the start after a crash.
        fail(out, QStringLiteral("New turn not loaded"),
             QStringLiteral("The archives hold %1 files, more than a week's files ever are "
                            "(%2).\r\n\r\n%3")
                 .arg(squad.unpacked.size() + weekly.unpacked.size())
                 .arg(WeekSwapJournal::kMostMoves)
                 .arg(nothingChanged()));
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
    if (!makeStaging(squad, out) || !makeStaging(weekly, out) || !unpackAside(squad, out)) {
        swap.abandonUnpacking();
        return out;
    }
    std::future<SquadSheetsCheck> checking = std::async(
        std::launch::async, [&] { return CheckSquadSheets(squad.staging, readAhead.finish()); });
    const bool weeklyUnpacked = unpackAside(weekly, out);
    SquadSheetsCheck check = checking.get();
    QString turn;
    if (!weeklyUnpacked || !judgeSquadSheets(squad, check, request, turn, out)) {
        swap.abandonUnpacking();
        return out;
    }
    // Said before the journal names a hidden folder of Orderform: only the week loaded, sent
    // again, writes forms anew there, and a start takes a journal that names one as of that week.
    swap.setTurn(turn, out.weekAgain);
    const QString orderforms = platform::programPath(QStringLiteral("Orderform"));
    const std::vector<FormFollowed> forms =
        out.weekAgain ? formsFollowingFixtures(request, check.sheets, out.fixtureOrdersNotKept)
                      : std::vector<FormFollowed>();
    swap.setOrdersNotKept(out.fixtureOrdersNotKept);
    QString formsStaging;
    QStringList formsReplaced;
    if (!forms.empty()) {
        formsStaging = freeSwapFolder(orderforms, WeekSwapJournal::kStagingPrefix);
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
        if (!writeFormsAside(formsStaging, forms, formsWritten, out)) {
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

QString LoadTurnDoneTitle(const WeekImportOutcome& outcome) {
    return outcome.weekAgain ? QStringLiteral("Turn loaded again")
                             : QStringLiteral("New turn loaded !");
}

namespace {

// What the load after Load Turn of the week loaded, sent again, kept of the orders given for it:
// paragraphs, each led by `paragraph`.
QString keptOrdersText(const WeekImportOutcome& outcome, const QString& paragraph) {
    const ProgramState& s = state();
    QString text;
    QStringList matchesGone = outcome.fixtureOrdersNotKept;
    for (const QString& line : s.FixtureOrdersNotKept) {
        if (!matchesGone.contains(line)) {
            matchesGone.append(line);
        }
    }
    if (!matchesGone.isEmpty()) {
        text += paragraph + FixtureOrdersNotKeptText(matchesGone);
    }
    if (s.OrdersChanged) {
        text += paragraph + QStringLiteral(
                                "The orders not yet saved are kept too, and are still "
                                "to be saved.");
    }
    if (const QStringList& clubs = s.OrdersNotCarried; !clubs.isEmpty()) {
        QStringList lines;
        for (const QString& club : clubs) {
            lines.append(QStringLiteral("- ") + platform::quoted(club));
        }
        text += paragraph +
                (clubs.size() == 1
                     ? QStringLiteral("The orders not yet saved of this club are not kept, as "
                                      "the club is no longer loaded (see below):\r\n")
                     : QStringLiteral("The orders not yet saved of these clubs are not kept, as "
                                      "the clubs are no longer loaded (see below):\r\n")) +
                joined(lines);
    }
    if (const QStringList& gone = s.OrdersOfPlayersGone; !gone.isEmpty()) {
        text += paragraph +
                (gone.size() == 1
                     ? QStringLiteral("This order given for the turn names a player whom the "
                                      "club's squad sheet no longer lists, and has been left "
                                      "out:\r\n")
                     : QStringLiteral("These orders given for the turn name players whom their "
                                      "clubs' squad sheets no longer list, and have been left "
                                      "out:\r\n")) +
                joined(gone) +
                QStringLiteral("\r\nPlease give them again as the sheets now stand.");
    }
    return text;
}

}  // namespace

QString LoadTurnDoneText(const WeekImportOutcome& outcome) {
    QString text;
    if (!outcome.weekAgain) {
        text = QStringLiteral("New turn loaded OK");
    } else if (outcome.turnLoaded.isEmpty() || outcome.turnLoaded == outcome.turn) {
        text = QStringLiteral(
                   "The turn %1 was already loaded: its files have been loaded again from the "
                   "archives, and the orders given for it are kept.")
                   .arg(platform::quoted(outcome.turn));
    } else {
        text = QStringLiteral(
                   "The archives are of the turn loaded now, %1, sent again as the turn %2: its "
                   "files have been loaded again from them, and the orders given for it are "
                   "kept.")
                   .arg(platform::quoted(outcome.turnLoaded), platform::quoted(outcome.turn));
    }
    const QString paragraph = QStringLiteral("\r\n\r\n");
    if (outcome.weekAgain) {
        text += keptOrdersText(outcome, paragraph);
    }
    if (const QStringList& sheets = outcome.turnsUnread; !sheets.isEmpty()) {
        text += paragraph +
                (sheets.size() == 1
                     ? QStringLiteral("This squad sheet gives no date in its turn line, so its "
                                      "week cannot be told; it has been loaded as a sheet of the "
                                      "turn %1:\r\n")
                     : QStringLiteral("These squad sheets give no date in their turn lines, so "
                                      "their week cannot be told; they have been loaded as "
                                      "sheets of the turn %1:\r\n"))
                    .arg(platform::quoted(outcome.turn)) +
                joined(sheets);
    }
    if (const QStringList& clubs = outcome.clubsWithoutSheet; !clubs.isEmpty()) {
        text += paragraph +
                (clubs.size() == 1
                     ? QStringLiteral("This club has no squad sheet in the archive, and is no "
                                      "longer loaded:\r\n%1\r\nPlease ask the game master for "
                                      "its squad sheet.")
                     : QStringLiteral("These clubs have no squad sheet in the archive, and are no "
                                      "longer loaded:\r\n%1\r\nPlease ask the game master for "
                                      "their squad sheets."))
                    .arg(joined(clubs));
    }
    if (!outcome.notSheets.isEmpty()) {
        text += paragraph + NotSquadSheetsText(outcome.notSheets);
    }
    return text;
}

FormsAsLoadTurnFoundThem::FormsAsLoadTurnFoundThem() {
    ProgramState& s = state();
    QHash<QString, QByteArray> forms;
    for (const ClubRec& club : s.ManagedClubs) {
        forms.insert(ClubCodeKey(club.Code), OrderformDigest(OrderformPath(club.Code)));
    }
    s.FormsAtLoadTurn = std::move(forms);
}

FormsAsLoadTurnFoundThem::~FormsAsLoadTurnFoundThem() {
    state().FormsAtLoadTurn.reset();
}

std::function<void(int, int)>& WeekSwapMoveHook() {
    static std::function<void(int, int)> hook;
    return hook;
}

WeekImportRequest WeekImportRequestOfPreferences() {
    const PrefsRec& p = Prefs();
    WeekImportRequest request;
    request.squadZip = p.SquadZip;
    request.weeklyZip = p.WeeklyZip;
    request.backupSquad = p.SqBackup == 0;
    request.backupWeekly = p.WkBackup == 0;
    request.keepOrderforms = p.RetTurn != 1;
    request.loaded = RecordedTurnOf(p);
    // A turn recorded by a release that kept no week is that of the sheets loaded now where they
    // are of it (as the load judged them), as their turn lines name it; otherwise as it reads.
    const ProgramState& s = state();
    if (!request.loaded.weekKept && s.Week && RecordedTurnNamesWeek(p.LastTurnId, s.sheetsTurn())) {
        request.loaded.week = s.Week;
        request.loaded.weekKept = true;
    }
    request.loadedWeek =
        request.loaded.weekKept ? request.loaded.week : ReadTurnIdWeek(p.LastTurnId.trimmed());
    request.loadedRecords = s.ManagedClubs;
    return request;
}
