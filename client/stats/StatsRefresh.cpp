#include "client/stats/StatsRefresh.h"

#include "client/files/PreferencesFile.h"
#include "client/files/SquadSheet.h"
#include "client/files/SquadSheetFolder.h"
#include "client/files/TurnWeek.h"
#include "client/files/WeekClubs.h"
#include "client/files/WeeklyReports.h"
#include "client/model/ClientModel.h"

#include <QFileInfo>

#include "client/stats/ClubCodesLoader.h"
#include "client/stats/CoachingLoader.h"
#include "client/stats/LeagueTableLoader.h"
#include "client/stats/ManagersLoader.h"
#include "client/stats/MatchReportLoader.h"
#include "client/stats/SkillNewsLoader.h"
#include "client/stats/SquadReportLoader.h"
#include "client/stats/SquadSheetResultsLoader.h"
#include "client/stats/SquadSheetSkillsLoader.h"
#include "client/stats/StatsSchema.h"
#include "client/stats/StatsSession.h"
#include "client/stats/TradesLoader.h"
#include "platform/Paths.h"
#include "platform/ShortDate.h"
#include "platform/SqlDatabase.h"
#include "platform/StepHook.h"
#include "platform/TextFile.h"
#include "shared/StatsClubTable.h"
#include "shared/StatsCodeTables.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kNotUpdated =
    QStringLiteral("The stats database was not updated with this weeks data");
const QString kUseRefresh = QStringLiteral(
    "Please use the 'Refresh Stats Database' Option on the main menu to load this week into "
    "the database");

class RunningFlag {
public:
    RunningFlag() { clientModel().Stats.Running = true; }
    ~RunningFlag() { clientModel().Stats.Running = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;
};

void notUpdatedBox(const QString& why) {
    clientModel().prompter().ask(kNotUpdated + kCrLf + kCrLf + why + kCrLf + kCrLf + kUseRefresh,
                                 platform::Buttons::Ok, platform::Icon::Warning,
                                 QStringLiteral("Stats database not updated"));
}

void databaseNotFoundBox(const QString& path) {
    clientModel().prompter().ask(
        kNotUpdated + kCrLf + kCrLf +
            QStringLiteral("This program is expecting the stats database (main.mdb) to be "
                           "located in ") +
            path + kCrLf + kCrLf +
            QStringLiteral("This folder can be changed in the preferences screen") + kCrLf + kCrLf +
            kUseRefresh,
        platform::Buttons::Ok, platform::Icon::Information,
        QStringLiteral("Stats database not found"));
}

// The loaders of the weekly files other than the club codes and the managers, by upper-cased
// name; every other name is passed over.
void loadWeeklyFile(StatsSession& session, const QString& fileName) {
    const QString upper = fileName.toUpper();
    if (upper == u"COACHING.TXT") {
        LoadCoaching(session);
    } else if (LeagueTableNumber(fileName)) {
        LoadLeagueTable(session, fileName);
    } else if (upper == u"LOANS.TXT" || upper == u"TRANSFER.TXT") {
        LoadTrades(session, fileName);
    } else if (SkillNewsType(fileName)) {
        LoadSkillNews(session, fileName);
    } else if (upper == u"SQUADREP.TXT") {
        LoadSquadReportMoves(session);
    }
}

// Call point of the match report loader: every file of Squadsheets whose name holds "#".
void loadMatchReports(StatsSession& session) {
    const QString folder = platform::programPath(QStringLiteral("Squadsheets"));
    for (const QString& path : platform::listFiles(folder, QStringLiteral("*#*"))) {
        session.yieldToEventLoop();
        LoadMatchReport(session, platform::baseName(path));
    }
}

// Call point of the squad-sheet loaders: every file of Squadsheets whose name holds "SQU",
// first its skills, then its last result's extra figures. A sheet the club load leaves out, as
// it gives the club code of an earlier one, is passed over here too: the database takes codes
// without regard to case, so its rows would be stored as that club's. So are the match reports
// and weekly files that are never a club's sheet, whose rows would be stored under a club code
// their names seem to give.
void loadSquadSheets(StatsSession& session) {
    const QString folder = platform::programPath(QStringLiteral("Squadsheets"));
    const QStringList leftOut = SquadSheetsLeftOut(folder);
    for (const QString& path : platform::listFiles(folder, QStringLiteral("*SQU*"))) {
        session.yieldToEventLoop();
        const QString name = platform::baseName(path);
        if (leftOut.contains(name) || IsNeverASquadSheet(name)) {
            continue;
        }
        // Both loaders take the same lines: a sheet is read once.
        QString why;
        const std::optional<QStringList> lines = platform::readLines(path, &why);
        if (!lines) {
            session.report().fileNotLoaded(name, why);
            continue;
        }
        LoadSquadSheetSkills(session, name, *lines);
        LoadSquadSheetResults(session, name, *lines);
    }
}

// The week's clubs told apart by its files while the refresh runs, and by nothing after it.
class WeekClubsSet {
public:
    explicit WeekClubsSet(const ClubWeek& week) { SetStatsClubWeek(&week); }
    ~WeekClubsSet() { SetStatsClubWeek(nullptr); }
    WeekClubsSet(const WeekClubsSet&) = delete;
    WeekClubsSet& operator=(const WeekClubsSet&) = delete;
};

void closingBox(int flag, const StatsLoadReport& report) {
    // Matches postponed or walked over, and names that fit more than one club, are told after a
    // new week's load as well, and are no fault of the files.
    QString notPlayedPart;
    for (const QString& told : {report.notPlayedText(), report.notToldApartText()}) {
        if (!told.isEmpty()) {
            notPlayedPart += kCrLf + kCrLf + told;
        }
    }
    if (report.complete()) {
        if (flag == 1 || !notPlayedPart.isEmpty()) {
            clientModel().prompter().ask(QStringLiteral("Stats Database refreshed") + notPlayedPart,
                                         platform::Buttons::Ok, platform::Icon::Information,
                                         QStringLiteral("Stats load complete"));
        }
        return;
    }
    // Shown after a new week's load as well: a week that is only partly in the database
    // must not look loaded.
    clientModel().prompter().ask(
        QStringLiteral("Stats Database refreshed, but not everything was loaded") + kCrLf + kCrLf +
            report.problemText() + notPlayedPart + kCrLf + kCrLf +
            QStringLiteral("Once the files are right, use the 'Refresh Stats Database' Option "
                           "on the main menu: what this refresh stored is replaced, not stored "
                           "twice"),
        platform::Buttons::Ok, platform::Icon::Warning, QStringLiteral("Stats load incomplete"));
}

// The day after today: a week's files are never dated later, so a stored date past it (a
// peer's stray row, a clock gone wrong) names no week.
QString lastPossibleWeek() {
    return QDate::currentDate().addDays(1).toString(Qt::ISODate);
}

QDate dateOf(platform::SqlStatement& query) {
    if (!query.ok() || !query.next()) {
        return QDate();
    }
    return QDate::fromString(query.value(0).toString(), Qt::ISODate);
}

// The latest week the database holds: the latest this refresh stored, as it records them; in a
// database whose refreshes recorded none (made before they did), the latest date of the tables a
// refresh and a pack import fill, each read through its index on the date. Dates past tomorrow
// name no week. None in an empty database.
QDate latestStoredWeek(platform::SqlDatabase& db) {
    const QString last = lastPossibleWeek();
    // A database made before the record existed has no such table until the refresh's upgrade.
    platform::SqlStatement recorded =
        db.run(QStringLiteral("SELECT MAX(Date) FROM RefreshedWeeks WHERE Date <= ?"), {last});
    if (const QDate week = dateOf(recorded); week.isValid()) {
        return week;
    }
    platform::SqlStatement stored =
        db.run(QStringLiteral(
                   "SELECT MAX(Week) FROM (SELECT MAX(Date) AS Week FROM Tables WHERE Date <= ? "
                   "UNION ALL SELECT MAX(Date) FROM Managers WHERE Date <= ? "
                   "UNION ALL SELECT MAX(Date) FROM MatchMain WHERE Date <= ?)"),
               {last, last, last});
    return dateOf(stored);
}

bool weekStored(platform::SqlDatabase& db, const QDate& week) {
    platform::SqlStatement query = db.prepare(
        QStringLiteral("SELECT 1 FROM Tables WHERE Date = ? UNION ALL SELECT 1 FROM Managers "
                       "WHERE Date = ? UNION ALL SELECT 1 FROM MatchMain WHERE Date = ? LIMIT 1"));
    const QString date = week.toString(Qt::ISODate);
    return query.exec({date, date, date}) && query.next();
}

// True when a refresh stored `week` from the files of the turn loaded now: its rows are this
// turn's own, and a refresh replaces them without asking. The week loaded, sent again spelt or
// dated otherwise within it, is still the turn it stored from, as the loads read their weeks;
// a turn of another week is not, however alike its identifier.
// The turn a refresh recorded for `week`, with the week it read from the turn line where it kept
// one: in the column beside the turn or, as the release that first kept it wrote it, after the
// turn in the turn's own text. None where no refresh recorded the week. The record may still be
// of the shape of a release before, which had no column for the week: the refresh's upgrade adds
// it only once the week is to be stored.
std::optional<RecordedTurn> recordedTurnOf(platform::SqlDatabase& db, const QDate& week) {
    bool weekColumn = false;
    {
        platform::SqlStatement column = db.run(
            QStringLiteral("SELECT 1 FROM pragma_table_info('RefreshedWeeks') WHERE name = 'Week' "
                           "COLLATE NOCASE"));
        weekColumn = column.ok() && column.next();
    }
    platform::SqlStatement query =
        db.run(weekColumn ? QStringLiteral("SELECT TurnId, Week FROM RefreshedWeeks WHERE Date = ?")
                          : QStringLiteral("SELECT TurnId FROM RefreshedWeeks WHERE Date = ?"),
               {week.toString(Qt::ISODate)});
    if (!query.ok() || !query.next()) {
        return std::nullopt;
    }
    const QString id = query.value(0).toString();
    if (!weekColumn || query.value(1).isNull()) {
        return ReadTurnWithWeekText(id);
    }
    RecordedTurn turn{id};
    turn.weekKept = ReadWeekText(query.value(1).toString(), turn.week);
    return turn;
}

bool storedByThisTurn(platform::SqlDatabase& db, const QDate& week) {
    const std::optional<RecordedTurn> recorded = recordedTurnOf(db, week);
    if (!recorded) {
        return false;
    }
    const RecordedTurn& stored = *recorded;
    const ProgramState& s = state();
    return (stored.id == s.TurnId && (!stored.weekKept || stored.week == s.Week)) ||
           RecordedTurnIsWeek(stored, s.sheetsTurn());
}

// A week dated like one already stored, or before it (a game master's tool that writes a fixed
// date, a CODES.TXT not written again that week), would replace that week's rows or stand among
// the past weeks: the manager says whether it is stored all the same, unless the rows are this
// turn's own. True to store it.
bool weekDateAccepted(platform::SqlDatabase& db, const QDate& week, StatsWeek which) {
    const QDate latest = latestStoredWeek(db);
    if (!latest.isValid() || week > latest || storedByThisTurn(db, week)) {
        return true;
    }
    const QString date = platform::shortDate(week);
    const QString what =
        weekStored(db, week)
            ? QStringLiteral(
                  "Stored now, this week would replace the league tables, skills, "
                  "managers and coaching of the week of %1 that the database holds.")
                  .arg(date)
            : QStringLiteral(
                  "Stored now, this week would stand among the past weeks, before the "
                  "week of %1.")
                  .arg(platform::shortDate(latest));
    const QString files = which == StatsWeek::New ? QStringLiteral("The new week's files")
                                                  : QStringLiteral("This week's files");
    const platform::Answer answer = clientModel().prompter().ask(
        QStringLiteral("%1 (Weekly/CODES.TXT) are dated %2, but the statistics database already "
                       "holds the week of %3.")
                .arg(files, date, platform::shortDate(latest)) +
            kCrLf + kCrLf + what + kCrLf + kCrLf +
            QStringLiteral("Leave the statistics database as it is?") + kCrLf + kCrLf +
            QStringLiteral("Yes: nothing of this week is stored. Once the week's files are loaded "
                           "again with their right date, use the 'Refresh Stats Database' Option "
                           "on the main menu; until then it asks this again.") +
            kCrLf + QStringLiteral("No: this week is stored under %1 all the same.").arg(date),
        platform::Buttons::YesNo, platform::Icon::Warning,
        QStringLiteral("Week dated like an earlier one"));
    return answer == platform::Answer::No;
}

// Writes down that this refresh stored `week` from the turn loaded now, inside its transaction:
// the turn as it is, which releases that keep no week read, and the week beside it.
bool recordRefreshedWeek(platform::SqlDatabase& db, const QDate& week, QString* error) {
    if (db.exec(QStringLiteral(
                    "INSERT OR REPLACE INTO RefreshedWeeks (Date, TurnId, Week) VALUES (?, ?, ?)"),
                {week.toString(Qt::ISODate), state().TurnId, WeekText(state().Week)})) {
        return true;
    }
    *error = db.lastError();
    return false;
}

}  // namespace

bool StatsRefreshRunning() {
    return clientModel().Stats.Running;
}

QDate StatsWeekDate() {
    return clientModel().Stats.WeekDate;
}

StatsRefreshResult RunStatsRefresh(int flag, StatsWeek week) {
    StatsRefreshResult result;
    if (StatsRefreshRunning()) {
        return result;
    }
    RunningFlag running;
    // InitCommentaryPhrases() of the match report loader goes here.

    // The week date is the day the club codes file was written.
    const std::optional<QDate> written = WeeklyFilesDate();
    if (!written) {
        notUpdatedBox(
            QStringLiteral("The club codes file CODES.TXT was not found in the Weekly "
                           "folder, so the date of this week is not known"));
        return result;
    }
    clientModel().Stats.WeekDate = *written;
    result.weekDate = StatsWeekDate();

    PrefsRec& prefs = Prefs();
    if (prefs.StatsDbPath.trimmed().isEmpty()) {
        prefs.StatsDbPath = platform::programFolder() + QStringLiteral("/main.mdb");
        SavePreferences();
    }
    if (!QFileInfo(prefs.StatsDbPath).isFile()) {
        databaseNotFoundBox(prefs.StatsDbPath);
        return result;
    }
    QString error;
    const std::unique_ptr<platform::SqlDatabase> db =
        platform::SqlDatabase::openExisting(prefs.StatsDbPath, &error);
    if (!db) {
        notUpdatedBox(QStringLiteral("The stats database ") + prefs.StatsDbPath +
                      QStringLiteral(" could not be opened: ") + error);
        return result;
    }
    if (!weekDateAccepted(*db, StatsWeekDate(), week)) {
        return result;
    }
    // A refresh touches index pages all over a database that grows by a week each time; a
    // larger page cache for this connection keeps the later weeks nearly as fast as the first.
    db->exec(QStringLiteral("PRAGMA cache_size = -65536"));
    // One transaction for the whole week: the database holds either this refresh or none of
    // it, whatever happens on the way; each file is a unit of its own inside it (StatsUnit).
    platform::SqlTransaction transaction(*db);
    if (!transaction.isActive()) {
        notUpdatedBox(QStringLiteral("The stats database %1 could not be written: %2")
                          .arg(prefs.StatsDbPath, db->lastError()));
        return result;
    }
    // A database made by an earlier version of the schema is brought up to this one inside the
    // week's transaction: kept with the week, or not at all.
    if (QString why; !upgradeStatsSchema(*db, &why)) {
        notUpdatedBox(QStringLiteral("The stats database %1 could not be written: %2")
                          .arg(prefs.StatsDbPath, why));
        return result;
    }
    StatsSession session(*db, StatsWeekDate());
    LoadClubCodes(session);
    // Where a name fits several clubs, the week's own files tell which where they can: the same
    // files, asked the same way, as the vidiprinter asks.
    const WeekClubs weekClubs(StatsClubNames(), platform::programPath(QStringLiteral("Weekly")),
                              platform::programPath(QStringLiteral("Squadsheets")));
    const WeekClubsSet weekSet(weekClubs);
    if (QFileInfo(platform::programPath(QStringLiteral("Weekly/EMAILS.TXT"))).isFile()) {
        LoadManagers(session);
    }
    for (const QString& path :
         platform::listFiles(platform::programPath(QStringLiteral("Weekly")))) {
        loadWeeklyFile(session, platform::baseName(path));
    }
    loadMatchReports(session);
    loadSquadSheets(session);
    if (!session.failure().isEmpty()) {
        // A part that did not load could not be taken back: keeping the rest would keep it too.
        notUpdatedBox(QStringLiteral("The stats database %1 could not be written: %2")
                          .arg(prefs.StatsDbPath, session.failure()));
        return result;
    }
    if (QString why; !recordRefreshedWeek(*db, StatsWeekDate(), &why)) {
        notUpdatedBox(QStringLiteral("The stats database %1 could not be written: %2")
                          .arg(prefs.StatsDbPath, why));
        return result;
    }
    platform::stepDone(QStringLiteral("statistics loaded, not yet stored"));
    if (!transaction.commit()) {
        // A full disk makes SQLite take the whole transaction back by itself, so the commit
        // only finds none: the loaders' account says what went wrong.
        const StatsLoadReport& report = session.report();
        notUpdatedBox(QStringLiteral("The stats database %1 could not be written: %2")
                          .arg(prefs.StatsDbPath, db->lastError()) +
                      (report.complete() ? QString() : kCrLf + kCrLf + report.problemText()));
        return result;
    }
    platform::stepDone(QStringLiteral("statistics stored"));
    result.ran = true;
    result.report = session.report();
    closingBox(flag, result.report);
    return result;
}

void RefreshStatsDatabase(int flag) {
    RunStatsRefresh(flag);
}

void RefreshStatsOnDemand() {
    if (StatsRefreshRunning()) {
        return;  // the button of a refresh that is still running
    }
    const platform::Answer answer = clientModel().prompter().ask(
        QStringLiteral("This option allows you to refresh the stats database with this weeks "
                       "turn.") +
            kCrLf + kCrLf +
            QStringLiteral("This normally is updated automatically, but you can use this option "
                           "if you have had problems loading this weeks turn") +
            kCrLf + kCrLf + QStringLiteral("Continue to refresh the stats database ?"),
        platform::Buttons::YesNo, platform::Icon::Question, QStringLiteral("Refresh Database ?"));
    if (answer != platform::Answer::Yes) {
        return;
    }
    const platform::BusyScope hourglass(clientModel().prompter());
    RefreshStatsDatabase(1);
}

bool RefreshStatsForNewWeek() {
    clientModel().progress(QStringLiteral("Populating Stats Database"));
    // The refresh dates the week from this file; without it there is nothing to date the
    // week's figures by, so the database is left as it is and the load goes on.
    if (!QFileInfo(platform::programPath(QStringLiteral("Weekly/CODES.TXT"))).isFile()) {
        clientModel().prompter().ask(
            QStringLiteral("The statistics database was not updated with this week's data: "
                           "the file Weekly/CODES.TXT is missing.") +
                kCrLf + kCrLf +
                QStringLiteral("Load the week's files again, then refresh the statistics from "
                               "the main menu."),
            platform::Buttons::Ok, platform::Icon::Warning,
            QStringLiteral("Stats database not updated"));
        return false;
    }
    return RunStatsRefresh(0, StatsWeek::New).ran;
}
