#include <QtTest>

#include <QProcess>
#include <QThread>
#include <QTimer>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "platform/EndSignals.h"
#include "support/TestSupport.h"

// The signal layer in a child process of its own: this program started again with "--child" and
// a way to behave. It says "ready" once its event loop runs, and "step N" when the step before
// the end runs for signal N on the event loop's thread.
namespace {

void say(const char* text) {
    std::printf("%s\n", text);
    std::fflush(stdout);
}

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
    });
    if (way == "stopped") {
        platform::stopHandlingEndSignals();
    }
    QTimer::singleShot(0, [way] {
        say("ready");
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
    QTest::addColumn<QList<int>>("sent");  // in turn, the next once the step before has run
    QTest::addColumn<int>("endedBy");
    QTest::addColumn<QString>("said");  // after "ready"
    QTest::newRow("SIGTERM") << "step" << QList<int>{SIGTERM} << SIGTERM << "step 15\n";
    QTest::newRow("SIGHUP") << "step" << QList<int>{SIGHUP} << SIGHUP << "step 1\n";
    QTest::newRow("SIGINT") << "step" << QList<int>{SIGINT} << SIGINT << "step 2\n";
    // A second signal while the step runs ends the program at once, by that signal.
    QTest::newRow("a second signal")
        << "slow step" << QList<int>{SIGTERM, SIGINT} << SIGINT << "step 15\n";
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
    for (qsizetype i = 0; i < sent.size(); ++i) {
        QCOMPARE(::kill(static_cast<pid_t>(child.processId()), sent[i]), 0);
        if (way == u"slow step" && i == 0) {
            QCOMPARE(waitForLine(), said.toLatin1());
        }
    }
    QVERIFY(child.waitForFinished(kOutcomeCeilingMs));
    output += child.readAllStandardOutput();
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.exitCode(), endedBy);
    if (way != u"slow step") {
        QCOMPARE(QString::fromLatin1(output), said);
    }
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
