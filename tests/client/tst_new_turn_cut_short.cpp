#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

#include "client/files/PreferencesFile.h"
#include "client/files/WeekSwapJournal.h"
#include "client/loading/LoadAllTurnData.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "client/orders/OrderformWriter.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/WeekImport.h"
#include "client/shell/forms/MainMenu.h"
#include "orderform_fixture.h"
#include "platform/Paths.h"
#include "platform/SqlDatabase.h"
#include "platform/StepHook.h"
#include "platform/gui/MessageBox.h"
#include "preferences_fixture.h"
#include "support/DemoGameFolder.h"
#include "support/FileFaults.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoArchives.h"
#include "tools/demo/DemoSquadSheets.h"

namespace {

constexpr int kStopped = 200;
constexpr int kImportFailed = 201;

// Load Turn of the demo's second week as its OK button makes it, in a process of its own that
// ends at once, as a crash would, after step `stop` of what the new turn does once its swap is
// whole: step 1 is the swap itself, while "New turn loaded OK" waits for the manager; then each
// write of the load that follows. Never stopped when `stop` is negative: then the number of
// steps it went through, else kStopped.
int loadTurnInAChild(int stop) {
    ReadPreferencesFile(Prefs());
    const WeekImportRequest request = WeekImportRequestOfPreferences();
    const pid_t child = ::fork();
    if (child == 0) {
        int steps = 0;
        platform::StepDoneHook() = [&steps, stop](const QString&) {
            if (++steps == stop) {
                ::_exit(kStopped);
            }
        };
        ClientModel::instance().setPrompter(nullptr);  // no window answers in this process
        if (!UnpackNewWeek(request).ok) {
            ::_exit(kImportFailed);
        }
        platform::stepDone(QStringLiteral("New turn loaded OK"));
        LoadAllTurnData(WeekLoad::AfterLoadTurn);
        ::_exit(steps);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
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

bool copyFolder(const QString& from, const QString& to) {
    return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), from, to}) == 0;
}

}  // namespace

class TestNewTurnCutShort : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void crashAfterEveryStepIsMadeGoodAtTheNextStart_data();
    void crashAfterEveryStepIsMadeGoodAtTheNextStart();
    void journalThatCannotGoIsTold();
    void journalFoundAgainClearsNothing_data();
    void journalFoundAgainClearsNothing();

private:
    // The start of a client in the game folder `folder`; the boxes it showed.
    QList<platform::ShownMessage> startIn(const QString& folder);
    // The demo game in `folder`, its first week started, Ash Vale given every order and saved,
    // the second week's archives chosen; nothing of the program loaded.
    void prepareLastWeek(const QString& folder, int retTurn);
    QTemporaryDir games_;
};

void TestNewTurnCutShort::init() {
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

void TestNewTurnCutShort::crashAfterEveryStepIsMadeGoodAtTheNextStart_data() {
    QTest::addColumn<int>("retTurn");
    // The journal's mark edited to "not whole" before the start (or a copy restored from before
    // the mark was written): the swap is finished all the same, since every new file is in place.
    QTest::addColumn<bool>("markedNotWhole");
    QTest::newRow("orderforms retained") << 0 << false;
    QTest::newRow("orderforms removed") << 1 << false;
    QTest::newRow("orderforms retained, the journal marked not whole") << 0 << true;
}

// Load Turn ended by a crash after any step of what follows its swap, then a start: the new week
// as a whole Load Turn leaves it, last week's scouting, bids and administration gone from the
// orderforms (the rest of them kept when the preferences keep them), the week's reports in the
// history files once and its statistics stored once, the turn recorded and the journal gone; and
// the manager told what the start finished.
void TestNewTurnCutShort::crashAfterEveryStepIsMadeGoodAtTheNextStart() {
    QFETCH(int, retTurn);
    QFETCH(bool, markedNotWhole);
    const QString lastWeek = games_.filePath(
        QStringLiteral("last-week-%1%2").arg(retTurn).arg(markedNotWhole ? "-edited" : ""));
    prepareLastWeek(lastWeek, retTurn);

    // The new week as a Load Turn that nothing cut short leaves it.
    const QString whole = lastWeek + QStringLiteral("-whole");
    QVERIFY(copyFolder(lastWeek, whole));
    QVERIFY(QDir::setCurrent(whole));
    const int steps = loadTurnInAChild(-1);
    QVERIFY2(steps > 5 && steps < kStopped, qPrintable(QString::number(steps)));
    QCOMPARE(startIn(whole).size(), 0);
    QCOMPARE(state().TurnId, demo::demoSecondTurnId());
    ClubRec& loaded = state().ManagedClubs[0];
    QVERIFY(loaded.ScoutPlayer[0].isEmpty() && loaded.action(1).Kind == ActionFree);
    QCOMPARE(loaded.BettingOrder, QString("No betting this week"));
    QCOMPARE(QFile::exists(whole + "/Orderform/ASHV.txt"), retTurn == 0);
    const GameState expected = gameState();
    QVERIFY(!expected.files.contains(WeekSwapJournal::kFileName));

    for (int stop = 1; stop <= steps; ++stop) {
        const QString game = lastWeek + QStringLiteral("-cut-%1").arg(stop);
        QVERIFY(copyFolder(lastWeek, game));
        resetProgram();
        QVERIFY(QDir::setCurrent(game));
        QCOMPARE(loadTurnInAChild(stop), kStopped);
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
        QStringList titles;
        for (const platform::ShownMessage& box : boxes) {
            titles << box.title;
        }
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
        QVERIFY(QDir(game).removeRecursively());
    }
}

// A journal that cannot be removed once the turn is whole: the manager hears of it, and the
// next start, finding the turn recorded as seen, only tries again to remove it.
void TestNewTurnCutShort::journalThatCannotGoIsTold() {
    const QString game = games_.filePath(QStringLiteral("pinned"));
    prepareLastWeek(game, 0);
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
    prepareLastWeek(game, 0);
    QVERIFY(QDir::setCurrent(game));
    QCOMPARE(loadTurnInAChild(1), kStopped);  // ended at "New turn loaded OK"
    QByteArray journal = readTestFile(game + u'/' + WeekSwapJournal::kFileName);
    QVERIFY(journal.contains("\"whole\": true"));
    QVERIFY(journal.contains(demo::demoSecondTurnId().toUtf8()));
    if (shape == u"not whole") {
        journal.replace("\"whole\": true", "\"whole\": false");
    }

    QString target = game;
    if (shape == u"last week") {
        target = games_.filePath(QStringLiteral("week-1-") + name);
        prepareLastWeek(target, 0);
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

QTEST_MAIN(TestNewTurnCutShort)
#include "tst_new_turn_cut_short.moc"
