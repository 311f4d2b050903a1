/*
 * Runs a local SMTP sink as a Python child process and points the mail layer at msmtp configured
 * for that sink's port. It also writes shell scripts that serve as the mail program, and they
 * record each start and, in one behaviour, two process ids in files under their own temporary
 * folder. The tests read those files back through starts(), processes() and remainingProcesses(),
 * which inspects /proc. Messages are read back from the sink's arrivals list and maildir, and
 * decodeMail parses one of them with vmime. A MailSinkFixture's useForMail() and messages() only
 * mean something once started() is true.
 */
#include "support/MailSink.h"

#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QThread>

#include <vmime/platforms/posix/posixHandler.hpp>
#include <vmime/vmime.hpp>

#include <signal.h>

#include <sstream>

#include "platform/Mail.h"

namespace {

// The sink: aiosmtpd storing each message in a maildir, as its Mailbox handler does, and
// appending "<arrival number> <maildir key>" to `arrivals` once the message is on disk. It
// listens on a port the system picks and prints that port, so that no other program can take
// the port between choosing it and listening on it.
constexpr char kSinkProgram[] = R"(
import asyncio, os, sys
from aiosmtpd.handlers import Mailbox
from aiosmtpd.smtp import SMTP

class ArrivalMailbox(Mailbox):
    def __init__(self, folder):
        super().__init__(os.path.join(folder, "maildir"))
        self.arrivals = open(os.path.join(folder, "arrivals"), "a")
        self.count = 0

    def handle_message(self, message):
        key = self.mailbox.add(message)
        self.count += 1
        self.arrivals.write("%d %s\n" % (self.count, key))
        self.arrivals.flush()

async def main(folder):
    handler = ArrivalMailbox(folder)
    server = await asyncio.get_running_loop().create_server(
        lambda: SMTP(handler), "127.0.0.1", 0)
    print("port %d" % server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()

asyncio.run(main(sys.argv[1]))
)";

}  // namespace

// Stops at the first step that fails, leaving error_ set and started_ false: msmtp missing, Python
// not starting, or no port line before the ceiling. The msmtprc is written only after the port is
// known, so config_ stays empty when it isn't.
MailSinkFixture::MailSinkFixture() {
    const QString msmtp = QStringLiteral("/usr/bin/msmtp");
    if (!QFile::exists(msmtp)) {
        error_ = "msmtp is not installed";
        return;
    }
    // The Python program goes in inline through -c, with the temporary folder as its argument, so
    // the maildir and the arrivals file live under dir_.
    sink_.start(QStringLiteral("/usr/bin/python3"),
                {"-c", QString::fromLatin1(kSinkProgram), dir_.path()});
    if (!sink_.waitForStarted(kOutcomeCeilingMs)) {
        error_ = "the SMTP sink did not start";
        return;
    }
    // The sink prints its port once it listens; anything before it is not the port.
    static const QRegularExpression portLine(QStringLiteral("^port (\\d+)$"));
    quint16 port = 0;
    QElapsedTimer timer;
    timer.start();
    // Ends on a found port, on the ceiling, or when the sink exits (for example at an import
    // error). A 200 ms wait that brings nothing just runs the checks again.
    while (port == 0 && timer.elapsed() < kOutcomeCeilingMs && sink_.state() == QProcess::Running) {
        if (!sink_.canReadLine() && !sink_.waitForReadyRead(200)) {
            continue;
        }
        // Reads every whole line buffered so far and skips any that is not the port line. It stops
        // at the first match.
        while (port == 0 && sink_.canReadLine()) {
            const QString line = QString::fromLocal8Bit(sink_.readLine()).trimmed();
            const QRegularExpressionMatch match = portLine.match(line);
            if (match.hasMatch()) {
                port = match.captured(1).toUShort();
            }
        }
    }
    if (port == 0) {
        // Whatever the sink printed, including a Python traceback on stderr, goes into the error
        // so that the test shows why it failed.
        error_ =
            "the SMTP sink does not listen: " +
            QString::fromLocal8Bit(sink_.readAllStandardOutput() + sink_.readAllStandardError());
        return;
    }
    started_ = true;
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
    // The mail hook is reset before the sink is killed, so the mail layer is no longer pointed at
    // this config once the fixture goes.
    platform::MailHook::reset();
    sink_.kill();
    sink_.waitForFinished(kOutcomeCeilingMs);
}

void MailSinkFixture::useForMail() const {
    platform::MailHook::setProgram(QStringLiteral("/usr/bin/msmtp"), {"-C", config_});
}

FakeMailProgram::FakeMailProgram(Behaviour behaviour) {
    // The folder is single-quoted for the shell, so a blank in its path survives.
    const QByteArray dir = "'" + QFile::encodeName(dir_.path()) + "'";
    QByteArray ending;
    switch (behaviour) {
        case Behaviour::Accepts:
            ending = "exit 0\n";
            break;
        case Behaviour::NeverAnswers:
            // exec makes sleep replace the shell, so the process the mail layer started is the one
            // that waits.
            ending = "exec sleep 600\n";
            break;
        case Behaviour::HangsWithChild:
            // The ids go through a temporary file so that the test never reads half of them;
            // the waiting program is then the sleep that replaces the shell.
            ending =
                "sleep 300 &\n"
                "echo $$ $! > " +
                dir + "/pids.new && mv " + dir + "/pids.new " + dir +
                "/pids\n"
                "exec sleep 600\n";
            break;
    }
    write(ending);
}

FakeMailProgram::FakeMailProgram(const QByteArray& ending) {
    write(ending);
}

// Each script appends "started" to starts and reads all of stdin into /dev/null before the ending
// runs, so it takes in the whole message. ready_ needs a valid temporary folder, a complete write
// and flush, and the owner-execute bit.
void FakeMailProgram::write(const QByteArray& ending) {
    program_ = dir_.path() + QStringLiteral("/sendmail");
    const QByteArray dir = "'" + QFile::encodeName(dir_.path()) + "'";
    const QByteArray script =
        "#!/bin/sh\n"
        "echo started >> " +
        dir +
        "/starts\n"
        "cat > /dev/null\n" +
        ending;
    QFile file(program_);
    ready_ = dir_.isValid() && file.open(QIODevice::WriteOnly) &&
             file.write(script) == script.size() && file.flush();
    file.close();
    ready_ = ready_ && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

FakeMailProgram::~FakeMailProgram() {
    // With 0 ms, remainingProcesses checks once. Every id still there gets SIGKILL, and when no
    // pids file exists nothing is killed.
    for (const qint64 pid : remainingProcesses(processes(), 0)) {
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
}

QList<qint64> FakeMailProgram::processes() const {
    QFile file(dir_.path() + QStringLiteral("/pids"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<qint64> pids;
    // simplified() folds away the trailing newline and any runs of blanks. Only exactly two
    // positive numbers are returned; anything else, such as a missing file, gives an empty list.
    for (const QByteArray& field : file.readAll().simplified().split(' ')) {
        if (const qint64 pid = field.toLongLong(); pid > 0) {
            pids << pid;
        }
    }
    return pids.size() == 2 ? pids : QList<qint64>{};
}

void FakeMailProgram::useForMail(int limitMs) const {
    platform::MailHook::setProgram(program_);
    platform::MailHook::setTimeLimit(limitMs);
}

int FakeMailProgram::starts() const {
    QFile log(dir_.path() + QStringLiteral("/starts"));
    // One line per start, so the count of newlines is the number of starts. It is 0 when no start
    // has been noted.
    return log.open(QIODevice::ReadOnly) ? static_cast<int>(log.readAll().count('\n')) : 0;
}

namespace {

bool processRemains(qint64 pid) {
    // When the stat file cannot be opened, the process counts as gone.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    // "pid (name) state ppid ...": the name may hold blanks and parentheses, the last ")" ends it.
    const QByteArray line = stat.readAll();
    // Two characters past the last ")" begin the state, then the parent id. For example, "123 (a)
    // b) Z 456 ..." gives the fields "Z" and "456".
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 2) {
        return false;
    }
    // Any state other than zombie counts as remaining. A zombie counts only when this test program
    // is its parent.
    return fields[0] != "Z" || fields[1].toLongLong() == QCoreApplication::applicationPid();
}

}  // namespace

// Checks every 50 ms until none remain or withinMs has passed; a withinMs of 0 makes a single
// pass. The result is the set from the last pass.
QList<qint64> remainingProcesses(const QList<qint64>& pids, int withinMs) {
    QElapsedTimer timer;
    timer.start();
    QList<qint64> remaining;
    for (;;) {
        remaining.clear();
        for (const qint64 pid : pids) {
            if (processRemains(pid)) {
                remaining << pid;
            }
        }
        if (remaining.isEmpty() || timer.elapsed() >= withinMs) {
            return remaining;
        }
        QThread::msleep(50);
    }
}

// Rereads the whole arrivals file on each pass until at least count messages are found or the
// ceiling passes. A count of 0 returns after one pass.
QList<QByteArray> MailSinkFixture::messages(int count) const {
    QElapsedTimer timer;
    timer.start();
    QList<QByteArray> found;
    do {
        QFile arrivals(dir_.path() + "/arrivals");
        const QByteArray list = arrivals.open(QIODevice::ReadOnly) ? arrivals.readAll() : "";
        // Only whole lines: the sink may be writing the next one.
        QMap<int, QByteArray> byArrival;
        // left(lastIndexOf + 1) drops a half-written last line. With no newline at all, that is
        // left(-1 + 1), an empty list. The split leaves a trailing empty element, which the size
        // check drops.
        for (const QByteArray& line : list.left(list.lastIndexOf('\n') + 1).split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            QFile message(dir_.path() + "/maildir/new/" + QString::fromLatin1(fields.value(1)));
            // The size check comes first, so a short line never opens the bare maildir/new/ path.
            // Keying the QMap by arrival number orders the result by arrival, whatever order the
            // lines appear in.
            if (fields.size() == 2 && message.open(QIODevice::ReadOnly)) {
                byArrival.insert(fields[0].toInt(), message.readAll());
            }
        }
        found = byArrival.values();
        if (found.size() >= count) {
            break;
        }
        QThread::msleep(50);
    } while (timer.elapsed() < kOutcomeCeilingMs);
    return found;
}

DecodedMail decodeMail(const QByteArray& raw) {
    // vmime needs a platform handler before parsing; it is set again on every call.
    vmime::platform::setHandler<vmime::platforms::posix::posixHandler>();
    vmime::message msg;
    msg.parse(std::string(raw.constData(), raw.size()));
    DecodedMail mail;
    auto header = msg.getHeader();
    auto to = header->To()->getValue<vmime::addressList>();
    for (std::size_t i = 0; i < to->getAddressCount(); ++i) {
        // Only mailbox entries of To: are kept. A group address fails the cast and is skipped, and
        // to stays empty when no mailbox is found.
        auto box = vmime::dynamicCast<vmime::mailbox>(to->getAddressAt(i));
        if (box) {
            mail.recipients << QString::fromStdString(box->getEmail().toString());
        }
    }
    mail.to = mail.recipients.value(0);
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
