#include <QtTest>

#include <malloc.h>

#include "platform/CodePage.h"
#include "platform/Mail.h"
#include "platform/Prompt.h"
#include "support/MailSink.h"
#include "support/TestSupport.h"

namespace {

// A manager at the wait's box, who stops waiting once the wait has lasted `stopAfterMs` (0: never),
// noting what he was shown. He first looks at the box only once `started` holds (the mail program
// has started all it starts), however long a busy machine takes to get that far.
class StoppingPrompter : public platform::HeadlessPrompter {
public:
    StoppingPrompter(int stopAfterMs, std::function<bool()> started)
        : stopAfterMs_(stopAfterMs), started_(std::move(started)) {}
    std::unique_ptr<platform::WaitNotice> beginWait(const QString& text, int limitMs) override {
        texts << text;
        limits << limitMs;
        return std::make_unique<Notice>(*this);
    }
    QStringList texts;
    QList<int> limits;
    QList<int> waited;  // every time told, in order

private:
    class Notice : public platform::WaitNotice {
    public:
        explicit Notice(StoppingPrompter& owner) : owner_(owner) {}
        bool keepWaiting(int waitedMs) override {
            QElapsedTimer ceiling;
            ceiling.start();
            while (!owner_.started_() && ceiling.elapsed() < kOutcomeCeilingMs) {
                // The message reaches the program through the event loop.
                QCoreApplication::processEvents();
                QThread::msleep(5);
            }
            owner_.waited << waitedMs;
            return owner_.stopAfterMs_ == 0 || waitedMs < owner_.stopAfterMs_;
        }

    private:
        StoppingPrompter& owner_;
    };
    int stopAfterMs_;
    std::function<bool()> started_;
};

// The bytes this program has allocated and not yet freed. Under AddressSanitizer freed memory
// stays resident a while before it is reused, so the resident size would count what was let go.
#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
qint64 heapInUse() {
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
}
#else
qint64 heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<qint64>(info.uordblks + info.hblkhd);
}
#endif

}  // namespace

// Messages go through a real sendmail-compatible program (msmtp) to a local SMTP sink.
class TestMail : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { platform::MailHook::reset(); }
    void deliversSubjectAndBodyExactly();
    void messagesComeBackInTheOrderSent();
    void refusals_data();
    void refusals();
    void refusedRecipientIsAFailure();
    void refusalShowsAFewLinesOfTheProgramsOutput_data();
    void refusalShowsAFewLinesOfTheProgramsOutput();
    void missingProgramIsReported();
    void programThatNeverAnswersIsTriedOncePerSession();
    void hungProgramEndsWithAllItStarted_data();
    void hungProgramEndsWithAllItStarted();
};

void TestMail::deliversSubjectAndBodyExactly() {
    MailSinkFixture sink;
    QVERIFY2(sink.started(), qPrintable(sink.error()));
    sink.useForMail();
    platform::MailSession session;
    QString error;
    QVERIFY2(session.signOn(&error), qPrintable(error));
    const QString body =
        QString::fromUtf8("Club Name:\r\nF\u00e9rreira's \u20ac 10 \r\n.\r\nlast \r\n ");
    // Long enough to fold, with a run of blanks and blanks at the end that must all arrive.
    const QString subject = QString::fromUtf8(
        "Northern Premier League Division One - Valmora Orderform For Caf\u00e9  United   ");
    QVERIFY2(session.send({"gm@valmora.example", subject, body}, &error), qPrintable(error));
    session.signOff();
    const QList<QByteArray> delivered = sink.messages(1);
    QCOMPARE(delivered.size(), 1);
    const DecodedMail mail = decodeMail(delivered.first());
    QCOMPARE(mail.to, QString("gm@valmora.example"));
    QCOMPARE(mail.subject, subject);
    QCOMPARE(mail.charset, QString("windows-1252"));
    // The sink's mailbox stores lines with LF ends and ends the message with a line end.
    QByteArray expected = platform::CodePage::windows1252().encode(body);
    expected.replace("\r\n", "\n");
    QCOMPARE(mail.body, expected + "\n");
}

// Several messages in one session: the sink hands them back as they arrived, whatever their
// files' times say.
void TestMail::messagesComeBackInTheOrderSent() {
    MailSinkFixture sink;
    QVERIFY2(sink.started(), qPrintable(sink.error()));
    sink.useForMail();
    platform::MailSession session;
    QString error;
    QVERIFY2(session.signOn(&error), qPrintable(error));
    const QStringList subjects{"Third Division", "First Division", "Second Division"};
    for (const QString& subject : subjects) {
        QVERIFY2(session.send({"gm@valmora.example", subject, "body"}, &error), qPrintable(error));
    }
    session.signOff();
    QStringList arrived;
    for (const QByteArray& raw : sink.messages(3)) {
        arrived << decodeMail(raw).subject;
    }
    QCOMPARE(arrived, subjects);
}

void TestMail::refusals_data() {
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<bool>("refused");
    QTest::newRow("ordinary") << "gm@example.org"
                              << "Valmora Orderform" << false;
    QTest::newRow("line break in address") << "gm@example.org\r\nBcc: x@y.z"
                                           << "s" << true;
    QTest::newRow("option-like address") << "-oQ/tmp x@y.z"
                                         << "s" << true;
    QTest::newRow("line break in subject") << "gm@example.org"
                                           << "a\nBcc: x@y.z" << true;
    QTest::newRow("empty address") << "  "
                                   << "s" << true;
    QTest::newRow("two addresses") << "a@example.org; b@example.org"
                                   << "s" << false;
    QTest::newRow("option-like second address") << "a@example.org; -oQ/tmp"
                                                << "s" << true;
    QTest::newRow("separators only") << " ; ;"
                                     << "s" << true;
}

void TestMail::refusals() {
    QFETCH(QString, to);
    QFETCH(QString, subject);
    QFETCH(bool, refused);
    QCOMPARE(!platform::mailRefusal({to, subject, "body"}).isEmpty(), refused);
    if (refused) {
        // Refused before any program runs: the program named here does not even exist.
        platform::MailHook::setProgram("/bin/true");
        platform::MailSession session;
        QString error;
        QVERIFY(session.signOn(&error));
        QVERIFY(!session.send({to, subject, "body"}, &error));
        QVERIFY(!error.isEmpty());
    }
}

void TestMail::refusedRecipientIsAFailure() {
    platform::MailHook::setProgram("/bin/false");
    platform::MailSession session;
    QString error;
    QVERIFY(session.signOn(&error));
    QVERIFY(!session.send({"gm@example.org", "s", "b"}, &error));
    QVERIFY(error.contains("exit code 1"));
}

// A failing mail program's error output is shown as a few lines of a width a message box can
// hold, marked where anything was left out. However much it writes on either output, the client
// holds little of it meanwhile, and the program never waits on a full pipe.
void TestMail::refusalShowsAFewLinesOfTheProgramsOutput_data() {
    QTest::addColumn<QByteArray>("ending");  // the program's shell lines after taking the message
    QTest::addColumn<QString>("refusal");
    const QString refused = "The mail program refused the message (exit code 75)";
    const QByteArray flood = "head -c 15728640";
    // A program that pours out text keeps its pipes open a while after, so that the client
    // would still be holding all of it.
    const QByteArray end = "sleep 0.5\nexit 75\n";
    const QString line = "msmtp: cannot connect to mail.example.org, port 25";
    QTest::newRow("15 MB on stderr")
        << "yes '" + line.toUtf8() + "' | " + flood + " >&2\n" + end
        << refused + ": " + QStringList(5, line).join('\n') + "\n(\u2026)";
    QTest::newRow("15 MB on stdout, nothing on stderr")
        << "yes 'delivered' | " + flood + "\n" + end << refused + ".";
    QTest::newRow("a few lines") << "printf 'first\\n\\nthird\\n' >&2\n" + end
                                 << refused + ": first\n\nthird";
    QTest::newRow("five lines") << "printf '1\\n2\\n3\\n4\\n5\\n' >&2\n" + end
                                << refused + ": 1\n2\n3\n4\n5";
    QTest::newRow("six lines") << "printf '1\\n2\\n3\\n4\\n5\\n6' >&2\n" + end
                               << refused + ": 1\n2\n3\n4\n5\n(\u2026)";
    QTest::newRow("long single line") << "yes | tr -d '\\n' | " + flood + " >&2\n" + end
                                      << refused + ": " + QString(200, 'y') + "\u2026\n(\u2026)";
    QTest::newRow("long line among short ones")
        << "printf 'a\\n' >&2; head -c 201 /dev/zero | tr '\\0' z >&2; printf '\\nb\\n' >&2\n" + end
        << refused + ": a\n" + QString(200, 'z') + "\u2026\nb";
    QTest::newRow("nothing on stderr") << end << refused + ".";
}

void TestMail::refusalShowsAFewLinesOfTheProgramsOutput() {
    QFETCH(QByteArray, ending);
    QFETCH(QString, refusal);
    const FakeMailProgram program(ending);
    QVERIFY(program.ready());
    program.useForMail(60000);
    platform::MailSession session;
    QString error;
    QVERIFY(session.signOn(&error));
    const qint64 before = heapInUse();
    qint64 most = before;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, [&] { most = std::max(most, heapInUse()); });
    sampler.start(5);
    QVERIFY(!session.send({"gm@example.org", "s", "b"}, &error));
    sampler.stop();
    QCOMPARE(error, refusal);
    // Far less than the 15 MB the loudest of them write.
    QVERIFY2(most - before < 4 << 20, qPrintable(QString::number(most - before)));
}

void TestMail::missingProgramIsReported() {
    platform::MailHook::setProgram("/nonexistent/sendmail");
    platform::MailSession session;
    QString error;
    QVERIFY(!session.signOn(&error));
    QCOMPARE(error, platform::noMailProgramText());
}

// Stopped at the limit, the program gets no further message of the same sign-on; the next
// sign-on tries it again.
void TestMail::programThatNeverAnswersIsTriedOncePerSession() {
    const FakeMailProgram silent(FakeMailProgram::Behaviour::NeverAnswers);
    QVERIFY(silent.ready());
    silent.useForMail(300);
    platform::MailSession session;
    QString error;
    QVERIFY(session.signOn(&error));
    QVERIFY(!session.send({"gm@example.org", "first", "b"}, &error));
    QVERIFY2(error.contains("did not finish within 0.3 seconds"), qPrintable(error));
    QVERIFY(!session.send({"gm@example.org", "second", "b"}, &error));
    QVERIFY2(error.startsWith("Not tried"), qPrintable(error));
    QCOMPARE(silent.starts(), 1);
    session.signOff();

    QVERIFY(session.signOn(&error));
    QVERIFY(!session.send({"gm@example.org", "again", "b"}, &error));
    QVERIFY2(error.contains("did not finish"), qPrintable(error));
    QCOMPARE(silent.starts(), 2);
}

// A sendmail script that starts a child and hangs: at the limit, or once the manager stops
// waiting, neither the script nor its child is left, and the session tries no further message.
void TestMail::hungProgramEndsWithAllItStarted_data() {
    QTest::addColumn<int>("limitMs");
    QTest::addColumn<int>("stopAfterMs");  // 0: the manager waits as long as it takes
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("nextFailure");
    QTest::newRow("at the limit") << 500 << 0 << "did not finish within 0.5 seconds"
                                  << "did not answer an earlier message";
    QTest::newRow("stopped by the manager")
        << 60000 << 300 << "You stopped waiting for the mail program"
        << "you stopped waiting for the mail program on an earlier message";
}

void TestMail::hungProgramEndsWithAllItStarted() {
    QFETCH(int, limitMs);
    QFETCH(int, stopAfterMs);
    QFETCH(QString, failure);
    QFETCH(QString, nextFailure);
    const FakeMailProgram hanging(FakeMailProgram::Behaviour::HangsWithChild);
    QVERIFY(hanging.ready());
    hanging.useForMail(limitMs);
    StoppingPrompter prompter(stopAfterMs, [&hanging] { return hanging.processes().size() == 2; });

    platform::MailSession session;
    QString error;
    QVERIFY(session.signOn(&error));
    QVERIFY(!session.send({"gm@example.org", "first", "b"}, &error,
                          {&prompter, "Sending the orderform of Ash Vale to the game master"}));
    QVERIFY2(error.contains(failure), qPrintable(error));
    const QList<qint64> started = hanging.processes();
    QCOMPARE(started.size(), 2);
    const QList<qint64> left = remainingProcesses(started, kOutcomeCeilingMs);
    QVERIFY2(left.isEmpty(), qPrintable(QString("left running: %1 of %2, %3")
                                            .arg(left.size())
                                            .arg(started[0])
                                            .arg(started[1])));

    QVERIFY(!session.send({"gm@example.org", "second", "b"}, &error, {&prompter, "second"}));
    QVERIFY2(error.contains(nextFailure), qPrintable(error));
    QCOMPARE(hanging.starts(), 1);
    if (stopAfterMs > 0) {
        // Told what is sent and how long it may take, then the time waited as it grew.
        QCOMPARE(prompter.texts,
                 QStringList{"Sending the orderform of Ash Vale to the game master"});
        QCOMPARE(prompter.limits, QList<int>{limitMs});
        QVERIFY(prompter.waited.size() >= 2);
        QVERIFY(std::is_sorted(prompter.waited.begin(), prompter.waited.end()));
        QVERIFY(prompter.waited.last() >= stopAfterMs);
    }
}

QTEST_GUILESS_MAIN(TestMail)
#include "tst_mail.moc"
