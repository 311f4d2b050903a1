#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A local SMTP sink (aiosmtpd) on 127.0.0.1 and a msmtp configuration that delivers to it, so
// that tests send real mail through a real sendmail-compatible program and read it back.
class MailSinkFixture {
public:
    MailSinkFixture();
    ~MailSinkFixture();
    bool started() const { return started_; }
    QString error() const { return error_; }
    // Points the mail layer at msmtp configured for this sink.
    void useForMail() const;
    // The raw messages delivered so far, in the order the sink took them in; waits up to `count`
    // of them.
    QList<QByteArray> messages(int count = 0) const;

private:
    QTemporaryDir dir_;
    QProcess sink_;
    QString config_;
    bool started_ = false;
    QString error_;
};

// A mail program of the test's own: it notes each start, takes in the message, and then either
// accepts it at once or never answers, waiting until the mail layer stops it. One that hangs
// with a child first starts a child of its own in the background, as a sendmail script may, and
// notes its own and the child's process ids.
class FakeMailProgram {
public:
    enum class Behaviour { Accepts, NeverAnswers, HangsWithChild };
    explicit FakeMailProgram(Behaviour behaviour);
    // One that, once it has taken in the message, runs these shell lines of the test's own.
    explicit FakeMailProgram(const QByteArray& ending);
    // Ends whatever of it is still running.
    ~FakeMailProgram();
    bool ready() const { return ready_; }
    // Points the mail layer at it, with `limitMs` for each message.
    void useForMail(int limitMs) const;
    // How many times the mail layer started it.
    int starts() const;
    // The process ids of its last start that hangs with a child: the program's, then the
    // child's; empty until both are noted.
    QList<qint64> processes() const;

private:
    void write(const QByteArray& ending);
    QTemporaryDir dir_;
    QString program_;
    bool ready_ = false;
};

// The processes of `pids` still there after waiting up to `withinMs` for them to go. A zombie
// counts only when this program is its parent and so had to reap it.
QList<qint64> remainingProcesses(const QList<qint64>& pids, int withinMs);

struct DecodedMail {
    QString to;              // the first recipient
    QStringList recipients;  // every address of the To: header, in its order
    QString subject;
    QByteArray body;  // after MIME decoding, in the message's charset
    QString charset;
};

// Parses one delivered message with the MIME library.
DecodedMail decodeMail(const QByteArray& raw);
