#include <QtTest>

#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

#include <signal.h>

#include "client/files/HeldOrders.h"
#include "client/files/OrderformFile.h"
#include "client/files/PreferencesFile.h"
#include "client/model/ClientModel.h"
#include "client/model/PrefsRec.h"
#include "client/model/ProgramState.h"
#include "client/orders/OrderformWriter.h"
#include "client/screens/forms/ExitRoutine.h"
#include "client/shell/forms/MainMenu.h"
#include "platform/TextFile.h"
#include "platform/gui/FormRegistry.h"
#include "platform/gui/MessageBox.h"
#include "support/DemoGameFolder.h"
#include "support/RealMessageBoxes.h"
#include "support/TestSupport.h"
#include "tools/demo/DemoArchives.h"

namespace {

// The client in a game folder, in a process of its own, with the bet changed once its main menu
// is up.
class OutsideEndClient {
public:
    // `how`: "changed", "unchanged", "at the save question" (the bet changed and "Exit
    // Program" pressed: its "Save Changes ?" box waits for an answer), "in Auto Turn" ("Run Auto
    // Turn" pressed, its first question answered Yes, and its second waiting), "changed, in
    // Auto Turn" (the same after the bet changed), "stopped by its database" ("By Best Blend"
    // chosen, another connection holding the statistics database from the run's first question,
    // every question answered Yes, and the box that says the run stopped answered OK), "changed,
    // stopped by its database" (the same after the bet changed), "at the save's warning" (the bet
    // changed and "Save Orderform" pressed: its warning of an incomplete team sheet waits, the
    // orders not yet written), "at a bid's warning" / "at a loan's warning" (nothing else changed,
    // a bid or a loan approach for a managed club's player given from the player search: its
    // warning that he is from a managed team waits), "held back, club N changed" (the start's box
    // that says the week is held back answered, and the bet of club N, 1 or 2, changed), "an
    // arrow added after a save" (the bet unchanged, "Save Orderform" pressed, then an arrow given
    // on the pitch grid: Sam Pryor's, to B3), "changed, the week loaded again" (the bet changed,
    // then "Load Turn" and OK pressed with the archives the preferences name, every box of it
    // answered OK: boxes() tells them), or "changed, at a box of the week loaded again" (the
    // same, its first box left waiting).
    OutsideEndClient(
        const QString& folder, const QString& how,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        process_.setWorkingDirectory(folder);
        process_.setProgram(QStringLiteral(OUTSIDE_END_CLIENT));
        // What each way asks of the child, as its arguments.
        static const QHash<QString, QStringList> arguments{
            {"unchanged", {"--unchanged"}},
            {"at the save question", {"--at-save-question"}},
            {"at the save's warning", {"--at-save-warning"}},
            {"at a bid's warning", {"--unchanged", "--at-bid-warning"}},
            {"at a loan's warning", {"--unchanged", "--at-loan-warning"}},
            {"in Auto Turn", {"--unchanged", "--in-auto-turn"}},
            {"changed, in Auto Turn", {"--in-auto-turn"}},
            {"an arrow added after a save", {"--unchanged", "--arrow-after-save"}},
            {"stopped by its database", {"--unchanged", "--database-held-in-auto-turn"}},
            {"changed, stopped by its database", {"--database-held-in-auto-turn"}},
            {"held back, club 1 changed", {"--week-held-back"}},
            {"held back, club 2 changed", {"--week-held-back", "--second-club"}},
            {"changed, the week loaded again", {"--load-turn-again"}},
            {"changed, at a box of the week loaded again", {"--load-turn-again", "--at-load-box"}},
        };
        process_.setArguments(arguments.value(how));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A test run started in the background of a shell ignores SIGINT, and a child would
        // inherit that; the manager's program, started from a desktop or a terminal, does not.
        process_.setChildProcessModifier([] {
            for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
                ::signal(number, SIG_DFL);
            }
        });
        process_.start();
    }
    ~OutsideEndClient() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(kOutcomeCeilingMs);
        }
    }
    OutsideEndClient(const OutsideEndClient&) = delete;
    OutsideEndClient& operator=(const OutsideEndClient&) = delete;

    // The bet chosen once the client said it is ready (empty when unchanged); none when it ended
    // or said something else. The boxes it told of before are kept for boxes().
    std::optional<QString> ready() {
        for (;;) {
            while (!process_.canReadLine()) {
                if (!process_.waitForReadyRead(kOutcomeCeilingMs)) {
                    return std::nullopt;
                }
            }
            QString line = QString::fromUtf8(process_.readLine()).chopped(1);
            if (line.startsWith(QStringLiteral("ready"))) {
                return line.mid(6);
            }
            if (!line.startsWith(QStringLiteral("box "))) {
                return std::nullopt;
            }
            boxes_.append(line.mid(4).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
        }
    }
    // Each box the client answered before it said it is ready: its title, "|" and its text as the
    // box shows it (a line ends in "\n").
    const QStringList& boxes() const { return boxes_; }
    qint64 pid() const { return process_.processId(); }
    bool ended() { return process_.waitForFinished(kOutcomeCeilingMs); }
    // True when the process ended by one of the signals `numbers`, as one ended by its default
    // action does.
    bool endedByOneOf(const QList<int>& numbers) {
        return ended() && process_.exitStatus() == QProcess::CrashExit &&
               numbers.contains(process_.exitCode());
    }
    bool endedBy(int signal) { return endedByOneOf({signal}); }
    QProcess& process() { return process_; }

private:
    QProcess process_;
    QStringList boxes_;
};

// Load Turn's archives in the preferences of the game folder `folder` (the working directory)
// are made of its own sheets and weekly files: the week loaded, as a game master sends it again.
// With `clubSquadsSpoilt` the other clubs' squads (CLUBSQUA.TXT) in the weekly archive are not as
// the load reads them, and its box says so while it rebuilds the clubs.
bool chooseArchivesOfTheWeekLoaded(const ProgramFolderFixture& folder, bool clubSquadsSpoilt) {
    const QString squadZip = folder.file(QStringLiteral("Archives/week1-squads.zip"));
    const QString weeklyZip = folder.file(QStringLiteral("Archives/week1-weekly.zip"));
    const QString clubSquads = folder.file(QStringLiteral("Weekly/CLUBSQUA.TXT"));
    const QByteArray inPlace = readTestFile(clubSquads);
    if (inPlace.isEmpty() || (clubSquadsSpoilt && !writeTestFile(clubSquads, "spoilt\r\n"))) {
        return false;
    }
    const bool written =
        demo::writeArchiveOfFolder(squadZip, folder.file(QStringLiteral("Squadsheets"))) &&
        demo::writeArchiveOfFolder(weeklyZip, folder.file(QStringLiteral("Weekly")));
    if (!writeTestFile(clubSquads, inPlace) || !written) {
        return false;
    }
    ReadPreferencesFile(Prefs());
    Prefs().SquadZip = squadZip;
    Prefs().WeeklyZip = weeklyZip;
    return SavePreferences();
}

// The arrow the client gives after a save: Sam Pryor's (slot 4) in the first fixture, to B3.
// Gives the "Field Area 2:" the orderform at `path` writes for him.
QString arrowOfSamPryor(const QString& path) {
    const QStringList lines = platform::readLines(path).value_or(QStringList{});
    const qsizetype first = lines.indexOf(QStringLiteral("Player:"));
    return first < 0 ? QString() : lines.value(first + 6 * 3 + 5).trimmed();
}

const char* signalName(int number) {
    switch (number) {
        case SIGTERM:
            return "SIGTERM";
        case SIGHUP:
            return "SIGHUP";
        case SIGINT:
            return "SIGINT";
        default:
            return "?";
    }
}

}  // namespace

// The client ended from outside with orders it holds unsaved: a signal, the display gone. The
// orders are written aside, and the next start offers them back.
class TestOutsideEnd : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void signalHoldsTheOrdersAside_data();
    void signalHoldsTheOrdersAside();
    void orderHeldWhileItsWarningWaits_data();
    void orderHeldWhileItsWarningWaits();
    void questionWaitsForYesOrNo();
    void heldInAnotherTurnGo_data();
    void heldInAnotherTurnGo();
    void displayGoneHoldsTheOrdersAside();
    void autoTurnCutShortKeepsNoneOfItsChoices_data();
    void autoTurnCutShortKeepsNoneOfItsChoices();
    void secondEndKeepsTheOrdersOfTheFirst_data();
    void secondEndKeepsTheOrdersOfTheFirst();

private:
    // The program of this process as at its start, its hooks set for the test.
    void freshProgram();
    // The start in this process, as the next start of the program, with `answers` queued for its
    // boxes: true when it loaded.
    bool nextStart(const QList<platform::Answer>& answers = {});

    int endedAtOnce_ = 0;
};

void TestOutsideEnd::init() {
    // Each row and function without one is a unit of this program's parts.
    SKIP_UNLESS_IN_THIS_PART();
    freshProgram();
}

void TestOutsideEnd::freshProgram() {
    ClientModel::instance().reset();
    endedAtOnce_ = 0;
    EndProgramAtOnceHook() = [this] { ++endedAtOnce_; };
    EndProgramHook() = [] {};
    platform::MessageBoxHook().clear();
}

void TestOutsideEnd::cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::FormRegistry::unloadAll();
    ClientModel::instance().reset();
    platform::MessageBoxHook().clear();
}

bool TestOutsideEnd::nextStart(const QList<platform::Answer>& answers) {
    cleanup();
    freshProgram();
    for (const platform::Answer answer : answers) {
        platform::MessageBoxHook().setNextAnswer(answer);
    }
    return MainMenu::instance().StartUp();
}

void TestOutsideEnd::signalHoldsTheOrdersAside_data() {
    QTest::addColumn<QList<int>>("sent");          // one after the other, with no pause
    QTest::addColumn<QString>("how");              // as OutsideEndClient takes it
    QTest::addColumn<platform::Answer>("answer");  // to the next start's question
    QTest::newRow("SIGTERM, Yes") << QList<int>{SIGTERM} << "changed" << platform::Answer::Yes;
    QTest::newRow("SIGHUP, Yes") << QList<int>{SIGHUP} << "changed" << platform::Answer::Yes;
    QTest::newRow("SIGINT, No") << QList<int>{SIGINT} << "changed" << platform::Answer::No;
    QTest::newRow("SIGTERM, no answer")
        << QList<int>{SIGTERM} << "changed" << platform::Answer::None;
    QTest::newRow("SIGTERM, nothing unsaved")
        << QList<int>{SIGTERM} << "unchanged" << platform::Answer::Yes;
    // The log-out comes while "Save Changes ?" waits: the orders are still unsaved.
    QTest::newRow("SIGTERM at the save question")
        << QList<int>{SIGTERM} << "at the save question" << platform::Answer::Yes;
    // The warning says the orderform has been saved, but it comes before the save.
    QTest::newRow("SIGTERM at the save's warning of an incomplete team sheet")
        << QList<int>{SIGTERM} << "at the save's warning" << platform::Answer::Yes;
    // A session's scope stopped (a shutdown): SIGTERM and SIGHUP at once.
    QTest::newRow("SIGTERM and SIGHUP, Yes")
        << QList<int>{SIGTERM, SIGHUP} << "changed" << platform::Answer::Yes;
    QTest::newRow("SIGHUP and SIGTERM, Yes")
        << QList<int>{SIGHUP, SIGTERM} << "changed" << platform::Answer::Yes;
    // A Ctrl+C beside a shutdown's SIGTERM: pending together, SIGTERM is taken in first, and the
    // one Ctrl+C is no second one.
    QTest::newRow("SIGINT and SIGTERM, Yes")
        << QList<int>{SIGINT, SIGTERM} << "changed" << platform::Answer::Yes;
    // Two at once are often merged into one by the system; the signal layer's own test sends the
    // second while the step runs.
    QTest::newRow("SIGTERM twice, Yes")
        << QList<int>{SIGTERM, SIGTERM} << "changed" << platform::Answer::Yes;
    // An arrow is an order like the bet: given after a save, it is all that is unsaved.
    QTest::newRow("SIGTERM after an arrow added since a save, Yes")
        << QList<int>{SIGTERM} << "an arrow added after a save" << platform::Answer::Yes;
    // The reload of the week sent again carries the orders not yet saved: still unsaved.
    QTest::newRow("SIGTERM after the week loaded again, Yes")
        << QList<int>{SIGTERM} << "changed, the week loaded again" << platform::Answer::Yes;
    QTest::newRow("SIGTERM after the week loaded again, No")
        << QList<int>{SIGTERM} << "changed, the week loaded again" << platform::Answer::No;
    // The other clubs' squads of the archives cannot be read: the log-out comes while the box
    // that says so waits, with the clubs half rebuilt.
    QTest::newRow("SIGTERM at a box of the week loading again, Yes")
        << QList<int>{SIGTERM} << "changed, at a box of the week loaded again"
        << platform::Answer::Yes;
}

// The manager changes the bet (or gives an arrow after a save, or loads the week again from the
// archives sent anew after the bet changed) and the client is sent a signal: it ends by that
// signal, the orderform as it was and the orders held aside; the next start asks once. Yes makes
// them the orderforms, No removes them, no answer keeps them and the start after asks again.
// Signals sent with no pause end it by the one it took in first, which is the system's choice: both
// may be pending when it next runs.
void TestOutsideEnd::signalHoldsTheOrdersAside() {
    QFETCH(QList<int>, sent);
    QFETCH(QString, how);
    QFETCH(platform::Answer, answer);
    const bool changed = how != u"unchanged";
    const bool arrow = how == u"an arrow added after a save";
    const bool loadedAgain = how.endsWith(u"the week loaded again");
    const bool atLoadBox = how == u"changed, at a box of the week loaded again";
    ProgramFolderFixture folder;
    QVERIFY(placeDemoGame(folder.path()));
    if (loadedAgain) {
        QVERIFY(chooseArchivesOfTheWeekLoaded(folder, atLoadBox));
    }
    const QString orderform = folder.file(QStringLiteral("Orderform/ASHV.txt"));
    const QString held = folder.file(QLatin1StringView(HeldOrders::kFileName));
    const QByteArray before = readTestFile(orderform);
    QVERIFY(!before.isEmpty());

    OutsideEndClient client(folder.path(), how);
    const std::optional<QString> bet = client.ready();
    QVERIFY(bet);
    QCOMPARE(bet->isEmpty(), !changed || arrow);
    if (atLoadBox) {
        QCOMPARE(client.boxes().size(), 1);
        QVERIFY2(client.boxes().first().startsWith(QStringLiteral("Club squads not loaded|")),
                 qPrintable(client.boxes().first()));
    } else if (loadedAgain) {
        QCOMPARE(client.boxes(),
                 QStringList{QStringLiteral("Turn loaded again|The turn \"%1\" was already "
                                            "loaded: its files have been loaded again from the "
                                            "archives, and the orders given for it are kept.\n"
                                            "\nThe orders not yet saved are kept too, and are "
                                            "still to be saved.")
                                 .arg(demo::demoTurnId())});
    }
    // The orderform as the client's save wrote it, without the arrow given after it.
    const QByteArray saved = arrow ? readTestFile(orderform) : before;
    for (const int signal : sent) {
        QCOMPARE(::kill(static_cast<pid_t>(client.pid()), signal), 0);
    }
    QVERIFY2(client.endedByOneOf(sent), signalName(client.process().exitCode()));
    QCOMPARE(readTestFile(orderform), saved);
    QCOMPARE(QFileInfo::exists(held), changed);

    QVERIFY(nextStart({answer}));
    if (!changed) {
        QCOMPARE(shownTitles(), QStringList());
        return;
    }
    // The club squads of the archives are in place: the start says again that they cannot be
    // read. The end cut the load after Load Turn short: the start finishes it, and says so.
    const QStringList titles =
        atLoadBox ? QStringList{"Unsaved orders", "Club squads not loaded", "New turn loaded"}
                  : QStringList{"Unsaved orders"};
    QCOMPARE(shownTitles(), titles);
    const platform::ShownMessage question = shown().first();
    QCOMPARE(question.buttons, platform::Buttons::YesNo);
    // Held while the clubs were rebuilt, the orders the load carried: Ash Vale's.
    const QString named = atLoadBox
                              ? QStringLiteral("\"Ash Vale\" (\"ASHV\")")
                              : QStringLiteral("\"Ash Vale\" (\"ASHV\"), \"Kingsmoor Rovers\"");
    QVERIFY2(question.text.contains(named), qPrintable(question.text));
    // Only the club whose orders moved: the others' are as their forms give them, read as the
    // program reads them, whatever their bytes.
    QVERIFY2(!atLoadBox || !question.text.contains(QStringLiteral("Kingsmoor")),
             qPrintable(question.text));
    ClubRec read;
    QVERIFY(ReadOrderform(read, orderform));
    if (answer == platform::Answer::Yes) {
        if (arrow) {
            QCOMPARE(arrowOfSamPryor(orderform), QStringLiteral("B3"));
        } else {
            QCOMPARE(read.BettingOrder, *bet);
            QCOMPARE(state().ManagedClubs[0].BettingOrder, *bet);
        }
        QVERIFY(!QFileInfo::exists(held));
        return;
    }
    QCOMPARE(readTestFile(orderform), before);
    QVERIFY(read.BettingOrder != *bet);
    QCOMPARE(QFileInfo::exists(held), answer == platform::Answer::None);
    if (answer == platform::Answer::None) {
        QVERIFY(nextStart());
        QCOMPARE(shownTitles(), QStringList{"Unsaved orders"});
        QVERIFY(ReadOrderform(read, orderform));
        QCOMPARE(read.BettingOrder, *bet);
        QVERIFY(!QFileInfo::exists(held));
    }
}

void TestOutsideEnd::orderHeldWhileItsWarningWaits_data() {
    QTest::addColumn<QString>("how");  // as OutsideEndClient takes it
    QTest::addColumn<int>("kind");     // of the move stored
    QTest::addColumn<qint64>("fee");
    // P Quinn's lowest value; the contract box's 12 months.
    QTest::newRow("SIGTERM at a bid's warning of a managed team")
        << "at a bid's warning" << int(ActionBid) << qint64(8000000);
    // 12 weeks: the whole incentive limit, a fifth of his highest value at most 500000.
    QTest::newRow("SIGTERM at a loan approach's warning of a managed team")
        << "at a loan's warning" << int(ActionLoanApproach) << qint64(500000);
}

// An order is stored before its warnings are shown: a shutdown while one waits holds the order
// aside, though nothing else changed, and Yes at the next start writes it into the orderform of
// the club that gave it.
void TestOutsideEnd::orderHeldWhileItsWarningWaits() {
    QFETCH(QString, how);
    QFETCH(int, kind);
    QFETCH(qint64, fee);
    ProgramFolderFixture folder;
    QVERIFY(placeDemoGame(folder.path()));
    const QString orderform = folder.file(QStringLiteral("Orderform/ASHV.txt"));
    const QString held = folder.file(QLatin1StringView(HeldOrders::kFileName));
    const QByteArray before = readTestFile(orderform);

    OutsideEndClient client(folder.path(), how);
    const std::optional<QString> bet = client.ready();
    QVERIFY(bet && bet->isEmpty());
    QCOMPARE(::kill(static_cast<pid_t>(client.pid()), SIGTERM), 0);
    QVERIFY(client.endedBy(SIGTERM));
    QCOMPARE(readTestFile(orderform), before);
    QVERIFY(QFileInfo::exists(held));

    QVERIFY(nextStart({platform::Answer::Yes}));
    QCOMPARE(shownTitles(), QStringList{"Unsaved orders"});
    QVERIFY(!QFileInfo::exists(held));
    ClubRec read;
    QVERIFY(ReadOrderform(read, orderform));
    QList<ActionRec> moves;
    for (const ActionRec& move : read.Actions) {
        if (move.Player == u"P Quinn") {
            moves << move;
        }
    }
    QCOMPARE(moves.size(), 1);
    QCOMPARE(int(moves[0].Kind), kind);
    QCOMPARE(moves[0].Club, QStringLiteral("Kingsmoor Rovers"));
    QCOMPARE(qint64(moves[0].Fee), fee);
    QCOMPARE(moves[0].Contract, Long(12));
    QCOMPARE(moves[0].Incentive, Long(0));
}

// The real question: Escape leaves it open (it has no Cancel), and only Yes or No answers it.
void TestOutsideEnd::questionWaitsForYesOrNo() {
    ProgramFolderFixture folder;
    QVERIFY(placeDemoGame(folder.path()));
    OutsideEndClient client(folder.path(), QStringLiteral("changed"));
    const std::optional<QString> bet = client.ready();
    QVERIFY(bet && !bet->isEmpty());
    QCOMPARE(::kill(static_cast<pid_t>(client.pid()), SIGTERM), 0);
    QVERIFY(client.endedBy(SIGTERM));

    cleanup();
    freshProgram();
    bool openAfterEscape = false;
    QString text;
    RealMessageBoxes boxes({[&](QMessageBox& box) {
        text = box.text();
        RealMessageBoxes::pressKey(box, Qt::Key_Escape);
        openAfterEscape = box.isVisible();
        QVERIFY(box.grab().save(testOutputFolder() + QStringLiteral("/unsaved_orders.png")));
        RealMessageBoxes::click(box, QMessageBox::Yes);
    }});
    QVERIFY(MainMenu::instance().StartUp());
    QCOMPARE(boxes.titles(), QStringList{"Unsaved orders"});
    QVERIFY(openAfterEscape);
    QVERIFY2(text.startsWith(QStringLiteral("The program was ended from outside on ")),
             qPrintable(text));
    ClubRec read;
    QVERIFY(ReadOrderform(read, folder.file(QStringLiteral("Orderform/ASHV.txt"))));
    QCOMPARE(read.BettingOrder, *bet);
}

void TestOutsideEnd::heldInAnotherTurnGo_data() {
    QTest::addColumn<QString>("turn");  // of the orders held aside
    QTest::addColumn<QString>("said");
    // The turn the program had seen, the sheets now of the next.
    QTest::newRow("the turn seen before") << "12/06/2026 Turn 23 VDL"
                                          << "an earlier turn";
    QTest::newRow("a turn never seen") << "01/01/2020 Turn 2 VDL"
                                       << "another turn";
}

// Orders held in a turn other than the one the squad sheets carry are not this week's: a box says
// so, they go, and no orderform is written.
void TestOutsideEnd::heldInAnotherTurnGo() {
    QFETCH(QString, turn);
    QFETCH(QString, said);
    ProgramFolderFixture folder;
    QVERIFY(placeDemoGame(folder.path()));
    QVERIFY(MainMenu::instance().StartUp());  // the demo's turn is seen
    QVERIFY(moveSquadSheetsTurn(folder.path(), "12/06/2026 Turn 23 VDL", "19/06/2026 Turn 24 VDL"));
    HeldOrdersRec held;
    held.turn = turn;
    held.heldAt = QDateTime::currentDateTime();
    held.clubs.append({QStringLiteral("ASHV"),
                       QStringLiteral("Ash Vale"),
                       {QStringLiteral("Betting:"), QStringLiteral("held aside")}});
    QVERIFY(WriteHeldOrders(HeldOrdersPath(), held));
    const QByteArray before = readTestFile(folder.file("Orderform/ASHV.txt"));

    QVERIFY(nextStart());
    QVERIFY2(shownTitles().contains(QStringLiteral("Unsaved orders of another turn")),
             qPrintable(shownTitles().join(u'|')));
    QVERIFY(!shownTitles().contains(QStringLiteral("Unsaved orders")));
    const QList<platform::ShownMessage> boxes = shown();
    const auto box = std::find_if(boxes.begin(), boxes.end(), [](const platform::ShownMessage& m) {
        return m.title == u"Unsaved orders of another turn";
    });
    QVERIFY2(box->text.contains(said + QStringLiteral(" (\"") + turn +
                                QStringLiteral("\"), not in the turn loaded now "
                                               "(\"19/06/2026 Turn 24 VDL\")")),
             qPrintable(box->text));
    QVERIFY(!QFileInfo::exists(HeldOrdersPath()));
    QCOMPARE(readTestFile(folder.file("Orderform/ASHV.txt")), before);
}

// The display goes away under the client (its X server ends): Qt's xcb plugin ends the process
// through exit(), and the orders it held unsaved are written aside on the way.
void TestOutsideEnd::displayGoneHoldsTheOrdersAside() {
    const QString xvfbProgram = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfbProgram.isEmpty()) {
        QSKIP("Xvfb is not installed (Debian package xvfb)");
    }
    ProgramFolderFixture folder;
    QVERIFY(placeDemoGame(folder.path()));
    QProcess xvfb;
    xvfb.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Xvfb picks a free display and writes its number to our end of its standard output.
    xvfb.start(xvfbProgram,
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("1280x1024x24")});
    while (!xvfb.canReadLine()) {
        QVERIFY(xvfb.waitForReadyRead(kOutcomeCeilingMs));
    }
    const QString display = QString::fromLatin1(xvfb.readLine()).trimmed();
    QVERIFY2(!display.isEmpty(), "Xvfb named no display");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), u':' + display);
    OutsideEndClient client(folder.path(), QStringLiteral("changed"), environment);
    const std::optional<QString> bet = client.ready();
    QVERIFY(bet && !bet->isEmpty());
    xvfb.terminate();  // the server closes every connection on its way out
    QVERIFY(xvfb.waitForFinished(kOutcomeCeilingMs));
    QVERIFY(client.ended());
    QCOMPARE(client.process().exitStatus(), QProcess::NormalExit);
    QVERIFY(QFileInfo::exists(folder.file(QLatin1StringView(HeldOrders::kFileName))));

    QVERIFY(nextStart({platform::Answer::Yes}));
    QCOMPARE(shownTitles(), QStringList{"Unsaved orders"});
    ClubRec read;
    QVERIFY(ReadOrderform(read, folder.file(QStringLiteral("Orderform/ASHV.txt"))));
    QCOMPARE(read.BettingOrder, *bet);
}

void TestOutsideEnd::autoTurnCutShortKeepsNoneOfItsChoices_data() {
    QTest::addColumn<QString>("how");    // as OutsideEndClient takes it
    QTest::addColumn<QString>("title");  // of the next start's one box; none when nothing is held
    QTest::addColumn<QString>("said");
    QTest::newRow("nothing changed before the run")
        << "in Auto Turn"
        << "Auto Turn cut short"
        << " while Auto Turn was running. The Auto Turn was cut short and none of its choices "
           "was kept";
    QTest::newRow("the bet changed before the run")
        << "changed, in Auto Turn"
        << "Unsaved orders"
        << "\r\n\r\nAuto Turn was running then and was cut short: none of its choices is among "
           "these orders, which are as they stood before it began. Run Auto Turn again.\r\n\r\n";
    // The run stopped on its own has put every club back before the end: nothing is held of it.
    QTest::newRow("stopped by its database, nothing changed before the run")
        << "stopped by its database" << QString() << QString();
    QTest::newRow("stopped by its database, the bet changed before the run")
        << "changed, stopped by its database"
        << "Unsaved orders"
        << "(\"OKC\").\r\n\r\nDo you want them to become your orderforms?";
}

// A shutdown while a question of the auto turn waits, its first answered and Ash Vale's team
// already picked: no orderform changes, and the next start says that the run was cut short and
// that none of its choices was kept. Yes writes the orders as they stood before the run. So too
// after a run that its database stopped, Ash Vale's part done, which has nothing to say of it.
void TestOutsideEnd::autoTurnCutShortKeepsNoneOfItsChoices() {
    QFETCH(QString, how);
    QFETCH(QString, title);
    QFETCH(QString, said);
    ProgramFolderFixture folder;
    QVERIFY(placeDemoGame(folder.path()));
    const QMap<QString, QByteArray> before = folderSnapshot(folder.file("Orderform"));

    OutsideEndClient client(folder.path(), how);
    const std::optional<QString> bet = client.ready();
    QVERIFY(bet);
    QCOMPARE(::kill(static_cast<pid_t>(client.pid()), SIGTERM), 0);
    QVERIFY(client.endedBy(SIGTERM));
    QCOMPARE(folderSnapshot(folder.file("Orderform")), before);
    QCOMPARE(QFileInfo::exists(folder.file(QLatin1StringView(HeldOrders::kFileName))),
             !title.isEmpty());

    QVERIFY(nextStart({platform::Answer::Yes}));
    QCOMPARE(shownTitles(), title.isEmpty() ? QStringList{} : QStringList{title});
    if (title.isEmpty()) {
        QCOMPARE(folderSnapshot(folder.file("Orderform")), before);
        return;
    }
    QVERIFY2(shown().first().text.contains(said), qPrintable(shown().first().text));
    QVERIFY(!QFileInfo::exists(folder.file(QLatin1StringView(HeldOrders::kFileName))));
    if (bet->isEmpty()) {
        QCOMPARE(folderSnapshot(folder.file("Orderform")), before);
        return;
    }
    const QMap<QString, QByteArray> written = folderSnapshot(folder.file("Orderform"));
    // The same bet saved with no run at all.
    ProgramFolderFixture control;
    QVERIFY(placeDemoGame(control.path()));
    QVERIFY(nextStart());
    state().ManagedClubs[0].BettingOrder = *bet;
    QVERIFY(WriteOrderforms());
    QCOMPARE(written, folderSnapshot(control.file("Orderform")));
}

void TestOutsideEnd::secondEndKeepsTheOrdersOfTheFirst_data() {
    // The sheets in place carry the next turn from the second run on: a journal no start can act
    // on holds the new week back.
    QTest::addColumn<bool>("nextWeek");
    QTest::addColumn<QString>("said");
    QTest::newRow("one week") << false << "Do you want them to become your orderforms?";
    QTest::newRow("the next week's sheets at the second end")
        << true
        << "\r\n\r\nThe orders of \"Ash Vale\" (\"ASHV\") and \"OAKHAM CELTIC\" (\"OKC\") were "
           "given in another turn (\"12/06/2026 Turn 23 VDL\"), not in the turn loaded now "
           "(\"19/06/2026 Turn 24 VDL\"): they are left out whatever the answer.\r\n\r\nDo you "
           "want the orders of \"Kingsmoor Rovers\" (\"KMR\") to become its orderform?";
}

// A swap's hidden folder holds the week back, and the program is ended from outside twice: Ash
// Vale's bet changed in the first run, Kingsmoor Rovers' in the second. Once the folder is gone,
// the start's question offers both, or, when the second run had the next week's sheets, says
// that Ash Vale's was given in last week's turn, and Yes writes Kingsmoor Rovers' alone.
void TestOutsideEnd::secondEndKeepsTheOrdersOfTheFirst() {
    QFETCH(bool, nextWeek);
    QFETCH(QString, said);
    ProgramFolderFixture folder;
    QVERIFY(placeDemoGame(folder.path()));
    const QString hidden = folder.file(QStringLiteral("Weekly/.last-week-Ab3dE9"));
    QVERIFY(writeTestFile(hidden + QStringLiteral("/CODES.TXT"), "last week"));
    const QString ashVale = folder.file(QStringLiteral("Orderform/ASHV.txt"));
    const QByteArray before = readTestFile(ashVale);
    QStringList bets;
    for (const char* how : {"held back, club 1 changed", "held back, club 2 changed"}) {
        OutsideEndClient client(folder.path(), QString::fromLatin1(how));
        const std::optional<QString> bet = client.ready();
        QVERIFY2(bet && !bet->isEmpty(), how);
        QCOMPARE(::kill(static_cast<pid_t>(client.pid()), SIGTERM), 0);
        QVERIFY(client.endedBy(SIGTERM));
        bets << *bet;
        if (nextWeek && bets.size() == 1) {
            QVERIFY(moveSquadSheetsTurn(folder.path(), "12/06/2026 Turn 23 VDL",
                                        "19/06/2026 Turn 24 VDL"));
        }
    }
    QVERIFY(QDir(hidden).removeRecursively());

    QVERIFY(nextStart({platform::Answer::Yes}));
    QCOMPARE(shownTitles(), QStringList{"Unsaved orders"});
    QVERIFY2(shown().first().text.contains(said), qPrintable(shown().first().text));
    ClubRec read;
    if (nextWeek) {
        QCOMPARE(readTestFile(ashVale), before);
    } else {
        QVERIFY(ReadOrderform(read, ashVale));
        QCOMPARE(read.BettingOrder, bets[0]);
    }
    QVERIFY(ReadOrderform(read, folder.file(QStringLiteral("Orderform/KMR.txt"))));
    QCOMPARE(read.BettingOrder, bets[1]);
    QVERIFY(!QFileInfo::exists(folder.file(QLatin1StringView(HeldOrders::kFileName))));
}

QTEST_MAIN(TestOutsideEnd)
#include "tst_outside_end.moc"
