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
// accepts it at once or never answers, waiting until the mail layer stops it.
class FakeMailProgram {
public:
    enum class Behaviour { Accepts, NeverAnswers };
    explicit FakeMailProgram(Behaviour behaviour);
    bool ready() const { return ready_; }
    // Points the mail layer at it, with `limitMs` for each message.
    void useForMail(int limitMs) const;
    // How many times the mail layer started it.
    int starts() const;

private:
    QTemporaryDir dir_;
    QString program_;
    bool ready_ = false;
};

struct DecodedMail {
    QString to;              // the first recipient
    QStringList recipients;  // every address of the To: header, in its order
    QString subject;
    QByteArray body;  // after MIME decoding, in the message's charset
    QString charset;
};

// Parses one delivered message with the MIME library.
DecodedMail decodeMail(const QByteArray& raw);
