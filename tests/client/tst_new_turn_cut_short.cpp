#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <optional>

#include "client/files/AdminRecord.h"
#include "client/files/HeldOrders.h"
#include "client/files/PreferencesFile.h"
#include "client/files/WeekSwapJournal.h"
#include "client/loading/LoadAllTurnData.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/orders/OrderformWriter.h"
#include "client/orders/OrdersHeldAside.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/LoadTurn.h"
#include "client/shell/forms/MainMenu.h"
#include "client/week/WeekImport.h"
#include "client/week/WeekSwap.h"
#include "orderform_fixture.h"
#include "platform/Paths.h"
#include "platform/SqlDatabase.h"
#include "platform/StepHook.h"
#include "platform/Unzip.h"
#include "platform/gui/MessageBox.h"
#include "preferences_fixture.h"
#include "support/DemoGameFolder.h"
#include "support/FileFaults.h"
#include "support/RealMessageBoxes.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoArchives.h"
#include "tools/demo/DemoSquadSheets.h"

namespace {

// How the child processes below end, other than with a count of steps, which is less.
constexpr int kStopped = 200;
constexpr int kImportFailed = 201;
constexpr int kCopyFailed = 202;

// Load Turn of the demo's second week as prepareLastWeek chose it, in a process of its own that
// ends at once, as a crash would, once every file of last week is aside and `newFiles` new ones
// are in.
bool swapCutWithNewFilesIn(int newFiles) {
    ReadPreferencesFile(Prefs());
    const WeekImportRequest request = WeekImportRequestOfPreferences();
    const pid_t child = ::fork();
    if (child == 0) {
        ClientModel::instance().setPrompter(nullptr);
        WeekSwapMoveHook() = [newFiles, stop = -1](int done, int) mutable {
            if (done == 0) {
                // Last week's files are put aside first: the journal lists every move ahead.
                const auto record =
                    ReadWeekSwapJournal(WeekSwapJournalPath(), platform::programFolder());
                stop = newFiles +
                       int(std::count_if(
                           record->moves.begin(), record->moves.end(), [&](const auto& move) {
                               return !record->staging.contains(QFileInfo(move.first).path());
                           }));
            }
            if (done == stop) {
                ::_exit(kStopped);
            }
        };
        UnpackNewWeek(request);
        ::_exit(kImportFailed);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == kStopped;
}

// The week's history files (coaching and scouting) of a game folder, by name.
QMap<QString, QByteArray> historyFiles(const QString& game) {
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(game).entryList(
             {QStringLiteral("*HST.TXT"), QStringLiteral("SCOUT.TXT")}, QDir::Files)) {
        files.insert(name, readTestFile(game + u'/' + name));
    }
    return files;
}

// The hidden folders of swaps in the folders a swap changes.
QStringList hiddenSwapFolders(const QString& game) {
    QStringList found;
    for (const char* folder : {"Squadsheets", "Weekly", "Orderform"}) {
        for (const QString& name :
             QDir(game + u'/' + QLatin1String(folder))
                 .entryList({".new-week-*", ".last-week-*"}, QDir::AllEntries | QDir::Hidden)) {
            found << QLatin1String(folder) + u'/' + name;
        }
    }
    return found;
}

// What a new turn leaves in the game folder: every file (the statistics database aside), and
// of the database the rows of each table by date.
struct GameState {
    QMap<QString, QByteArray> files;
    QStringList stats;
    bool operator==(const GameState&) const = default;
};

QStringList statsRows(const QString& sql) {
    QStringList rows;
    const auto db = platform::SqlDatabase::openExisting(platform::programPath("main.mdb"));
    if (!db) {
        return {QStringLiteral("no database")};
    }
    platform::SqlStatement query = db->run(sql);
    while (query.next()) {
        rows << query.value(0).toString() + u'|' + query.value(1).toString();
    }
    return rows;
}

GameState gameState() {
    GameState state;
    state.files = folderSnapshot(platform::programFolder());
    state.files.remove(QStringLiteral("main.mdb"));
    // Squadsheets on another disk: what it holds there, wherever the link leads.
    const QFileInfo sheets(platform::programPath(QStringLiteral("Squadsheets")));
    if (sheets.isSymLink()) {
        state.files[QStringLiteral("Squadsheets")] = "<link>";
        const QMap<QString, QByteArray> linked = folderSnapshot(sheets.symLinkTarget());
        for (auto it = linked.begin(); it != linked.end(); ++it) {
            state.files[QStringLiteral("Squadsheets/") + it.key()] = it.value();
        }
    }
    for (const char* table : {"Tables", "Managers", "Coaching", "Trades", "Skills", "MatchMain"}) {
        state.stats << QString::fromLatin1(table)
                    << statsRows(QStringLiteral("SELECT Date, COUNT(*) FROM %1 GROUP BY Date "
                                                "ORDER BY Date")
                                     .arg(QLatin1String(table)));
    }
    for (const char* table : {"MatchTeam", "MatchPlayer", "MatchGoal", "Summary", "Clubs"}) {
        state.stats << QString::fromLatin1(table)
                    << statsRows(
                           QStringLiteral("SELECT '', COUNT(*) FROM %1").arg(QLatin1String(table)));
    }
    state.stats << statsRows(QStringLiteral("SELECT Date, TurnId FROM RefreshedWeeks"));
    return state;
}

// The differences of two states, for a failure's message.
QString differences(const GameState& a, const GameState& b) {
    QStringList lines;
    QSet<QString> names;
    for (const QString& name : a.files.keys() + b.files.keys()) {
        names << name;
    }
    for (const QString& name : names) {
        if (a.files.value(name, "<none>") != b.files.value(name, "<none>")) {
            lines << QStringLiteral("file ") + name;
        }
    }
    if (a.stats != b.stats) {
        lines << QStringLiteral("statistics:\n  ") + a.stats.join(u' ') + QStringLiteral("\n  ") +
                     b.stats.join(u' ');
    }
    return lines.join(u'\n');
}

// Where a game folder keeps its squad sheets when they stand on another disk.
QString sheetsDisk(const QString& game) {
    return game + QStringLiteral("-sheets");
}

// Squadsheets moved out of the game folder, a link in its place, as a manager with the sheets
// on another disk has it.
bool moveSheetsToAnotherDisk(const QString& game) {
    const QString sheets = game + QStringLiteral("/Squadsheets");
    return QDir().rename(sheets, sheetsDisk(game)) && QFile::link(sheetsDisk(game), sheets);
}

// A copy of a game folder, as copyFolderAsItIs makes it; one whose squad sheets stand on another
// disk gets its own disk.
bool copyGame(const QString& from, const QString& to) {
    if (!copyFolderAsItIs(from, to)) {
        return false;
    }
    const QString sheets = to + QStringLiteral("/Squadsheets");
    if (!QFileInfo(sheets).isSymLink()) {
        return true;
    }
    return copyFolderAsItIs(sheetsDisk(from), sheetsDisk(to)) && QFile::remove(sheets) &&
           QFile::link(sheetsDisk(to), sheets);
}

bool removeGame(const QString& game) {
    QDir(sheetsDisk(game)).removeRecursively();
    return QDir(game).removeRecursively();
}

// The boxes of a start are the one that names the hidden folder `folder` as left behind, holding
// `entry` alone; else what they are.
QString leftBehindNamed(const QList<platform::ShownMessage>& boxes, const QString& folder,
                        const QString& entry) {
    const QString line = QStringLiteral(
                             "\"%1\", left behind with nothing Load Turn put there: 1 "
                             "entry, \"%2\"")
                             .arg(folder, entry);
    if (boxes.size() == 1 && boxes[0].title == u"Hidden folders left by Load Turn" &&
        boxes[0].text.contains(line)) {
        return {};
    }
    return titlesOf(boxes).join(u", ") + u'\n' + (boxes.isEmpty() ? QString() : boxes[0].text);
}

// Where loadTurnCopiedAfterEveryStep puts the game folder as it stood after step `step`.
QString cutAfterStep(const QString& cuts, int step) {
    return cuts + QStringLiteral("/cut-%1").arg(step);
}

// Where Load Turn's request is made: from the game folder's preferences alone, or by a client
// started there, as the manager's is. Only a started client knows the week of the sheets in place
// as their whole turn lines name it: the request of the preferences alone gives the week as the
// turn recorded as seen reads.
enum class LoadTurnFrom { Files, StartedClient };

// Load Turn of the archives the preferences choose as its OK button makes it, in the game folder
// `game` and in a process of its own, where no window answers. After each step of what the new
// turn does once its swap is whole (step 1 the swap itself, while "New turn loaded OK" waits for
// the manager; then each write of the load that follows) the game folder is copied as it stands to
// cutAfterStep(`cuts`, step): what a crash right after that step leaves, since each step is on
// disk once it is done. The number of steps, or a negative number when the start or the import
// failed or a copy could not be made.
int loadTurnCopiedAfterEveryStep(const QString& game, const QString& cuts,
                                 LoadTurnFrom from = LoadTurnFrom::Files) {
    resetProgram();
    if (!QDir::setCurrent(game)) {
        return -1;
    }
    if (from == LoadTurnFrom::Files) {
        ReadPreferencesFile(Prefs());
    } else if (!MainMenu::instance().StartUp()) {
        return -1;
    }
    const WeekImportRequest request = WeekImportRequestOfPreferences();
    if (from == LoadTurnFrom::StartedClient) {
        // No window goes into the process below: the pictures the start draws ahead for them are
        // drawn by threads that a forked process has not, and it would wait for them for ever.
        resetProgram();
    }
    const pid_t child = ::fork();
    if (child == 0) {
        int steps = 0;
        platform::StepDoneHook() = [&](const QString&) {
            if (!copyGame(game, cutAfterStep(cuts, ++steps))) {
                ::_exit(kCopyFailed);
            }
        };
        ClientModel::instance().setPrompter(nullptr);
        if (!UnpackNewWeek(request).ok) {
            ::_exit(kImportFailed);
        }
        platform::stepDone(QStringLiteral("New turn loaded OK"));
        LoadAllTurnData(WeekLoad::AfterLoadTurn);
        // As the window does once its closing box is answered.
        EndJournalWaitingForLoadTurnBox();
        ::_exit(std::min(steps, kStopped));
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) > kStopped) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// A squad sheet's turn line as the game master's program writes it.
QByteArray turnLine(const QByteArray& turn) {
    return QByteArray(40, '*') + ' ' + turn;
}

// The demo's second week's squad archive of the game folder `game`, written anew as `zip` with
// every squad sheet's turn line carrying `turn`. False when a sheet does not carry the demo's
// turn or the archive cannot be written.
// Ash Vale's league match of the second week, as its squad sheet lists it.
const QByteArray kLeagueMatch = "Away versus Northbridge United in the Premier Division";

// Ash Vale's cup match of the second week, as its squad sheet lists it.
const QByteArray kCupMatch = "Home versus Real Club in the Champions League";

// The demo's second week's squad archive at `zip`, its turn lines reading `turn`, and Ash Vale's
// schedule without the line `dropped` when one is given, or with it and `swappedWith` in each
// other's places.
bool writeSquadArchiveOfTurn(const QString& game, const QString& zip, const QByteArray& turn,
                             const QByteArray& dropped = {}, const QByteArray& swappedWith = {}) {
    QTemporaryDir week;
    cUnzip archive;
    archive.setZipFile(game + u'/' + demo::demoSquadZipPath());
    archive.setUnzipFolder(week.path());
    if (!week.isValid() || archive.Unzip() == 0) {
        return false;
    }
    const QByteArray plain = turnLine(demo::demoSecondTurnId().toLatin1());
    for (const QString& name : demo::demoSquadSheetNames()) {
        QByteArray sheet = readTestFile(week.filePath(name));
        if (!sheet.contains(plain)) {
            return false;
        }
        sheet.replace(plain, turnLine(turn));
        if (!dropped.isEmpty() && name == u"ASHVSQUA.TXT") {
            if (!sheet.contains(dropped + "\r\n") ||
                (!swappedWith.isEmpty() && !sheet.contains(swappedWith + "\r\n"))) {
                return false;
            }
            if (swappedWith.isEmpty()) {
                sheet.replace(dropped + "\r\n", "");
            } else {
                sheet.replace(dropped + "\r\n", "\x01");
                sheet.replace(swappedWith + "\r\n", dropped + "\r\n");
                sheet.replace("\x01", swappedWith + "\r\n");
            }
        }
        if (!writeTestFile(week.filePath(name), sheet)) {
            return false;
        }
    }
    return demo::writeArchiveOfFolder(zip, week.path());
}

// Ash Vale's scouting, moves and bet are last week's no more.
bool lastWeeksOrdersCleared(ClubRec club) {
    return club.ScoutPlayer[0].isEmpty() && club.action(1).Kind == ActionFree &&
           club.BettingOrder == u"No betting this week";
}

}  // namespace

class TestNewTurnCutShort : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void crashAfterEveryStepIsMadeGoodAtTheNextStart_data();
    void crashAfterEveryStepIsMadeGoodAtTheNextStart();
    void weekSentAgainCutAfterEveryStepKeepsItsOrders_data();
    void weekSentAgainCutAfterEveryStepKeepsItsOrders();
    void ordersHeldAsideInTheWeekAgainFollowTheirMatches_data();
    void ordersHeldAsideInTheWeekAgainFollowTheirMatches();
    void ordersNotKeptAreNamedWhereverTheRunIsCut();
    void journalThatCannotGoIsTold();
    void journalFoundAgainClearsNothing_data();
    void journalFoundAgainClearsNothing();
    void editedJournalTurn_data();
    void editedJournalTurn();
    void swapCutThenTouchedByHand_data();
    void swapCutThenTouchedByHand();
    void folderLeftBehindHoldsNothingBack_data();
    void folderLeftBehindHoldsNothingBack();
    void fileNoJournalNamesStays_data();
    void fileNoJournalNamesStays();
    void takeBackCutAtEveryStep_data();
    void takeBackCutAtEveryStep();

private:
    // Load Turn of the demo's second week, run once from last week as placeLastWeek leaves it.
    struct LoadTurnRun {
        QString cuts;  // cutAfterStep(cuts, N): the game folder as a crash after step N leaves it
        int steps = 0;
        GameState loaded;                   // as the Load Turn left it, nothing cut short
        QMap<QString, QByteArray> history;  // its history files then
        GameState started;                  // then after a start: every cut is made good to it
    };

    // The start of a client in the game folder `folder`; the boxes it showed.
    QList<platform::ShownMessage> startIn(const QString& folder);
    // The demo game in `folder`, its first week started, Ash Vale given every order and saved,
    // the second week's archives chosen; nothing of the program loaded.
    void prepareLastWeek(const QString& folder, int retTurn);
    // What prepareLastWeek(`folder`, `retTurn`) leaves, copied from the one it left first in this
    // run of the program: the same bytes and times, without the start that makes them, and the
    // preference `retTurn` saved.
    void placeLastWeek(const QString& folder, int retTurn);
    // The Load Turn run of the preferences' `retTurn`, with the squad sheets on another disk when
    // `sheetsElsewhere`, made the first time it is asked for in this run of the program; null,
    // and the test failed, when it could not be made. A row that needs Load Turn cut short after
    // a step starts from a copy of that cut (copyGame), rather than loading the week again.
    const LoadTurnRun* loadTurnRun(int retTurn, bool sheetsElsewhere);
    void makeLoadTurnRun(int retTurn, bool sheetsElsewhere);

    // Load Turn of the demo's second week sent again, the week loaded from sheets whose turn line
    // doubles a blank and the week sent again dated a day later, run once from the week loaded.
    struct WeekAgainRun {
        QString cuts;  // cutAfterStep(cuts, N): the game folder as a crash after step N leaves it
        int steps = 0;
        // The files the week sent again leaves as they were (history files, Ash Vale's
        // orderform, the administration entries), by name, as they were before it.
        QMap<QString, QByteArray> kept;
        GameState started;  // the whole run, then a start: every cut is made good to it
    };
    // Made the first time it is asked for in this run of the program; null, and the test failed,
    // when it could not be made.
    // `matchDropped`: the week sent again no longer lists Ash Vale's league match.
    const WeekAgainRun* weekAgainRun(bool matchDropped);
    void makeWeekAgainRun(bool matchDropped);

    // Load Turn of the demo's second week sent again under the same turn line, Ash Vale's league
    // match dropped or swapped with its cup match, run once from the week loaded with each match's
    // team sheet saved and the bet moved and not saved. After each step of the swap and of the
    // load after it, the program is ended from outside, its unsaved orders held aside as a
    // signal holds them: the game folder as that end leaves it is at cutAfterStep(cuts, N).
    struct HeldRun {
        QString cuts;
        QStringList steps;  // what each step was: "swap D of L", or the load's step
        QMap<QString, QStringList> elevens;  // each competition's team sheet as saved
    };
    const HeldRun* heldRun(bool swapped);
    void makeHeldRun(bool swapped);
    // The manager loads the week's archives again, as a box advised: the new week taken in whole,
    // as a Load Turn that nothing cut short takes it in, and no hidden folder of a swap left but
    // `leftBehind`, which holds what no swap put there.
    void loadTurnAgainTakesTheWeekInWhole(const QString& game, const QStringList& leftBehind = {});
    // The demo game in its first week, as placeLastWeek leaves it with both folders' files put
    // aside to be deleted, then Load Turn cut by a crash once every file of last week is aside and
    // four new files are in: made once per part, for every row that starts from it to copy.
    const QString& cutSwapTemplate();

    // A folder for this row's game: `prefix` and the row's name.
    QString gameOfThisRow(const QString& prefix) const {
        return games_.filePath(prefix + QString(QTest::currentDataTag()).replace(u' ', u'-'));
    }

    // Each part of this program runs in a process of its own: what these hold is made once per
    // part, for the rows that part runs.
    QTemporaryDir games_;
    QString lastWeek_;
    std::map<std::pair<int, bool>, LoadTurnRun> loadTurnRuns_;
    std::map<bool, WeekAgainRun> weekAgainRuns_;
    std::map<bool, HeldRun> heldRuns_;
    QString cutSwapTemplate_;
    QMap<QString, QByteArray> cutSwapLastWeek_;  // its swap's folders before the swap
};

void TestNewTurnCutShort::init() {
    // Each row and function without one is a unit of this program's parts.
    SKIP_UNLESS_IN_THIS_PART();
    QVERIFY(games_.isValid());
    resetProgram();
    platform::MessageBoxHook().disable();
    platform::MessageBoxHook().enable();
    EndProgramAtOnceHook() = [] { QFAIL("the program would end"); };
    EndProgramHook() = [] { QFAIL("the program would end"); };
}

void TestNewTurnCutShort::cleanup() {
    platform::StepDoneHook() = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    resetProgram();
}

QList<platform::ShownMessage> TestNewTurnCutShort::startIn(const QString& folder) {
    resetProgram();
    platform::MessageBoxHook().clear();
    if (!QDir::setCurrent(folder) || !MainMenu::instance().StartUp()) {
        return {};
    }
    return shown();
}

void TestNewTurnCutShort::prepareLastWeek(const QString& folder, int retTurn) {
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(placeDemoGame(folder));
    startIn(folder);
    QCOMPARE(state().ClubCount(), 3);
    QCOMPARE(state().TurnId, demo::demoTurnId());
    ClubRec& ash = state().ManagedClubs[0];
    giveEveryOrder(ash);
    QVERIFY(!ash.ScoutPlayer[0].isEmpty() && ash.action(1).Kind != ActionFree);
    QVERIFY(WriteOrderforms());
    PrefsRec& prefs = Prefs();
    prefs.SquadZip = folder + u'/' + demo::demoSquadZipPath();
    prefs.WeeklyZip = folder + u'/' + demo::demoWeeklyZipPath();
    prefs.SqBackup = 0;
    prefs.WkBackup = 1;
    prefs.RetTurn = static_cast<Integer>(retTurn);
    QVERIFY(SavePreferences());
    resetProgram();
}

void TestNewTurnCutShort::placeLastWeek(const QString& folder, int retTurn) {
    if (lastWeek_.isEmpty()) {
        const QString made = games_.filePath(QStringLiteral("made-once-last-week"));
        QDir(made).removeRecursively();  // what a failed attempt of an earlier row left
        prepareLastWeek(made, retTurn);
        if (QTest::currentTestFailed()) {
            return;
        }
        lastWeek_ = made;
    }
    QVERIFY(copyGame(lastWeek_, folder));
    // The preference is all that differs: saved as prepareLastWeek saves it.
    QVERIFY(QDir::setCurrent(folder));
    ReadPreferencesFile(Prefs());
    if (Prefs().RetTurn != retTurn) {
        Prefs().RetTurn = static_cast<Integer>(retTurn);
        QVERIFY(SavePreferences());
    }
    resetProgram();
}

const TestNewTurnCutShort::LoadTurnRun* TestNewTurnCutShort::loadTurnRun(int retTurn,
                                                                         bool sheetsElsewhere) {
    const std::pair key{retTurn, sheetsElsewhere};
    if (!loadTurnRuns_.contains(key)) {
        makeLoadTurnRun(retTurn, sheetsElsewhere);
    }
    const auto run = loadTurnRuns_.find(key);
    return run == loadTurnRuns_.end() ? nullptr : &run->second;
}

void TestNewTurnCutShort::makeLoadTurnRun(int retTurn, bool sheetsElsewhere) {
    const QString cuts = games_.filePath(QStringLiteral("made-once-load-turn-%1%2")
                                             .arg(retTurn)
                                             .arg(sheetsElsewhere ? "-linked" : ""));
    const QString game = cuts + QStringLiteral("/whole");
    QDir(cuts).removeRecursively();  // what a failed attempt of an earlier row left
    placeLastWeek(game, retTurn);
    if (QTest::currentTestFailed()) {
        return;
    }
    if (sheetsElsewhere) {
        QVERIFY(moveSheetsToAnotherDisk(game));
    }
    LoadTurnRun run;
    run.cuts = cuts;
    run.steps = loadTurnCopiedAfterEveryStep(game, cuts);
    QVERIFY2(run.steps > 5 && run.steps < kStopped, qPrintable(QString::number(run.steps)));
    QVERIFY(QDir::setCurrent(game));
    run.loaded = gameState();
    run.history = historyFiles(game);

    // The new week as a Load Turn that nothing cut short leaves it, and the client started again.
    QCOMPARE(startIn(game).size(), 0);
    QCOMPARE(state().TurnId, demo::demoSecondTurnId());
    QVERIFY(lastWeeksOrdersCleared(state().ManagedClubs[0]));
    QCOMPARE(QFile::exists(game + "/Orderform/ASHV.txt"), retTurn == 0);
    run.started = gameState();
    QVERIFY(!run.started.files.contains(WeekSwapJournal::kFileName));
    QCOMPARE(QFileInfo(game + "/Squadsheets").isSymLink(), sheetsElsewhere);
    loadTurnRuns_.emplace(std::pair{retTurn, sheetsElsewhere}, run);
}

void TestNewTurnCutShort::crashAfterEveryStepIsMadeGoodAtTheNextStart_data() {
    QTest::addColumn<int>("retTurn");
    // The journal's mark edited to "not whole" before the start (or a copy restored from before
    // the mark was written): the swap is finished all the same, since every new file is in place.
    QTest::addColumn<bool>("markedNotWhole");
    // Squadsheets a link to a folder on another disk, the manager's own set-up: the swap worked
    // through the link, and so does the start.
    QTest::addColumn<bool>("sheetsElsewhere");
    // The steps cut after: the odd ones or the even ones, each half a row of its own so that the
    // program's parts share them out.
    QTest::addColumn<int>("parity");
    const auto halves = [](const char* name, int retTurn, bool markedNotWhole, bool elsewhere) {
        QTest::addRow("%s, odd steps", name) << retTurn << markedNotWhole << elsewhere << 1;
        QTest::addRow("%s, even steps", name) << retTurn << markedNotWhole << elsewhere << 0;
    };
    halves("orderforms retained", 0, false, false);
    halves("orderforms removed", 1, false, false);
    halves("orderforms retained, the journal marked not whole", 0, true, false);
    halves("orderforms retained, Squadsheets on another disk", 0, false, true);
}

// Load Turn ended by a crash after any step of what follows its swap, then a start: the new week
// as a whole Load Turn leaves it, last week's scouting, bids and administration gone from the
// orderforms (the rest of them kept when the preferences keep them), the week's reports in the
// history files once and its statistics stored once, the turn recorded and the journal gone; and
// the manager told what the start finished.
void TestNewTurnCutShort::crashAfterEveryStepIsMadeGoodAtTheNextStart() {
    QFETCH(int, retTurn);
    QFETCH(bool, markedNotWhole);
    QFETCH(bool, sheetsElsewhere);
    QFETCH(int, parity);
    // Load Turn from last week, its folder kept as it stood after each step: step 1 is the swap,
    // while "New turn loaded OK" waited for the manager, then each write of the load that follows.
    const LoadTurnRun* run = loadTurnRun(retTurn, sheetsElsewhere);
    if (!run) {
        return;
    }
    const int steps = run->steps;
    const GameState& expected = run->started;
    for (int stop = parity == 1 ? 1 : 2; stop <= steps; stop += 2) {
        const QString game = games_.filePath(QStringLiteral("cut-%1%2%3-%4")
                                                 .arg(retTurn)
                                                 .arg(markedNotWhole ? "-edited" : "")
                                                 .arg(sheetsElsewhere ? "-linked" : "")
                                                 .arg(stop));
        QVERIFY(copyGame(cutAfterStep(run->cuts, stop), game));
        if (markedNotWhole) {
            const QString journal = game + u'/' + WeekSwapJournal::kFileName;
            QByteArray bytes = readTestFile(journal);
            if (!bytes.isEmpty()) {
                QVERIFY(bytes.contains("\"whole\": true"));
                QVERIFY(
                    writeTestFile(journal, bytes.replace("\"whole\": true", "\"whole\": false")));
            }
        }
        const QList<platform::ShownMessage> boxes = startIn(game);
        QCOMPARE(state().TurnId, demo::demoSecondTurnId());
        const GameState now = gameState();
        QVERIFY2(now == expected,
                 qPrintable(QStringLiteral("stopped after step %1 of %2:\n").arg(stop).arg(steps) +
                            differences(now, expected)));
        // Until the turn is recorded as seen (the step before the last, the journal's removal),
        // it was not whole: the start says what it finished. After, the journal only goes.
        const QStringList titles = titlesOf(boxes);
        if (stop < steps - 1) {
            QVERIFY2(titles == QStringList{"New turn loaded"},
                     qPrintable(QString::number(stop) + ": " + titles.join(", ")));
            QVERIFY(boxes[0].text.startsWith("Loading the new turn was cut short"));
            QVERIFY2(boxes[0].text.contains("last week's scouting, transfer and administration "
                                            "orders cleared"),
                     qPrintable(boxes[0].text));
            QVERIFY2(!boxes[0].text.contains("put back"), qPrintable(boxes[0].text));
        } else {
            QVERIFY2(titles.isEmpty(), qPrintable(titles.join(", ")));
        }
        QVERIFY(removeGame(game));
    }
}

namespace {

// The week loaded, as the turn recorded reads when its sheets' turn line doubles a blank: the last
// 22 characters of the line, which lose the date's first digit.
const QString kDoubledBlankTurn = QStringLiteral("9/06/2026  Turn 24 VDL");
// The same week sent again a day later: eleven days from the turn recorded as it reads.
const QString kResentTurn = QStringLiteral("20/06/2026 Turn 24 VDL");

}  // namespace

const TestNewTurnCutShort::WeekAgainRun* TestNewTurnCutShort::weekAgainRun(bool matchDropped) {
    if (!weekAgainRuns_.contains(matchDropped)) {
        makeWeekAgainRun(matchDropped);
    }
    const auto made = weekAgainRuns_.find(matchDropped);
    return made == weekAgainRuns_.end() ? nullptr : &made->second;
}

void TestNewTurnCutShort::makeWeekAgainRun(bool matchDropped) {
    const QString cuts = games_.filePath(matchDropped ? QStringLiteral("made-once-match-dropped")
                                                      : QStringLiteral("made-once-week-again"));
    const QString game = cuts + QStringLiteral("/whole");
    QDir(cuts).removeRecursively();  // what a failed attempt of an earlier row left
    QVERIFY(QDir().mkpath(game));
    QVERIFY(placeDemoGame(game));
    const QString doubled = game + QStringLiteral("/Archives/blank-doubled.zip");
    const QString resent = game + QStringLiteral("/Archives/sent-again.zip");
    QVERIFY(writeSquadArchiveOfTurn(game, doubled, "19/06/2026  Turn 24 VDL"));
    QVERIFY(writeSquadArchiveOfTurn(game, resent, kResentTurn.toLatin1(),
                                    matchDropped ? kLeagueMatch : QByteArray()));

    // The second week loaded from the archive whose turn lines double a blank.
    QCOMPARE(startIn(game).size(), 0);
    PrefsRec& prefs = Prefs();
    prefs.SquadZip = doubled;
    prefs.WeeklyZip = game + u'/' + demo::demoWeeklyZipPath();
    prefs.SqBackup = 0;
    prefs.WkBackup = 1;
    prefs.RetTurn = 0;
    QVERIFY(SavePreferences());
    QVERIFY(UnpackNewWeek(WeekImportRequestOfPreferences()).ok);
    QCOMPARE(LoadAllTurnData(WeekLoad::AfterLoadTurn), LoadOutcome::Loaded);
    QCOMPARE(TurnSeenInPreferencesFile(), kDoubledBlankTurn);
    // The week's orders given and saved, and its administration entries stored.
    giveEveryOrder(state().ManagedClubs[0]);
    QVERIFY(WriteOrderforms());
    QVERIFY(writeTestFile(game + u'/' + AdminFile::kFileName,
                          readTestFile(QStringLiteral(TEST_SOURCE_DIR "/data/adm_vlm/adm.vlm"))));
    // The game master sends the week again.
    Prefs().SquadZip = resent;
    QVERIFY(SavePreferences());

    WeekAgainRun run;
    run.cuts = cuts;
    run.kept = historyFiles(game);
    // Ash Vale's orderform is written again where its league match is dropped.
    QStringList keptFiles{QString::fromLatin1(AdminFile::kFileName)};
    if (!matchDropped) {
        keptFiles << QStringLiteral("Orderform/ASHV.txt");
    }
    for (const QString& name : keptFiles) {
        run.kept.insert(name, readTestFile(game + u'/' + name));
        QVERIFY2(!run.kept[name].isEmpty(), qPrintable(name));
    }
    QVERIFY(run.kept.size() > 2);
    run.steps = loadTurnCopiedAfterEveryStep(game, cuts, LoadTurnFrom::StartedClient);
    QVERIFY2(run.steps > 2 && run.steps < kStopped, qPrintable(QString::number(run.steps)));

    // The week sent again as a Load Turn that nothing cut short leaves it, and the client started
    // again.
    QCOMPARE(startIn(game).size(), 0);
    QCOMPARE(state().TurnId, kResentTurn);
    QCOMPARE(TurnSeenInPreferencesFile(), kResentTurn);
    QVERIFY(!lastWeeksOrdersCleared(state().ManagedClubs[0]));
    for (auto [name, bytes] : run.kept.asKeyValueRange()) {
        QVERIFY2(readTestFile(game + u'/' + name) == bytes, qPrintable(name));
    }
    if (matchDropped) {
        QCOMPARE(state().ManagedClubs[0].FixtureCount, 1);
        QCOMPARE(state().ManagedClubs[0].fixture(1).Competition, QString("Champions League"));
    }
    run.started = gameState();
    QVERIFY(!run.started.files.contains(WeekSwapJournal::kFileName));
    weekAgainRuns_[matchDropped] = std::move(run);
}

void TestNewTurnCutShort::weekSentAgainCutAfterEveryStepKeepsItsOrders_data() {
    // The steps cut after, each half a row of its own so that the program's parts share them.
    QTest::addColumn<int>("parity");
    QTest::addColumn<bool>("matchDropped");
    QTest::newRow("odd steps") << 1 << false;
    QTest::newRow("even steps") << 0 << false;
    QTest::newRow("a match dropped, odd steps") << 1 << true;
    QTest::newRow("a match dropped, even steps") << 0 << true;
}

// Load Turn of the week loaded, sent again a day later, ended by a crash after any step of what
// follows its swap, then a start. The turn recorded, cut from a turn line that doubles a blank,
// reads as a week eleven days earlier, so only Load Turn's judgement tells the week: the start
// leaves the game as a whole run does, Ash Vale's orders, the administration entries and the
// history files as they were, and records the turn as the archives carry it; until the turn is
// recorded the manager is told that the start finished loading the week sent again.
void TestNewTurnCutShort::weekSentAgainCutAfterEveryStepKeepsItsOrders() {
    QFETCH(int, parity);
    QFETCH(bool, matchDropped);
    const WeekAgainRun* run = weekAgainRun(matchDropped);
    if (!run) {
        return;
    }
    for (int stop = parity == 1 ? 1 : 2; stop <= run->steps; stop += 2) {
        const QString where =
            QStringLiteral("stopped after step %1 of %2").arg(stop).arg(run->steps);
        const QString game = games_.filePath(QStringLiteral("again-cut-%1").arg(stop));
        QVERIFY(copyGame(cutAfterStep(run->cuts, stop), game));
        const QList<platform::ShownMessage> boxes = startIn(game);
        QCOMPARE(state().TurnId, kResentTurn);
        const GameState now = gameState();
        QVERIFY2(now == run->started, qPrintable(where + u'\n' + differences(now, run->started)));
        QVERIFY2(!lastWeeksOrdersCleared(state().ManagedClubs[0]), qPrintable(where));
        for (auto [name, bytes] : run->kept.asKeyValueRange()) {
            QVERIFY2(readTestFile(game + u'/' + name) == bytes, qPrintable(where + ": " + name));
        }
        QCOMPARE(TurnSeenInPreferencesFile(), kResentTurn);
        // Until the turn is recorded as seen (the step before the last, the journal's removal),
        // the start says what it finished. After, the journal only goes.
        const QStringList titles = titlesOf(boxes);
        if (stop < run->steps - 1) {
            QVERIFY2(titles == QStringList{"New turn loaded"},
                     qPrintable(where + ": " + titles.join(", ")));
            const QString& text = boxes[0].text;
            QVERIFY2(text.startsWith("Loading the new turn was cut short: "), qPrintable(text));
            QVERIFY2(text.contains("The archives were of the turn already loaded, sent again. "
                                   "Every file of them was already in its place, so they are "
                                   "kept"),
                     qPrintable(text));
            QVERIFY2(text.contains("What was left of loading it has now been done: the turn is "
                                   "recorded as loaded. The orders given for it are as they were "
                                   "saved, and none of its reports has been added to the history "
                                   "files a second time."),
                     qPrintable(text));
            // The orders of the league match the week sent again dropped, which its orderform
            // written again does not keep, are named.
            QCOMPARE(text.contains("The orders given for this match are not kept, as the squad "
                                   "sheets sent again no longer list it:\r\n- \"Ash Vale\": \"" +
                                   kLeagueMatch + "\""),
                     matchDropped);
        } else {
            QVERIFY2(titles.isEmpty(), qPrintable(where + ": " + titles.join(", ")));
        }
        QVERIFY(removeGame(game));
    }
}

namespace {

const QString kMovedBet = QStringLiteral("Bet this week");

// The team-sheet names of each "Fixture - " heading of an orderform's lines, by competition.
QMap<QString, QStringList> elevensOfForm(const QList<QByteArray>& lines) {
    QMap<QString, QStringList> elevens;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromLatin1(lines[i]);
        if (!line.startsWith(u"Fixture - ") || !line.endsWith(u':')) {
            continue;
        }
        QStringList names;
        for (int k = 0; k < 13 && i + 2 + 6 * k < lines.size(); ++k) {
            names << QString::fromLatin1(lines[i + 2 + 6 * k]);
        }
        elevens.insert(line.mid(10).chopped(1), names);
    }
    return elevens;
}

// The lines of Ash Vale's orderform in the game folder `game`, their line ends aside.
QList<QByteArray> formLines(const QString& game) {
    QList<QByteArray> lines;
    for (const QByteArray& line : readTestFile(game + "/Orderform/ASHV.txt").split('\n')) {
        lines << (line.endsWith('\r') ? line.chopped(1) : line);
    }
    return lines;
}

// The value line after `key` in an orderform's lines.
QString valueOfForm(const QList<QByteArray>& lines, const QByteArray& key) {
    const qsizetype at = lines.indexOf(key);
    return at >= 0 && at + 1 < lines.size() ? QString::fromLatin1(lines[at + 1]) : QString();
}

}  // namespace

const TestNewTurnCutShort::HeldRun* TestNewTurnCutShort::heldRun(bool swapped) {
    if (!heldRuns_.contains(swapped)) {
        makeHeldRun(swapped);
    }
    const auto made = heldRuns_.find(swapped);
    return made == heldRuns_.end() ? nullptr : &made->second;
}

void TestNewTurnCutShort::makeHeldRun(bool swapped) {
    const QString cuts = games_.filePath(swapped ? QStringLiteral("made-once-held-swapped")
                                                 : QStringLiteral("made-once-held-dropped"));
    const QString game = cuts + QStringLiteral("/whole");
    QDir(cuts).removeRecursively();  // what a failed attempt of an earlier row left
    QVERIFY(QDir().mkpath(game));
    QVERIFY(placeDemoGame(game));
    const QString corrected = game + QStringLiteral("/Archives/corrected.zip");
    QVERIFY(writeSquadArchiveOfTurn(game, corrected, demo::demoSecondTurnId().toLatin1(),
                                    kLeagueMatch, swapped ? kCupMatch : QByteArray()));

    // The second week loaded, each of Ash Vale's two matches given a team sheet of its own, saved.
    QCOMPARE(startIn(game).size(), 0);
    PrefsRec& prefs = Prefs();
    prefs.SquadZip = game + u'/' + demo::demoSquadZipPath();
    prefs.WeeklyZip = game + u'/' + demo::demoWeeklyZipPath();
    prefs.SqBackup = 0;
    prefs.WkBackup = 1;
    prefs.RetTurn = 0;
    QVERIFY(SavePreferences());
    QVERIFY(UnpackNewWeek(WeekImportRequestOfPreferences()).ok);
    QCOMPARE(LoadAllTurnData(WeekLoad::AfterLoadTurn), LoadOutcome::Loaded);
    ClubRec& vale = state().ManagedClubs[0];
    QCOMPARE(vale.FixtureCount, 2);
    QStringList available;
    for (const PlayerRec& player : vale.Players) {
        if (player.INJ < state().InjuryLimit && player.SU < state().SuspLimit) {
            available << player.Name;
        }
    }
    QVERIFY(available.size() >= 14);
    HeldRun run;
    run.cuts = cuts;
    for (int f = 1; f <= 2; ++f) {
        QStringList names;
        for (int k = 1; k <= 13; ++k) {
            names << available[(k + 3 * f) % available.size()];
            vale.fixture(f).slot(k).Label = names.last();
        }
        run.elevens.insert(vale.fixture(f).Competition, names);
    }
    QVERIFY(WriteOrderforms());
    QCOMPARE(elevensOfForm(formLines(game)), run.elevens);
    Prefs().SquadZip = corrected;
    QVERIFY(SavePreferences());
    // No window goes into the process below (see loadTurnCopiedAfterEveryStep).
    resetProgram();

    const pid_t child = ::fork();
    if (child == 0) {
        ClientModel::instance().setPrompter(nullptr);
        if (!QDir::setCurrent(game) || LoadAllTurnData() != LoadOutcome::Loaded) {
            ::_exit(kImportFailed);
        }
        // The bet moved, not saved.
        state().ManagedClubs[0].BettingOrder = kMovedBet;
        state().touchOrders(0);
        state().OrdersChanged = true;
        const WeekImportRequest request = WeekImportRequestOfPreferences();
        int steps = 0;
        const auto endedFromOutside = [&](const QString& step) {
            ++steps;
            if (!HoldOrdersAside() || !copyGame(game, cutAfterStep(cuts, steps)) ||
                !writeTestFile(cutAfterStep(cuts, steps) + QStringLiteral(".step"),
                               step.toUtf8()) ||
                !QFile::remove(game + u'/' + HeldOrders::kFileName)) {
                ::_exit(kCopyFailed);
            }
        };
        WeekSwapMoveHook() = [&](int done, int last) {
            endedFromOutside(QStringLiteral("swap %1 of %2").arg(done).arg(last));
        };
        platform::StepDoneHook() = endedFromOutside;
        WeekImportOutcome outcome;
        {
            const FormsAsLoadTurnFoundThem forms;
            outcome = UnpackNewWeek(request);
        }
        if (!outcome.ok || !outcome.weekAgain) {
            ::_exit(kImportFailed);
        }
        platform::stepDone(QStringLiteral("New turn loaded OK"));
        LoadAllTurnData(WeekLoad::AfterLoadTurn);
        ::_exit(std::min(steps, kStopped));
    }
    int status = 0;
    QVERIFY(child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status));
    const int steps = WEXITSTATUS(status);
    QVERIFY2(steps > 5 && steps < kStopped, qPrintable(QString::number(steps)));
    for (int step = 1; step <= steps; ++step) {
        run.steps << QString::fromUtf8(
            readTestFile(cutAfterStep(cuts, step) + QStringLiteral(".step")));
    }
    heldRuns_[swapped] = std::move(run);
}

void TestNewTurnCutShort::ordersHeldAsideInTheWeekAgainFollowTheirMatches_data() {
    QTest::addColumn<bool>("swapped");
    // The steps cut after, each half a row of its own so that the program's parts share them.
    QTest::addColumn<int>("parity");
    QTest::newRow("a match dropped, odd steps") << false << 1;
    QTest::newRow("a match dropped, even steps") << false << 0;
    QTest::newRow("two matches swapped, odd steps") << true << 1;
    QTest::newRow("two matches swapped, even steps") << true << 0;
}

// Load Turn of the week loaded, sent again under the same turn line with Ash Vale's matches
// dropped or swapped, its bet moved and not saved, ended from outside after any step of its swap
// or of the load after it; then a start, "Unsaved orders" Yes, and Save. Each team sheet stays on
// its own match, or is named as not kept where the sheets in place no longer list its match, and
// the bet is kept; a start that finishes the cut Load Turn says so, naming the orders of the match
// dropped.
void TestNewTurnCutShort::ordersHeldAsideInTheWeekAgainFollowTheirMatches() {
    QFETCH(bool, swapped);
    QFETCH(int, parity);
    const HeldRun* run = heldRun(swapped);
    if (!run) {
        return;
    }
    const int steps = int(run->steps.size());
    const QString dropped = QStringLiteral(
        "The orders given for this match are not kept, as the squad sheets sent again no "
        "longer list it:\r\n- \"Ash Vale\": \"Away versus Northbridge United in the Premier "
        "Division\"");
    for (int stop = parity == 1 ? 1 : 2; stop <= steps; stop += 2) {
        const QString& step = run->steps[stop - 1];
        const QString where =
            QStringLiteral("ended after step %1 of %2 (%3)").arg(stop).arg(steps).arg(step);
        const QString game = games_.filePath(QStringLiteral("held-cut-%1").arg(stop));
        QVERIFY(copyGame(cutAfterStep(run->cuts, stop), game));
        // The swap is whole once its last move is made; the load after it has made its last steps
        // once its journal says so.
        const QStringList swapStep = step.split(u' ');
        const bool swapWhole = !step.startsWith(u"swap ") ||
                               swapStep.value(1).toInt() + 1 >= swapStep.value(3).toInt();
        const bool loadOwed =
            swapWhole && (step.startsWith(u"swap ") || step == u"New turn loaded OK");

        resetProgram();
        platform::MessageBoxHook().clear();
        // Yes to the question, whichever box comes before it.
        platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
        platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
        QVERIFY(QDir::setCurrent(game));
        QVERIFY(MainMenu::instance().StartUp());
        const QList<platform::ShownMessage> boxes = shown();
        const auto box = [&](const QString& title) {
            const auto found = std::find_if(boxes.begin(), boxes.end(),
                                            [&](const auto& b) { return b.title == title; });
            return found == boxes.end() ? QString() : found->text;
        };
        const QString question = box(QStringLiteral("Unsaved orders"));
        QVERIFY2(!question.isEmpty(), qPrintable(where + u'\n' + titlesOf(boxes).join(u", ")));
        QVERIFY2(question.contains(dropped) == (swapWhole && !swapped),
                 qPrintable(where + u'\n' + question));
        const QString finished = box(QStringLiteral("New turn loaded"));
        QVERIFY2(!finished.isEmpty() == loadOwed,
                 qPrintable(where + u'\n' + titlesOf(boxes).join(u", ")));
        if (loadOwed) {
            QVERIFY2(finished.contains("The archives were of the turn already loaded, sent again."),
                     qPrintable(where + u'\n' + finished));
            QVERIFY2(finished.contains(dropped) == !swapped, qPrintable(where + u'\n' + finished));
        }
        QVERIFY(!swapWhole || box(QStringLiteral("New turn not loaded")).isEmpty());

        QVERIFY(WriteOrderforms());
        const QList<QByteArray> form = formLines(game);
        QCOMPARE(valueOfForm(form, "Betting:"), kMovedBet);
        QMap<QString, QStringList> expected = run->elevens;
        if (swapWhole && !swapped) {
            expected.remove(QStringLiteral("Premier Division"));
        }
        QVERIFY2(elevensOfForm(form) == expected, qPrintable(where));
        QVERIFY(!QFile::exists(game + u'/' + HeldOrders::kFileName));
        QVERIFY(removeGame(game));
    }
}

namespace {

// Where a run was cut: the game folder as a crash after a step left it, and whether a box had
// named the orders not kept by then.
struct NamedCut {
    QString game;
    QString step;
    bool named = false;
};

}  // namespace

// Load Turn of the week loaded, sent again without Ash Vale's league match, made through its
// window, and the start that finishes it where Load Turn was cut once its swap was whole: ended by
// a crash after any step of either, the orders given for the match dropped, which are not kept,
// were named by a box before the end, or the next start names them.
void TestNewTurnCutShort::ordersNotKeptAreNamedWhereverTheRunIsCut() {
    const QString cuts = games_.filePath(QStringLiteral("named"));
    const QString game = cuts + QStringLiteral("/whole");
    QVERIFY(QDir().mkpath(game));
    QVERIFY(placeDemoGame(game));
    const QString resent = game + QStringLiteral("/Archives/sent-again.zip");
    QVERIFY(writeSquadArchiveOfTurn(game, resent, kResentTurn.toLatin1(), kLeagueMatch));
    // The second week loaded, Ash Vale's orders given for both its matches and saved.
    QCOMPARE(startIn(game).size(), 0);
    PrefsRec& prefs = Prefs();
    prefs.SquadZip = game + u'/' + demo::demoSquadZipPath();
    prefs.WeeklyZip = game + u'/' + demo::demoWeeklyZipPath();
    QVERIFY(SavePreferences());
    QVERIFY(UnpackNewWeek(WeekImportRequestOfPreferences()).ok);
    QCOMPARE(LoadAllTurnData(WeekLoad::AfterLoadTurn), LoadOutcome::Loaded);
    QCOMPARE(state().ManagedClubs[0].FixtureCount, 2);
    giveEveryOrder(state().ManagedClubs[0]);
    QVERIFY(WriteOrderforms());
    Prefs().SquadZip = resent;
    QVERIFY(SavePreferences());

    const QString notKept =
        QStringLiteral("- \"Ash Vale\": \"%1\"").arg(QString::fromLatin1(kLeagueMatch));
    const auto namedIn = [&](const QList<platform::ShownMessage>& boxes) {
        return std::any_of(boxes.begin(), boxes.end(), [&](const platform::ShownMessage& box) {
            return box.text.contains(notKept);
        });
    };
    QList<NamedCut> cut;
    bool copied = true;
    const auto cutHere = [&](const QString& folder, const QString& step, bool named) {
        const QString at = cutAfterStep(cuts, int(cut.size()) + 1);
        copied = copied && copyGame(folder, at);
        cut.append({at, step, named});
    };
    const auto unhook = qScopeGuard([] {
        WeekSwapMoveHook() = nullptr;
        platform::StepDoneHook() = nullptr;
    });

    // Load Turn through its window, in the client as the manager starts it.
    QCOMPARE(startIn(game).size(), 0);
    WeekSwapMoveHook() = [&](int done, int last) {
        // Run aside from the windows' thread, before any box of the run.
        if (done == last) {
            cutHere(game, QStringLiteral("swap whole"), false);
        }
    };
    platform::StepDoneHook() = [&](const QString& step) { cutHere(game, step, namedIn(shown())); };
    clickButton(MainMenu::instance(), "BtnLoadTurn");
    clickButton(LoadTurn::instance(), "OKButton");
    WeekSwapMoveHook() = nullptr;
    QVERIFY(copied);
    QCOMPARE(state().TurnId, kResentTurn);
    QVERIFY2(namedIn(shown()), qPrintable(titlesOf(shown()).join(u", ")));
    QVERIFY(cut.size() > 2 && cut.first().step == u"swap whole");
    QCOMPARE(cut.last().step, QString("journal removed"));

    // The start after the end that came once the swap was whole finishes the load.
    const QString finishing = cuts + QStringLiteral("/finishing");
    QVERIFY(copyGame(cut.first().game, finishing));
    platform::StepDoneHook() = [&](const QString& step) {
        cutHere(finishing, step, namedIn(shown()));
    };
    const QList<platform::ShownMessage> finished = startIn(finishing);
    platform::StepDoneHook() = nullptr;
    QVERIFY(copied);
    QVERIFY2(namedIn(finished), qPrintable(titlesOf(finished).join(u", ")));
    QCOMPARE(cut.last().step, QString("journal removed"));

    for (qsizetype i = 0; i < cut.size(); ++i) {
        const QString where = QStringLiteral("cut after step %1 of %2 (%3)")
                                  .arg(i + 1)
                                  .arg(cut.size())
                                  .arg(cut[i].step);
        if (cut[i].named) {
            continue;  // a box had named them before the end came
        }
        const QString next = games_.filePath(QStringLiteral("named-next-%1").arg(i + 1));
        QVERIFY(copyGame(cut[i].game, next));
        const QList<platform::ShownMessage> boxes = startIn(next);
        QVERIFY2(namedIn(boxes), qPrintable(where + u'\n' + titlesOf(boxes).join(u", ")));
        QVERIFY(removeGame(next));
    }
}

// A journal that cannot be removed once the turn is whole: the manager hears of it, and the
// next start, finding the turn recorded as seen, only tries again to remove it.
void TestNewTurnCutShort::journalThatCannotGoIsTold() {
    const QString game = games_.filePath(QStringLiteral("pinned"));
    placeLastWeek(game, 0);
    QVERIFY(QDir::setCurrent(game));
    ReadPreferencesFile(Prefs());
    QVERIFY(UnpackNewWeek(WeekImportRequestOfPreferences()).ok);
    const QString journal = game + u'/' + WeekSwapJournal::kFileName;
    {
        PinnedFile pinned(journal);
        QVERIFY(pinned.active());
        platform::MessageBoxHook().clear();
        QCOMPARE(LoadAllTurnData(WeekLoad::AfterLoadTurn), LoadOutcome::Loaded);
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].title, QString("Journal not removed"));
        QVERIFY2(shown()[0].text.startsWith(QStringLiteral("The new turn is loaded, but its "
                                                           "journal %1 could not be removed: ")
                                                .arg(journal)),
                 qPrintable(shown()[0].text));
        QVERIFY2(shown()[0].text.contains("clears none of this week's orders"),
                 qPrintable(shown()[0].text));
        QCOMPARE(state().TurnId, demo::demoSecondTurnId());

        // The new week's orders given and saved, then a start with the journal still there.
        giveEveryOrder(state().ManagedClubs[0]);
        QVERIFY(WriteOrderforms());
        const QByteArray orders = readTestFile(game + "/Orderform/ASHV.txt");
        const QList<platform::ShownMessage> boxes = startIn(game);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QString("Journal not removed"));
        QCOMPARE(readTestFile(game + "/Orderform/ASHV.txt"), orders);
        QVERIFY(!state().ManagedClubs[0].ScoutPlayer[0].isEmpty());
    }
    const QByteArray orders = readTestFile(game + "/Orderform/ASHV.txt");
    QCOMPARE(startIn(game).size(), 0);
    QVERIFY(!QFile::exists(journal));
    QCOMPARE(readTestFile(game + "/Orderform/ASHV.txt"), orders);
}

void TestNewTurnCutShort::journalFoundAgainClearsNothing_data() {
    QTest::addColumn<QString>("shape");
    QTest::newRow("put back as it was") << "whole";
    QTest::newRow("put back, its mark edited to not whole") << "not whole";
    QTest::newRow("put into a folder still at last week") << "last week";
}

// The journal of a new turn whose last steps were all made, found again at a start (put back
// from a copy of the folder made while "New turn loaded OK" was open, or brought into a folder
// of the week before): the week's orders the manager has given since are all kept.
void TestNewTurnCutShort::journalFoundAgainClearsNothing() {
    QFETCH(QString, shape);
    const QString name = QString(shape).replace(u' ', u'-');
    const QString game = games_.filePath(QStringLiteral("again-") + name);
    const LoadTurnRun* run = loadTurnRun(0, false);
    if (!run) {
        return;
    }
    QVERIFY(copyGame(cutAfterStep(run->cuts, 1), game));  // ended at "New turn loaded OK"
    QVERIFY(QDir::setCurrent(game));
    QByteArray journal = readTestFile(game + u'/' + WeekSwapJournal::kFileName);
    QVERIFY(journal.contains("\"whole\": true"));
    QVERIFY(journal.contains(demo::demoSecondTurnId().toUtf8()));
    if (shape == u"not whole") {
        journal.replace("\"whole\": true", "\"whole\": false");
    }

    QString target = game;
    if (shape == u"last week") {
        target = games_.filePath(QStringLiteral("week-1-") + name);
        placeLastWeek(target, 0);
        QCOMPARE(startIn(target).size(), 0);
        QCOMPARE(state().TurnId, demo::demoTurnId());
    } else {
        QStringList titles;
        for (const platform::ShownMessage& box : startIn(game)) {
            titles << box.title;
        }
        QCOMPARE(titles, QStringList{"New turn loaded"});
        QCOMPARE(state().TurnId, demo::demoSecondTurnId());
        giveEveryOrder(state().ManagedClubs[0]);
        QVERIFY(WriteOrderforms());
    }
    const QMap<QString, QByteArray> before = folderSnapshot(target);
    QVERIFY(writeTestFile(target + u'/' + WeekSwapJournal::kFileName, journal));

    const QList<platform::ShownMessage> boxes = startIn(target);
    QMap<QString, QByteArray> after = folderSnapshot(target);
    ClubRec& ash = state().ManagedClubs[0];
    QVERIFY(!ash.ScoutPlayer[0].isEmpty() && ash.action(1).Kind != ActionFree);
    if (shape == u"last week") {
        QCOMPARE(state().TurnId, demo::demoTurnId());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QString("New turn not repaired"));
        QVERIFY2(boxes[0].text.contains(QStringLiteral("it is the journal of the turn \"%1\"")
                                            .arg(demo::demoSecondTurnId().trimmed())),
                 qPrintable(boxes[0].text));
        QCOMPARE(after.take(WeekSwapJournal::kFileName), journal);
    } else {
        QCOMPARE(state().TurnId, demo::demoSecondTurnId());
        QCOMPARE(boxes.size(), 0);
    }
    QCOMPARE(after.keys(), before.keys());
    for (auto it = before.begin(); it != before.end(); ++it) {
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    }
}

void TestNewTurnCutShort::editedJournalTurn_data() {
    QTest::addColumn<QJsonValue>("turn");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("named");  // the refusal names the turn: short plain text
    const QString sheetsTurn = demo::demoSecondTurnId();
    QTest::newRow("of another turn") << QJsonValue("19/06/2026 Turn 99 XYZ") << true << true;
    QTest::newRow("that is not a text") << QJsonValue(24) << true << false;
    QTest::newRow("of a million characters") << QJsonValue(QString(1000000, u'7')) << true << false;
    QTest::newRow("in lines that read as the program's own")
        << QJsonValue(sheetsTurn + "\r\n\r\nEvery file is in its place.") << true << false;
    QTest::newRow("turned around by a right-to-left override")
        << QJsonValue(QChar(0x202E) + sheetsTurn) << true << false;
    // Compared as the box would show it: the same turn.
    QTest::newRow("the squad sheets' turn with a blank after it")
        << QJsonValue(sheetsTurn + u' ') << false << false;
}

// Load Turn ended at "New turn loaded OK", the journal's turn then edited (restored from another
// folder, written by a tool): the start puts right only the journal of the squad sheets' turn.
// Another it refuses, taking nothing of the week in, and says so without showing a word of its
// turn; Load Turn, as the box says, then takes the week in whole, once.
void TestNewTurnCutShort::editedJournalTurn() {
    QFETCH(QJsonValue, turn);
    QFETCH(bool, refused);
    QFETCH(bool, named);
    const LoadTurnRun* uncut = loadTurnRun(0, false);
    if (!uncut) {
        return;
    }
    const QStringList stored = uncut->loaded.stats;
    QVERIFY(!stored.isEmpty());
    const QString game = games_.filePath(QStringLiteral("turn-") + QTest::currentDataTag());
    // Ended at "New turn loaded OK".
    QVERIFY(copyGame(cutAfterStep(uncut->cuts, 1), game));
    QVERIFY(QDir::setCurrent(game));
    const QString journal = game + u'/' + WeekSwapJournal::kFileName;
    QJsonObject object = QJsonDocument::fromJson(readTestFile(journal)).object();
    QCOMPARE(object.value("turn").toString(), demo::demoSecondTurnId());
    object.insert(QStringLiteral("turn"), turn);
    QVERIFY(QFile::remove(journal));
    QVERIFY(writeTestFile(journal, QJsonDocument(object).toJson()));
    const GameState before = gameState();

    const QList<platform::ShownMessage> boxes = startIn(game);
    if (!refused) {
        QCOMPARE(titlesOf(boxes), QStringList{"New turn loaded"});
        QCOMPARE(state().TurnId, demo::demoSecondTurnId());
        QVERIFY(lastWeeksOrdersCleared(state().ManagedClubs[0]));
        QVERIFY(!QFile::exists(journal));
        QCOMPARE(gameState().stats, stored);
        return;
    }
    QCOMPARE(titlesOf(boxes), QStringList{"New turn not repaired"});
    const QString text = boxes[0].text;
    QVERIFY2(text.contains("nothing of the new turn has been taken in"), qPrintable(text));
    QVERIFY2(text.contains("\"Load Turn\""), qPrintable(text));
    // The only way it gives: one that clears last week's orders, as below.
    QVERIFY2(!text.contains("delete the journal"), qPrintable(text));
    if (turn.isString()) {
        QCOMPARE(text.contains(turn.toString().trimmed()), named);
    }
    // No history added, no statistics stored, no order cleared, no turn recorded as seen.
    const GameState after = gameState();
    QVERIFY2(after == before, qPrintable(differences(after, before)));
    QVERIFY(!lastWeeksOrdersCleared(state().ManagedClubs[0]));

    // The manager loads the week's archives again.
    platform::MessageBoxHook().clear();
    ReadPreferencesFile(Prefs());
    QVERIFY(UnpackNewWeek(WeekImportRequestOfPreferences()).ok);
    QCOMPARE(LoadAllTurnData(WeekLoad::AfterLoadTurn), LoadOutcome::Loaded);
    QCOMPARE(shownTitles(), QStringList{});
    QCOMPARE(state().TurnId, demo::demoSecondTurnId());
    QVERIFY(lastWeeksOrdersCleared(state().ManagedClubs[0]));
    QVERIFY(!QFile::exists(journal));
    QCOMPARE(gameState().stats, stored);
}

void TestNewTurnCutShort::loadTurnAgainTakesTheWeekInWhole(const QString& game,
                                                           const QStringList& leftBehind) {
    const LoadTurnRun* uncut = loadTurnRun(0, false);
    if (!uncut) {
        return;
    }
    const QStringList stored = uncut->loaded.stats;
    QVERIFY(!stored.isEmpty());
    startIn(game);  // as the box before advised, from a client that has started
    platform::MessageBoxHook().clear();
    QVERIFY(QDir::setCurrent(game));
    ReadPreferencesFile(Prefs());
    const WeekImportOutcome outcome = UnpackNewWeek(WeekImportRequestOfPreferences());
    QVERIFY2(outcome.ok, qPrintable(outcome.text));
    QCOMPARE(LoadAllTurnData(WeekLoad::AfterLoadTurn), LoadOutcome::Loaded);
    QCOMPARE(shownTitles(), QStringList{});
    QCOMPARE(state().TurnId, demo::demoSecondTurnId());
    QVERIFY(lastWeeksOrdersCleared(state().ManagedClubs[0]));
    QCOMPARE(gameState().stats, stored);
    QCOMPARE(historyFiles(game), uncut->history);
    QCOMPARE(hiddenSwapFolders(game), leftBehind);
    QVERIFY(!QFile::exists(game + u'/' + WeekSwapJournal::kFileName));
}

void TestNewTurnCutShort::swapCutThenTouchedByHand_data() {
    // What the manager put where the fourth new file the swap moved in stood, or "no journal"
    // when he deleted the journal instead.
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("sheetsBackedUp");  // else put aside to be deleted, as Weekly's are
    QTest::newRow("a folder of his own where a new file was moved in") << "folder" << false;
    QTest::newRow("a link where a new file was moved in") << "link" << true;
    QTest::newRow("a pipe where a new file was moved in") << "pipe" << false;
    // In the unpacked folder, where the new file goes back: the move was made all the same.
    QTest::newRow("a folder of his own where a new file came from") << "way back" << false;
    // A file of his own put into a hidden folder of the swap: the swap made neither.
    QTest::newRow("a file of his own in an unpacked folder") << "unpacked file" << false;
    QTest::newRow("a file of his own in last week's hidden folder") << "aside file" << true;
    QTest::newRow("the journal deleted") << "no journal" << false;
    QTest::newRow("the journal deleted, last week's sheets backed up") << "no journal" << true;
}

// Load Turn cut by a crash once last week's files were all aside and four new files in, then the
// game folder touched by hand before the start. A take-back moves only the swap's own files:
// whatever else stands in a moved file's place stays there, with all it holds, and is named; once
// it is out of the way the next start puts the rest back. Without the journal nothing is moved
// and nothing of the half-swapped week is taken in. Either way, Load Turn then takes the week in
// whole, as one that nothing cut short does.
void TestNewTurnCutShort::swapCutThenTouchedByHand() {
    QFETCH(QString, shape);
    QFETCH(bool, sheetsBackedUp);
    const QString game = gameOfThisRow(QStringLiteral("touched-"));
    placeLastWeek(game, 0);
    QVERIFY(QDir::setCurrent(game));
    ReadPreferencesFile(Prefs());
    Prefs().SqBackup = sheetsBackedUp ? 0 : 1;
    QVERIFY(SavePreferences());
    const QString turnSeen = Prefs().LastTurnId;
    constexpr int kNewFilesIn = 4;
    QVERIFY(swapCutWithNewFilesIn(kNewFilesIn));

    // The fourth new file in, and more still to come.
    const QString journal = game + u'/' + WeekSwapJournal::kFileName;
    const std::optional<WeekSwapRecord> record = ReadWeekSwapJournal(journal, game);
    QVERIFY(record);
    const auto movedIn = [&](const std::pair<QString, QString>& move) {
        return record->staging.contains(QFileInfo(move.first).path());
    };
    const qsizetype renames = std::count_if(record->moves.begin(), record->moves.end(),
                                            [&](const auto& move) { return !movedIn(move); }) +
                              kNewFilesIn;
    QVERIFY(record->moves.size() > renames);
    QVERIFY(movedIn(record->moves[renames - 1]));
    const QString lastIn = record->moves[renames - 1].second;
    const QString shownLastIn = QStringLiteral("\"%1\"").arg(QDir(game).relativeFilePath(lastIn));
    // Where the manager's folder, link or pipe stands: in the new file's place, or in its way back.
    const QString wayBack = record->moves[renames - 1].first;
    const QString obstacle = shape == u"way back" ? wayBack : lastIn;
    const bool folderOfHis = shape == u"folder" || shape == u"way back";

    QTemporaryDir outside;
    QVERIFY(writeTestFile(outside.filePath("kept.txt"), "the manager's"));
    // Where the manager's own file goes, for the shapes that put one into a hidden folder.
    const QString ownFile = shape == u"unpacked file" ? record->staging[0] + "/MINE.TXT"
                            : shape == u"aside file"  ? record->dropped.last() + "/MINE.TXT"
                                                      : QString();
    const bool ownFileIn = !ownFile.isEmpty();
    if (shape == u"no journal") {
        QVERIFY(QFile::remove(journal));
    } else if (ownFileIn) {
        QVERIFY(writeTestFile(ownFile, "mine"));
    } else if (shape == u"way back") {
        QVERIFY(writeTestFile(wayBack + "/MINE.TXT", "mine"));
    } else {
        QVERIFY(QFile::remove(lastIn));
        if (shape == u"folder") {
            QVERIFY(writeTestFile(lastIn + "/MINE.TXT", "mine"));
        } else if (shape == u"link") {
            QVERIFY(QFile::link(outside.filePath("kept.txt"), lastIn));
        } else {
            QCOMPARE(::mkfifo(QFile::encodeName(lastIn).constData(), 0600), 0);
        }
    }
    const GameState before = gameState();

    // The repair's box first; the boxes after it tell of what the load could not read in folders
    // that hold only part of a week.
    const QList<platform::ShownMessage> boxes = startIn(game);
    QVERIFY(!boxes.isEmpty());
    const QString text = boxes[0].text;
    // Nothing of the week taken in: no history added, no statistics stored, no turn recorded.
    const GameState after = gameState();
    QCOMPARE(after.stats, before.stats);
    for (const QString& name : historyFiles(game).keys()) {
        QCOMPARE(after.files.value(name), before.files.value(name));
    }
    PrefsRec stored;
    ReadPreferencesFile(stored);
    QCOMPARE(stored.LastTurnId, turnSeen);
    QCOMPARE(readTestFile(outside.filePath("kept.txt")), QByteArray("the manager's"));
    {
        // The box as the manager sees it.
        const QString tag = QString(QTest::currentDataTag()).replace(u' ', u'_').remove(u',');
        RealMessageBoxes real({[&](QMessageBox& box) {
            box.grab().save(testOutputFolder() + "/swap_cut_" + tag + ".png");
            RealMessageBoxes::pressKey(box, Qt::Key_Return);
        }});
        platform::messageBox(text, platform::Buttons::Ok, boxes[0].icon, boxes[0].title);
        QCOMPARE(real.titles(), QStringList{boxes[0].title});
    }
    if (ownFileIn) {
        // Last week back whole, and the manager's file where he put it, named.
        const QString shownOwn = QStringLiteral("\"%1\"").arg(QDir(game).relativeFilePath(ownFile));
        QCOMPARE(boxes[0].title, QString("New turn not loaded"));
        QVERIFY2(text.contains("Last week's files have been put back where they were"),
                 qPrintable(text));
        QVERIFY2(text.contains("Load Turn did not put there stays where it is:\r\n" + shownOwn),
                 qPrintable(text));
        QCOMPARE(readTestFile(ownFile), QByteArray("mine"));
        QCOMPARE(state().TurnId, demo::demoTurnId());
        QVERIFY(!QFile::exists(journal));
        const QString folder = QDir(game).relativeFilePath(QFileInfo(ownFile).path());
        QCOMPARE(hiddenSwapFolders(game), QStringList{folder});
        // Each start after names the folder, holds nothing back and removes nothing.
        const QString named = leftBehindNamed(startIn(game), folder, "MINE.TXT");
        QVERIFY2(named.isEmpty(), qPrintable(named));
        QCOMPARE(readTestFile(ownFile), QByteArray("mine"));
        loadTurnAgainTakesTheWeekInWhole(game, {folder});
        QCOMPARE(readTestFile(ownFile), QByteArray("mine"));
        return;
    }
    if (shape == u"no journal") {
        QCOMPARE(boxes[0].title, QString("New turn not repaired"));
        QCOMPARE(after, before);  // nothing moved, nothing deleted
        QVERIFY2(text.contains("\"Weekly/.last-week-"), qPrintable(text));
        QCOMPARE(text.contains("\"Squadsheets/.last-week-"), !sheetsBackedUp);
        QVERIFY2(text.contains("21 entries, \"CL G1.txt\", \"CLUBSQUA.TXT\""), qPrintable(text));
        QVERIFY2(text.contains("\"Load Turn\""), qPrintable(text));
        QVERIFY2(text.contains("nothing of the turn they hold has been taken in"),
                 qPrintable(text));
        QVERIFY2(!text.contains("delete the journal"), qPrintable(text));
        QVERIFY(text.size() < 3000);
        // No journal says what in them is the swap's: Load Turn removes nothing from them, and
        // marks them as left behind.
        const QStringList orphans = hiddenSwapFolders(game);
        QVERIFY(orphans.size() >= 2);
        QMap<QString, QMap<QString, QByteArray>> held;
        for (const QString& folder : orphans) {
            held[folder] = folderSnapshot(game + u'/' + folder);
        }
        loadTurnAgainTakesTheWeekInWhole(game, orphans);
        for (const QString& folder : orphans) {
            QMap<QString, QByteArray> now = folderSnapshot(game + u'/' + folder);
            QCOMPARE(now.remove(WeekSwapJournal::kLeftBehindMark), 1);
            QCOMPARE(now, held[folder]);
        }
        QCOMPARE(titlesOf(startIn(game)), QStringList{"Hidden folders left by Load Turn"});
        return;
    } else {
        QCOMPARE(boxes[0].title, QString("New turn not loaded"));
        const QString why = shape == u"pipe" ? QString("something other than a file")
                            : shape == u"way back"
                                ? QStringLiteral("its way back \"%1\" is taken by a folder")
                                      .arg(QDir(game).relativeFilePath(wayBack))
                                : "a " + shape + " stands there";
        QVERIFY2(text.contains(shownLastIn + ": " + why), qPrintable(text));
        QVERIFY(QFile::exists(journal));
        if (shape == u"way back") {
            // The new file stays where the swap put it.
            QVERIFY(QFileInfo(lastIn).isFile());
        }
        if (folderOfHis) {
            QCOMPARE(readTestFile(obstacle + "/MINE.TXT"), QByteArray("mine"));
        } else if (shape == u"link") {
            QCOMPARE(QFileInfo(lastIn).symLinkTarget(), outside.filePath("kept.txt"));
        }
        // The next start tries again, and stops at the same place.
        QCOMPARE(titlesOf(startIn(game)).value(0), QString("New turn not loaded"));
        QVERIFY(QFileInfo(obstacle).exists() || QFileInfo(obstacle).isSymLink());
        // Out of the way, and the rest goes back: last week whole, no hidden folder left.
        QVERIFY(folderOfHis ? QDir().rename(obstacle, outside.filePath("MINE"))
                            : QFile::remove(obstacle));
        const QList<platform::ShownMessage> last = startIn(game);
        QCOMPARE(titlesOf(last), QStringList{"New turn not loaded"});
        // It says what this start did, after the one before put most of last week back.
        QVERIFY2(last[0].text.contains("start before this one put back"), qPrintable(last[0].text));
        QVERIFY2(!last[0].text.contains("No file had been moved yet"), qPrintable(last[0].text));
        QCOMPARE(state().TurnId, demo::demoTurnId());
        QVERIFY(!QFile::exists(journal));
        QCOMPARE(hiddenSwapFolders(game), QStringList{});
        QCOMPARE(startIn(game).size(), 0);
    }
    loadTurnAgainTakesTheWeekInWhole(game);
}

void TestNewTurnCutShort::folderLeftBehindHoldsNothingBack_data() {
    QTest::addColumn<QString>("folder");  // a hidden folder of a swap, with no journal
    // What the manager put in it: "folder", "link", or "mark folder", a folder that bears the
    // mark's name but is no mark.
    QTest::addColumn<QString>("kind");
    QTest::newRow("last week's hidden folder, a folder in it") << "Squadsheets/.last-week-ZZZZZZ"
                                                               << "folder";
    QTest::newRow("an unpacked folder, a link in it") << "Weekly/.new-week-Zz9Zz9"
                                                      << "link";
    QTest::newRow("an unpacked folder, a folder of the mark's name in it")
        << "Weekly/.new-week-Mk9Mk9"
        << "mark folder";
}

// A hidden folder of a swap that holds only what no swap makes (a folder, a link of the
// manager's), with no journal: it is named at every start, holds nothing of the week back, and
// Load Turn leaves it and what it holds as they are. Orders held aside are offered as usual.
void TestNewTurnCutShort::folderLeftBehindHoldsNothingBack() {
    QFETCH(QString, folder);
    QFETCH(QString, kind);
    const QString game =
        games_.filePath(QStringLiteral("left-") + QString(kind).replace(u' ', u'-'));
    placeLastWeek(game, 0);
    QVERIFY(QDir::setCurrent(game));
    QTemporaryDir outside;
    QVERIFY(writeTestFile(outside.filePath("kept.txt"), "the manager's"));
    const QString entry = kind == u"mark folder"
                              ? QString::fromLatin1(WeekSwapJournal::kLeftBehindMark)
                              : QStringLiteral("sub");
    const QString own = game + u'/' + folder + u'/' + entry;
    QVERIFY(QDir().mkpath(game + u'/' + folder));
    QVERIFY(kind == u"folder"        ? writeTestFile(own + "/MINE.TXT", "mine")
            : kind == u"mark folder" ? QDir().mkpath(own)
                                     : QFile::link(outside.filePath("kept.txt"), own));
    const auto ownKept = [&] {
        return kind == u"folder" ? readTestFile(own + "/MINE.TXT") == "mine"
               : kind == u"mark folder"
                   ? QFileInfo(own).isDir() && QDir(own).isEmpty()
                   : QFileInfo(own).symLinkTarget() == outside.filePath("kept.txt");
    };

    const QList<platform::ShownMessage> boxes = startIn(game);
    const QString named = leftBehindNamed(boxes, folder, entry);
    QVERIFY2(named.isEmpty(), qPrintable(named));
    QVERIFY2(boxes[0].text.contains("Load Turn leaves these folders and what they hold as they "
                                    "are"),
             qPrintable(boxes[0].text));
    QVERIFY(ownKept());
    {
        // The box as the manager sees it.
        RealMessageBoxes real({[&](QMessageBox& box) {
            box.grab().save(testOutputFolder() + "/left_behind_" +
                            QString(kind).replace(u' ', u'_') + ".png");
            RealMessageBoxes::pressKey(box, Qt::Key_Return);
        }});
        platform::messageBox(boxes[0].text, platform::Buttons::Ok, boxes[0].icon, boxes[0].title);
        QCOMPARE(real.titles(), QStringList{boxes[0].title});
    }

    loadTurnAgainTakesTheWeekInWhole(game, {folder});
    QVERIFY(ownKept());
    // The new turn's bet changed, and the program ended from outside before it was saved.
    ClubRec& ash = state().ManagedClubs[0];
    ash.BettingOrder = QStringLiteral("Bet this week");
    state().OrdersChanged = true;
    QVERIFY(HoldOrdersAside());

    resetProgram();
    platform::MessageBoxHook().clear();
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Ok);
    platform::MessageBoxHook().setNextAnswer(platform::Answer::Yes);
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(shownTitles(), (QStringList{"Hidden folders left by Load Turn", "Unsaved orders"}));
    QCOMPARE(state().ManagedClubs[0].BettingOrder, QString("Bet this week"));
    QVERIFY(ownKept());
}

void TestNewTurnCutShort::fileNoJournalNamesStays_data() {
    QTest::addColumn<QString>("folder");   // a hidden folder of a swap, with no journal and no mark
    QTest::addColumn<QString>("madeFor");  // what the box says the folder was made for
    // A folder a clean-up marked, whose mark the manager deleted as he emptied it, or a swap's
    // whose journal is gone: no start can tell the manager's file from last week's.
    QTest::newRow("last week's hidden folder") << "Squadsheets/.last-week-ZZZZZZ"
                                               << "where last week's files were put aside";
    QTest::newRow("an unpacked folder") << "Weekly/.new-week-Zz9Zz9"
                                        << "where the new turn's files were unpacked";
}

// A plain file in a hidden folder of a swap that no journal names: the start names it without
// calling it a week's file, and Load Turn, taking the week in whole, leaves it where it is, marks
// its folder, and the start after names it.
void TestNewTurnCutShort::fileNoJournalNamesStays() {
    QFETCH(QString, folder);
    QFETCH(QString, madeFor);
    const QString game = gameOfThisRow(QStringLiteral("no-journal-"));
    placeLastWeek(game, 0);
    const QString own = game + u'/' + folder + QStringLiteral("/MINE.TXT");
    QVERIFY(writeTestFile(own, "mine"));

    const QList<platform::ShownMessage> boxes = startIn(game);
    QCOMPARE(titlesOf(boxes).value(0), QString("New turn not repaired"));
    const QString text = boxes[0].text;
    QVERIFY2(text.contains("\"" + folder + "\", " + madeFor + ": 1 entry, \"MINE.TXT\""),
             qPrintable(text));
    QVERIFY2(text.contains("the next \"Load Turn\" leaves these hidden folders where they are, "
                           "with all they hold"),
             qPrintable(text));
    QCOMPARE(readTestFile(own), QByteArray("mine"));

    loadTurnAgainTakesTheWeekInWhole(game, {folder});
    QCOMPARE(readTestFile(own), QByteArray("mine"));
    QVERIFY(QFileInfo(game + u'/' + folder + u'/' + WeekSwapJournal::kLeftBehindMark).isFile());
    const QString named = leftBehindNamed(startIn(game), folder, "MINE.TXT");
    QVERIFY2(named.isEmpty(), qPrintable(named));
    QCOMPARE(readTestFile(own), QByteArray("mine"));
}

namespace {

// The files a swap changes (Squadsheets, Weekly, Orderform), hidden ones and folders included,
// by their paths in the game folder.
QMap<QString, QByteArray> swapFolderFiles(const QString& game) {
    QMap<QString, QByteArray> files;
    for (const char* folder : {"Squadsheets", "Weekly", "Orderform"}) {
        for (auto [name, bytes] : folderSnapshot(game + u'/' + folder).asKeyValueRange()) {
            files[QString::fromLatin1(folder) + u'/' + name] = bytes;
        }
    }
    return files;
}

// The take-back of the cut swap in the game folder `game`, as a start makes it first, in a process
// of its own. After each step of it (a move back, a write of the journal, a removal of the
// clean-up, the journal's removal) whose number leaves `share` over by `shares`, the game folder
// is copied as it stands to cutAfterStep(`cuts`, step): what a crash right after that step leaves,
// since each step is on disk once it is done. The number of steps, or a negative number when a
// copy could not be made.
int takeBackCopiedAfterSteps(const QString& game, const QString& cuts, int share, int shares) {
    if (!QDir::setCurrent(game)) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ClientModel::instance().setPrompter(nullptr);
        int steps = 0;
        TakeBackStepHook() = [&] {
            if (++steps % shares == share && !copyGame(game, cutAfterStep(cuts, steps))) {
                ::_exit(kCopyFailed);
            }
        };
        RepairCutWeekSwap();
        ::_exit(std::min(steps, kStopped));
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) >= kStopped) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// Last week's files the swap of the journal in `game` put aside: where they were and where they
// went, relative to the game folder.
QList<std::pair<QString, QString>> lastWeekMoves(const QString& game) {
    QList<std::pair<QString, QString>> moves;
    const auto record = ReadWeekSwapJournal(game + u'/' + WeekSwapJournal::kFileName, game);
    if (record) {
        const QDir base(game);
        for (const auto& [from, to] : record->moves) {
            if (!record->staging.contains(QFileInfo(from).path())) {
                moves.append({base.relativeFilePath(from), base.relativeFilePath(to)});
            }
        }
    }
    return moves;
}

// How many of `moves` stand aside in `game`, whatever stands in their places.
int asideIn(const QString& game, const QList<std::pair<QString, QString>>& moves) {
    return int(std::count_if(moves.begin(), moves.end(), [&](const auto& move) {
        return QFileInfo::exists(game + u'/' + move.second);
    }));
}

}  // namespace

const QString& TestNewTurnCutShort::cutSwapTemplate() {
    if (cutSwapTemplate_.isEmpty()) {
        const QString game = games_.filePath(QStringLiteral("cut-swap"));
        placeLastWeek(game, 0);
        if (!QDir::setCurrent(game)) {
            return cutSwapTemplate_;
        }
        ReadPreferencesFile(Prefs());
        Prefs().SqBackup = 1;
        cutSwapLastWeek_ = swapFolderFiles(game);
        if (SavePreferences() && swapCutWithNewFilesIn(4)) {
            cutSwapTemplate_ = game;
        }
    }
    return cutSwapTemplate_;
}

void TestNewTurnCutShort::takeBackCutAtEveryStep_data() {
    // Something of the manager's where the fourth new file stood, which stops every take-back
    // short until he moves it away.
    QTest::addColumn<bool>("obstacle");
    // The steps cut after: those of this remainder by kShare, each share a row of its own so that
    // the program's parts deal them out.
    QTest::addColumn<int>("share");
    for (int share = 0; share < 4; ++share) {
        QTest::addRow("steps %d mod 4", share) << false << share;
        QTest::addRow("an obstacle, steps %d mod 4", share) << true << share;
    }
}

// A start's take-back of a swap cut short, itself cut by a crash after any of its steps: the
// moves back, the journal's writes, the clean-up's removals and the journal's removal. The next
// start (once the obstacle, if any, is moved away) ends it: last week's files in their places as
// they were before the swap, no hidden folder and no journal left, nothing refused, and the box
// says truly how many files each start put back.
void TestNewTurnCutShort::takeBackCutAtEveryStep() {
    QFETCH(bool, obstacle);
    QFETCH(int, share);
    constexpr int kShares = 4;
    const QString& cut = cutSwapTemplate();
    QVERIFY(!cut.isEmpty());
    const QList<std::pair<QString, QString>> moves = lastWeekMoves(cut);
    const int total = int(moves.size());
    QVERIFY(total > 20);
    QCOMPARE(asideIn(cut, moves), total);
    const auto record = ReadWeekSwapJournal(cut + u'/' + WeekSwapJournal::kFileName, cut);
    QVERIFY(record);
    // The fourth new file moved in: the last move made.
    const QString lastIn = QDir(cut).relativeFilePath(record->moves[total + 3].second);

    const QMap<QString, QByteArray>& lastWeek = cutSwapLastWeek_;
    QVERIFY(lastWeek.contains("Orderform/ASHV.txt"));

    const auto prepare = [&](const QString& game) {
        if (!copyGame(cut, game) || !QDir::setCurrent(game)) {
            return false;
        }
        return !obstacle || (QFile::remove(game + u'/' + lastIn) &&
                             writeTestFile(game + u'/' + lastIn + "/MINE.TXT", "mine"));
    };
    const QString taken = cut + QStringLiteral("-%1-%2").arg(obstacle).arg(share);
    const QString cuts = taken + QStringLiteral("-cuts");
    QDir(cuts).removeRecursively();  // what a failed attempt of an earlier row left
    QVERIFY(prepare(taken));
    const int steps = takeBackCopiedAfterSteps(taken, cuts, share, kShares);
    QVERIFY2(steps > total, qPrintable(QString::number(steps)));
    QVERIFY(removeGame(taken));

    // What a start does first, and all it does with a take-back: the box that follows says what.
    const auto repairAtAStart = [] {
        resetProgram();
        platform::MessageBoxHook().clear();
        TellOfCutWeekSwap(RepairCutWeekSwap());
        return shown();
    };
    for (int stop = share == 0 ? kShares : share; stop <= steps; stop += kShares) {
        const QString game = cutAfterStep(cuts, stop);
        QVERIFY(QDir::setCurrent(game));
        if (obstacle) {
            QCOMPARE(titlesOf(repairAtAStart()), QStringList{"New turn not loaded"});
            QVERIFY(QDir().rename(game + u'/' + lastIn, game + QStringLiteral("-mine")));
        }
        const int before = total - asideIn(game, moves);
        const bool journalLeft = QFileInfo::exists(game + u'/' + WeekSwapJournal::kFileName);
        const QList<platform::ShownMessage> boxes = repairAtAStart();
        const QString where = QStringLiteral("cut after step %1 of %2").arg(stop).arg(steps);
        QVERIFY2(swapFolderFiles(game) == lastWeek, qPrintable(where));
        QVERIFY(!QFileInfo::exists(game + u'/' + WeekSwapJournal::kFileName));
        if (!journalLeft) {
            QVERIFY2(boxes.isEmpty(), qPrintable(where + ": " + titlesOf(boxes).join(", ")));
            QVERIFY(removeGame(game));
            continue;
        }
        QVERIFY2(titlesOf(boxes) == QStringList{"New turn not loaded"},
                 qPrintable(where + ": " + titlesOf(boxes).join(", ")));
        const QString text = boxes[0].text;
        const int after = total - before;
        const QString said =
            before > 0 && after > 0
                ? QStringLiteral(
                      "a start before this one put back %1 of them, and this start "
                      "the other %2.")
                      .arg(before)
                      .arg(after)
            : before > 0 ? QStringLiteral(
                               "A start before this one put back %1 of last week's "
                               "files;")
                               .arg(before)
                         : QStringLiteral(
                               "Last week's files have been put back where they were: "
                               "the new turn is not loaded.");
        QVERIFY2(text.contains(said), qPrintable(where + ": " + text));
        QVERIFY(removeGame(game));
    }
    QVERIFY(QDir(cuts).removeRecursively());
}

QTEST_MAIN(TestNewTurnCutShort)
#include "tst_new_turn_cut_short.moc"
