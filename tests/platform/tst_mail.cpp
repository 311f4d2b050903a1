#include <QtTest>

#include "platform/CodePage.h"
#include "platform/Mail.h"
#include "support/MailSink.h"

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
    void missingProgramIsReported();
    void programThatNeverAnswersIsTriedOncePerSession();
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

QTEST_GUILESS_MAIN(TestMail)
#include "tst_mail.moc"
