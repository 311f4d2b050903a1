#include <QtTest>

#include <QProcess>
#include <QThread>
#include <QTimer>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include "platform/EndSignals.h"
#include "support/TestSupport.h"

// The signal layer in a child process of its own: this program started again with "--child" and
// a way to behave. It says "ready" once its event loop runs, and "step N" when the step before
// the end runs for signal N on the event loop's thread. Where the child waits for a line on its
// standard input, the test sends its signals first: a signal sent to a process blocked in a read
// is handled before the read returns, so what the signals did is done by then.
namespace {

void say(const char* text) {
    std::printf("%s\n", text);
    std::fflush(stdout);
}

// Blocks until a line comes on standard input (or it closes).
void waitForALine() {
    char c = 0;
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, &c, 1);
        if ((got == 1 && c == '\n') || got == 0 || (got < 0 && errno != EINTR)) {
            return;
        }
    }
}

// In place of the signal a child ends by: any of those sent, "%1" in what it said standing for it.
constexpr int kEitherSent = 0;

int runChild(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QByteArray way = argv[2];
    if (way == "ignored") {
        ::signal(SIGHUP, SIG_IGN);
    }
    QThread* const loopThread = QThread::currentThread();
    platform::handleEndSignals([way, loopThread](int signal) {
        std::printf("step %d%s\n", signal,
                    QThread::currentThread() == loopThread ? "" : " off the loop's thread");
        std::fflush(stdout);
        if (way == "slow step") {
            ::alarm(0);  // only the second signal ends it, however long the test takes to send it
            for (;;) {
                ::pause();  // only a second signal ends this
            }
        }
        if (way == "step waits") {
            waitForALine();
            say("step done");
        }
    });
    if (way == "stopped") {
        platform::stopHandlingEndSignals();
    }
    QTimer::singleShot(0, [way] {
        say("ready");
        if (way == "loop waits") {
            waitForALine();  // the signals come before the event loop does
        }
        if (way == "held") {
            // The signals wait, pending together, until the line comes: then the system hands
            // them over at once, in its own order.
            sigset_t held;
            sigemptyset(&held);
            for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
                sigaddset(&held, number);
            }
            ::pthread_sigmask(SIG_BLOCK, &held, nullptr);
            say("held");
            waitForALine();
            ::pthread_sigmask(SIG_UNBLOCK, &held, nullptr);
        }
        if (way == "busy") {
            // A long step that never gives the event loop its turn.
            std::atomic<unsigned long> spin{0};
            for (;;) {
                spin.fetch_add(1, std::memory_order_relaxed);
            }
        }
    });
    return app.exec();
}

}  // namespace

class TestEndSignals : public QObject {
    Q_OBJECT
private slots:
    void endsByTheSignalAfterTheStep_data();
    void endsByTheSignalAfterTheStep();
};

void TestEndSignals::endsByTheSignalAfterTheStep_data() {
    QTest::addColumn<QString>("way");
    // In turn; where the step is slow or waits, the rest once it has begun.
    QTest::addColumn<QList<int>>("sent");
    QTest::addColumn<int>("endedBy");
    QTest::addColumn<QString>("said");  // after "ready"
    QTest::newRow("SIGTERM") << "step" << QList<int>{SIGTERM} << SIGTERM << "step 15\n";
    QTest::newRow("SIGHUP") << "step" << QList<int>{SIGHUP} << SIGHUP << "step 1\n";
    QTest::newRow("SIGINT") << "step" << QList<int>{SIGINT} << SIGINT << "step 2\n";
    // A second SIGINT while the step runs (Ctrl+C pressed again) ends the program at once.
    QTest::newRow("a second SIGINT")
        << "slow step" << QList<int>{SIGINT, SIGINT} << SIGINT << "step 2\n";
    // One Ctrl+C beside another signal is no second Ctrl+C: the step runs to its end.
    QTest::newRow("SIGTERM then SIGINT in the step")
        << "step waits" << QList<int>{SIGTERM, SIGINT} << SIGTERM << "step 15\nstep done\n";
    QTest::newRow("SIGINT then SIGTERM in the step")
        << "step waits" << QList<int>{SIGINT, SIGTERM} << SIGINT << "step 2\nstep done\n";
    // Pending together, SIGTERM's handler runs first, and then SIGINT's: still the first Ctrl+C.
    QTest::newRow("SIGINT and SIGTERM pending together")
        << "held" << QList<int>{SIGINT, SIGTERM} << kEitherSent << "step %1\n";
    // A shutdown's SIGTERM and SIGHUP, or a signal sent twice: the step runs to its end, and the
    // program ends by the first.
    QTest::newRow("SIGTERM then SIGHUP in the step")
        << "step waits" << QList<int>{SIGTERM, SIGHUP} << SIGTERM << "step 15\nstep done\n";
    QTest::newRow("SIGHUP then SIGTERM in the step")
        << "step waits" << QList<int>{SIGHUP, SIGTERM} << SIGHUP << "step 1\nstep done\n";
    QTest::newRow("SIGTERM twice in the step")
        << "step waits" << QList<int>{SIGTERM, SIGTERM} << SIGTERM << "step 15\nstep done\n";
    // Both before the event loop comes round. Which one the child takes in first is the
    // system's choice (two pending at once, the later handler runs first): it ends by either,
    // once the step for that one has run.
    QTest::newRow("SIGHUP then SIGTERM before the loop")
        << "loop waits" << QList<int>{SIGHUP, SIGTERM} << kEitherSent << "step %1\n";
    // The event loop never comes round: the end goes ahead without the step.
    QTest::newRow("the loop busy") << "busy" << QList<int>{SIGTERM} << SIGTERM << "";
    // Started with SIGHUP ignored (nohup): it stays ignored; SIGTERM still ends it.
    QTest::newRow("SIGHUP ignored")
        << "ignored" << QList<int>{SIGHUP, SIGTERM} << SIGTERM << "step 15\n";
    QTest::newRow("handling stopped") << "stopped" << QList<int>{SIGTERM} << SIGTERM << "";
}

void TestEndSignals::endsByTheSignalAfterTheStep() {
    QFETCH(QString, way);
    QFETCH(QList<int>, sent);
    QFETCH(int, endedBy);
    QFETCH(QString, said);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test run in the background of a shell ignores SIGINT, and a child would inherit that.
    child.setChildProcessModifier([] {
        for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
            ::signal(number, SIG_DFL);
        }
    });
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), way});
    QByteArray output;
    const auto waitForLine = [&] {
        while (!output.contains('\n') && child.waitForReadyRead(kOutcomeCeilingMs)) {
            output += child.readAllStandardOutput();
        }
        const qsizetype end = output.indexOf('\n');
        const QByteArray line = output.left(end + 1);
        output.remove(0, end + 1);
        return line;
    };
    QCOMPARE(waitForLine(), QByteArray("ready\n"));
    if (way == u"held") {
        QCOMPARE(waitForLine(), QByteArray("held\n"));
    }
    QByteArray heard;
    for (qsizetype i = 0; i < sent.size(); ++i) {
        QCOMPARE(::kill(static_cast<pid_t>(child.processId()), sent[i]), 0);
        if ((way == u"slow step" || way == u"step waits") && i == 0) {
            heard += waitForLine();  // the step has begun
        }
    }
    if (way == u"step waits" || way == u"loop waits" || way == u"held") {
        // Not checked: a child the signals ended already reads nothing, and its end tells why.
        child.write("go\n");
        child.waitForBytesWritten(kOutcomeCeilingMs);
    }
    QVERIFY(child.waitForFinished(kOutcomeCeilingMs));
    heard += output + child.readAllStandardOutput();
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    if (endedBy == kEitherSent) {
        QVERIFY2(sent.contains(child.exitCode()), qPrintable(QString::number(child.exitCode())));
        said = said.arg(child.exitCode());
    } else {
        QCOMPARE(child.exitCode(), endedBy);
    }
    QCOMPARE(QString::fromLatin1(heard), said);
}

int main(int argc, char* argv[]) {
    if (argc == 3 && qstrcmp(argv[1], "--child") == 0) {
        return runChild(argc, argv);
    }
    QCoreApplication app(argc, argv);
    TestEndSignals test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_end_signals.moc"
