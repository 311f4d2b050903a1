#include "client/loading/ProcessWeeklyReports.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "client/files/AdminRecord.h"
#include "client/files/HistoryFiles.h"
#include "client/files/PreferencesFile.h"
#include "client/files/WeeklyReports.h"
#include "client/loading/PreferenceChanges.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/stats/StatsRefresh.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/StepHook.h"
#include "platform/TextFile.h"

namespace {

// The blanks the ticker text begins with.
constexpr int kTickerLead = 90;

void warnHistoryNotSaved(const QString& what, const QString& path, const QString& error) {
    clientModel().prompter().ask(QStringLiteral("This week's %1 could not be added to %2: %3")
                                     .arg(what, QFileInfo(path).fileName(), error),
                                 platform::Buttons::Ok, platform::Icon::Warning,
                                 QStringLiteral("History not saved"));
}

// One write of a club's history file, told to the manager once the scan is done.
struct HistoryWrite {
    HistoryWrite(const QString& what, const QString& path) : what(what), path(path) {}
    QString what;
    QString path;
    bool saved = true;
    QString error;
};

template <typename Rec, typename Encode>
QList<QByteArray> encodedRecords(const std::vector<Rec>& records, Encode encode) {
    QList<QByteArray> bytes;
    bytes.reserve(static_cast<qsizetype>(records.size()));
    for (const Rec& rec : records) {
        bytes.append(encode(rec));
    }
    return bytes;
}

// A load that a crash cut short may have added the week's records to a file already: the turn
// is recorded as seen only once the load is over, so the next start takes the week in again. The
// first write of the scan to each file is left out when the file already ends with it, and so
// are the later ones to that file (two clubs' codes naming one file); otherwise they are added.
class HistoryAppends {
public:
    template <typename Rec, typename Encode>
    void appendTo(HistoryWrite& write, int length, const std::vector<Rec>& records, Encode encode) {
        const QList<QByteArray> bytes = encodedRecords(records, encode);
        if (!seen_.contains(write.path)) {
            seen_.insert(write.path);
            bool there = false;
            write.saved = appendHistoryRecordsOnce(write.path, length, bytes, &there, &write.error);
            if (there) {
                alreadyThere_.insert(write.path);
            }
        } else if (!alreadyThere_.contains(write.path)) {
            write.saved = appendHistoryRecords(write.path, length, bytes, &write.error);
        }
        platform::stepDone(QStringLiteral("history ") + QFileInfo(write.path).fileName());
    }

private:
    QSet<QString> seen_;
    QSet<QString> alreadyThere_;  // the week's records were at its end before the scan
};

// The scout file preference names an existing file from here on.
QString checkedScoutFile() {
    PrefsRec& prefs = Prefs();
    if (prefs.ScoutFile.isEmpty() || !QFileInfo(prefs.ScoutFile).isFile()) {
        prefs.ScoutFile = DefaultScoutFile();
        SavePreferences();
        ApplyPreferences();
    }
    return prefs.ScoutFile;
}

// A new week starts without administration entries. Entries left from last week would be shown
// and sent as this week's, so a file that stays is told.
void removeLastWeeksAdminEntries() {
    QFile file(AdminFilePath());
    if (!file.exists() || file.remove()) {
        return;
    }
    clientModel().prompter().ask(
        QStringLiteral("Last week's administration entries could not be removed from adm.vlm: "
                       "%1\r\n\r\nUntil the file is removed they stand as this week's entries, "
                       "and they would be sent with this week's administration.")
            .arg(file.errorString()),
        platform::Buttons::Ok, platform::Icon::Warning,
        QStringLiteral("Administration entries not removed"));
}

}  // namespace

WeeklyReportsOutcome ProcessWeeklyReports() {
    ProgramState& s = state();
    WeeklyReportsOutcome outcome;
    WeeklyData& data = weeklyData();
    data.Memos.clear();
    data.MemoShown = 1;
    s.TickerText = QString(kTickerLead, u' ');
    // The date of the week the sheets' turn lines name, however they spell it; where they name
    // none, the date the statistics give the week.
    const QDate week = s.Week ? s.Week->date : WeeklyFilesDate().value_or(QDate::currentDate());
    const QString date = week.toString(QStringLiteral("yyyyMMdd"));
    // The sheets the load read are scanned as read; a sheet it did not read is read now.
    QHash<QString, platform::TextLines> sheetsRead;
    sheetsRead.swap(data.SheetsRead);
    // Each club's sheet is found as SquadSheetPath finds it, the folder listed once for all.
    platform::FolderNames sheetsFolder(platform::programPath(QStringLiteral("Squadsheets")));
    // The coaching histories likewise; a history made on the way is in the next listing.
    platform::FolderNames programFolder(platform::programFolder());
    // Every write is made where the scan meets it, but the scout file, which every club adds
    // to, is written once with all the clubs' reports; what could not be saved is told after
    // the scan, club by club in the order of the writes, each file once.
    const QString coachingResults = QStringLiteral("coaching results");
    const QString scoutReports = QStringLiteral("scout reports");
    std::vector<HistoryWrite> writes;
    std::vector<size_t> told;  // the writes, by club; a club's share of the scout file's too
    constexpr size_t kNone = SIZE_MAX;
    size_t scoutWrite = kNone;  // the write the scouts below wait for
    std::vector<ScoutRec> scouts;
    HistoryAppends appends;
    const auto writeScouts = [&] {
        if (scoutWrite != kNone) {
            appends.appendTo(writes[scoutWrite], HistoryFile::kScoutRecordLength, scouts,
                             encodeScoutRec);
            scoutWrite = kNone;
            scouts.clear();
        }
    };
    const auto ensure = [&](const QString& what, const QString& path) {
        told.push_back(writes.size());
        HistoryWrite& write = writes.emplace_back(what, path);
        write.saved = ensureFileExists(path, &write.error);
        return write.saved;
    };
    // The scout file once found or made stays there for the rest of the scan (nothing here
    // removes it or changes the preference), so the later clubs do not check it again. One that
    // could not be made is tried again for each club.
    QString scoutFileThere;
    for (const ClubRec& club : s.ManagedClubs) {
        const QString sheetPath = sheetsFolder.resolve(SquadSheetName(club.Code));
        const auto known = sheetsRead.find(sheetPath);
        const auto sheet = known != sheetsRead.end()
                               ? std::optional<platform::TextLines>(std::move(*known))
                               : platform::readTextLines(sheetPath);
        if (!sheet) {
            continue;
        }
        s.TickerText += club.Name + QStringLiteral(":") + kTickerGap;
        // A week already seen has its records in the files: they are not made again.
        ClubReport report = ScanClubReport(*sheet, club.Name, date, !s.SameTurn);
        s.TickerText += report.ticker;
        for (MemoRec& memo : report.memos) {
            data.Memos.push_back(std::move(memo));
        }
        const CoachingHistoryFound history = FindCoachingHistory(club.Code, programFolder);
        const QString& histPath = history.path;
        const bool histMissing = !history.isFile;
        if (!s.SameTurn && !report.coaching.empty()) {
            // A history not there yet is made with the week's records in the same write.
            told.push_back(writes.size());
            appends.appendTo(writes.emplace_back(coachingResults, histPath),
                             HistoryFile::kCoachingRecordLength, report.coaching, encodeHistRec);
        } else if (histMissing) {
            ensure(coachingResults, histPath);
        }
        if (histMissing) {
            programFolder.forgetEntries();
        }
        const QString scoutPath = scoutFileThere.isEmpty() ? checkedScoutFile() : scoutFileThere;
        if (scoutWrite != kNone && writes[scoutWrite].path != scoutPath) {
            writeScouts();
        }
        // Made at once when missing, so that the next club finds the file there.
        if (scoutFileThere.isEmpty() && ensure(scoutReports, scoutPath)) {
            scoutFileThere = scoutPath;
        }
        if (!s.SameTurn && !report.scouts.empty()) {
            if (scoutWrite == kNone) {
                scoutWrite = writes.size();
                writes.emplace_back(scoutReports, scoutPath);
            }
            told.push_back(scoutWrite);
            std::move(report.scouts.begin(), report.scouts.end(), std::back_inserter(scouts));
        }
    }
    writeScouts();
    // The clubs share the scout file: a full disk or a file that cannot be written fails it for
    // every club alike, and the manager needs to hear that once, not once a club. The first
    // reason stands for the file: making it and adding to it fail for the same cause, only
    // worded differently.
    std::vector<const HistoryWrite*> failures;
    for (const size_t n : told) {
        const HistoryWrite& write = writes[n];
        const bool toldBefore =
            std::any_of(failures.begin(), failures.end(), [&write](const HistoryWrite* earlier) {
                return earlier->what == write.what && earlier->path == write.path;
            });
        if (!write.saved && !toldBefore) {
            failures.push_back(&write);
            warnHistoryNotSaved(write.what, write.path, write.error);
        }
    }
    if (!s.SameTurn) {
        removeLastWeeksAdminEntries();
        outcome.newWeek = true;
        outcome.statsStored = RefreshStatsForNewWeek();
    }
    return outcome;
}
