#include "support/MailSink.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <vmime/platforms/posix/posixHandler.hpp>
#include <vmime/vmime.hpp>

#include <algorithm>
#include <sstream>

#include "platform/Mail.h"

MailSinkFixture::MailSinkFixture() {
    const QString msmtp = QStringLiteral("/usr/bin/msmtp");
    if (!QFile::exists(msmtp)) {
        error_ = "msmtp is not installed";
        return;
    }
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    sink_.setProcessChannelMode(QProcess::MergedChannels);
    sink_.start(QStringLiteral("/usr/bin/python3"),
                {"-m", "aiosmtpd", "-n", "-c", "aiosmtpd.handlers.Mailbox",
                 dir_.path() + "/maildir", "-l", QStringLiteral("127.0.0.1:%1").arg(port)});
    if (!sink_.waitForStarted(5000)) {
        error_ = "the SMTP sink did not start";
        return;
    }
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(200)) {
            started_ = true;
            break;
        }
        QThread::msleep(100);
    }
    if (!started_) {
        error_ = "the SMTP sink does not listen: " + QString::fromLocal8Bit(sink_.readAll());
        return;
    }
    config_ = dir_.path() + "/msmtprc";
    QFile config(config_);
    config.open(QIODevice::WriteOnly);
    config.write(QStringLiteral("account default\nhost 127.0.0.1\nport %1\n"
                                "from manager@example.org\nauth off\ntls off\n")
                     .arg(port)
                     .toLatin1());
    config.close();
    config.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

MailSinkFixture::~MailSinkFixture() {
    platform::MailHook::reset();
    sink_.kill();
    sink_.waitForFinished(2000);
}

void MailSinkFixture::useForMail() const {
    platform::MailHook::setProgram(QStringLiteral("/usr/bin/msmtp"), {"-C", config_});
}

QList<QByteArray> MailSinkFixture::messages(int count) const {
    QElapsedTimer timer;
    timer.start();
    QList<QByteArray> found;
    do {
        found.clear();
        QDir newDir(dir_.path() + "/maildir/new");
        QFileInfoList files = newDir.entryInfoList(QDir::Files);
        std::sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
            return a.fileTime(QFileDevice::FileModificationTime) <
                   b.fileTime(QFileDevice::FileModificationTime);
        });
        for (const QFileInfo& info : files) {
            QFile f(info.filePath());
            f.open(QIODevice::ReadOnly);
            found.append(f.readAll());
        }
        if (found.size() >= count) {
            break;
        }
        QThread::msleep(50);
    } while (timer.elapsed() < 5000);
    return found;
}

DecodedMail decodeMail(const QByteArray& raw) {
    vmime::platform::setHandler<vmime::platforms::posix::posixHandler>();
    vmime::message msg;
    msg.parse(std::string(raw.constData(), raw.size()));
    DecodedMail mail;
    auto header = msg.getHeader();
    auto to = header->To()->getValue<vmime::addressList>();
    if (to->getAddressCount() > 0) {
        auto box = vmime::dynamicCast<vmime::mailbox>(to->getAddressAt(0));
        if (box) {
            mail.to = QString::fromStdString(box->getEmail().toString());
        }
    }
    auto body = msg.getBody();
    mail.charset = QString::fromStdString(body->getCharset().getName());
    mail.subject = QString::fromStdString(
        header->Subject()->getValue<vmime::text>()->getConvertedText(vmime::charset("utf-8")));
    std::ostringstream out;
    vmime::utility::outputStreamAdapter adapter(out);
    body->getContents()->extract(adapter);
    const std::string text = out.str();
    mail.body = QByteArray(text.data(), static_cast<qsizetype>(text.size()));
    return mail;
}
