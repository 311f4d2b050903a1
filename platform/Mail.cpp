#include "platform/Mail.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

#include "platform/CodePage.h"
#include "platform/Modules.h"
#include "platform/ProcessGroup.h"
#include "platform/QuotedText.h"
#include "platform/mime/MimeModule.h"

namespace platform {
namespace {

struct HookState {
    bool set = false;
    QString program;
    QStringList arguments;
    int timeLimitMs = kMailProgramTimeLimitMs;
};

HookState& hook() {
    static HookState state;
    return state;
}

// The MIME writer, loaded once: beside an installed program in its lib/valmora folder, else where
// the build made it. Empty, with the reason, when it cannot be loaded.
using MimeWriter = ModuleFunction<mime::ComposeFunction>;

const MimeWriter& mimeWriter() {
    static const MimeWriter writer = loadModuleFunction<mime::ComposeFunction>(
        VALMORA_MIME_MODULE_NAME, VALMORA_MIME_MODULE_BUILD_PATH, mime::kComposeSymbol);
    return writer;
}

std::string charsetName(const CodePage& codePage) {
    return "windows-" + std::to_string(codePage.number());
}

std::string bytes(const QByteArray& b) {
    return std::string(b.constData(), b.size());
}

// How often the person waiting is told the time waited, and asked whether to go on.
constexpr int kNoticeIntervalMs = 250;

// What a refusal shows of the mail program's error output: the first kKeptErrorBytes of it, and
// of those at most kShownErrorLines lines of at most kShownErrorWidth characters each. A program
// that pours out text must neither fill the client's memory nor make a message box taller than
// the screen.
constexpr qsizetype kKeptErrorBytes = 4096;
constexpr qsizetype kShownErrorLines = 5;
constexpr qsizetype kShownErrorWidth = 200;

// The mail program's error output as it arrives: the start kept, the rest read and dropped, so
// that the program never waits on a full pipe.
class ErrorOutput {
public:
    void take(QProcess& process) {
        const QByteArray arrived = process.readAllStandardError();
        const qsizetype room = kKeptErrorBytes - kept_.size();
        kept_ += arrived.left(room);
        leftOut_ = leftOut_ || arrived.size() > room;
    }

    // The lines a refusal shows, a line "(…)" after them when more was said; empty when the
    // program said nothing.
    QString shown() const {
        // The bytes kept may end inside a character: the decoder holds that part back.
        QStringDecoder decode(QStringDecoder::System);
        const QString text = QString(decode(kept_)).trimmed();
        if (text.isEmpty()) {
            return {};
        }
        QStringList lines = text.split(u'\n');
        const bool more = leftOut_ || lines.size() > kShownErrorLines;
        lines = lines.mid(0, kShownErrorLines);
        for (QString& line : lines) {
            if (line.size() > kShownErrorWidth) {
                const qsizetype cut =
                    kShownErrorWidth - (line[kShownErrorWidth - 1].isHighSurrogate() ? 1 : 0);
                line = line.left(cut) + u'\u2026';
            }
        }
        if (more) {
            lines << QStringLiteral("(\u2026)");
        }
        return lines.join(u'\n');
    }

private:
    QByteArray kept_;
    bool leftOut_ = false;
};

enum class WaitEnd { Ended, FailedToStart, TimedOut, Stopped };

// Waits for the mail program until it ends, passes the limit or the manager stops waiting. The
// event loop runs meanwhile, so that the windows keep painting and the notice can be answered;
// with no notice, input waits until the program is done, since nothing may start meanwhile.
WaitEnd waitForMailProgram(QProcess& process, int limitMs, WaitNotice* notice) {
    QEventLoop waiting;
    QObject::connect(&process, &QProcess::finished, &waiting, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &waiting,
                     [&waiting](QProcess::ProcessError e) {
                         if (e == QProcess::FailedToStart) {
                             waiting.quit();
                         }
                     });
    QTimer tick;
    tick.setSingleShot(true);
    QObject::connect(&tick, &QTimer::timeout, &waiting, &QEventLoop::quit);
    const QEventLoop::ProcessEventsFlags flags =
        notice ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
    QElapsedTimer clock;
    clock.start();
    while (process.state() != QProcess::NotRunning) {
        const qint64 waited = clock.elapsed();
        if (waited >= limitMs) {
            return WaitEnd::TimedOut;
        }
        if (notice && !notice->keepWaiting(static_cast<int>(waited))) {
            return WaitEnd::Stopped;
        }
        tick.start(static_cast<int>(std::min<qint64>(kNoticeIntervalMs, limitMs - waited)));
        waiting.exec(flags);
    }
    return process.error() == QProcess::FailedToStart ? WaitEnd::FailedToStart : WaitEnd::Ended;
}

QString findMailProgram() {
    for (const char* path : {"/usr/sbin/sendmail", "/usr/lib/sendmail"}) {
        if (QFileInfo(QString::fromLatin1(path)).isExecutable()) {
            return QString::fromLatin1(path);
        }
    }
    return QStandardPaths::findExecutable(
        QStringLiteral("sendmail"),
        {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/usr/lib")});
}

}  // namespace

QStringList mailAddresses(const QString& to) {
    QStringList addresses;
    for (const QString& part : to.split(u';')) {
        if (!part.trimmed().isEmpty()) {
            addresses << part.trimmed();
        }
    }
    return addresses;
}

QString mailRefusal(const MailMessage& message) {
    const auto hasBreak = [](const QString& s) { return s.contains(u'\r') || s.contains(u'\n'); };
    const QStringList addresses = mailAddresses(message.to);
    if (addresses.isEmpty()) {
        return QStringLiteral("There is no recipient address.");
    }
    for (const QString& address : addresses) {
        if (hasBreak(message.to) || address.startsWith(u'-')) {
            return QStringLiteral("The recipient address %1 is not a valid e-mail address.")
                .arg(quoted(QString(hasBreak(message.to) ? message.to : address)
                                .replace(u'\r', u' ')
                                .replace(u'\n', u' ')));
        }
    }
    if (hasBreak(message.subject)) {
        return QStringLiteral("The subject of the message holds a line break.");
    }
    return {};
}

QByteArray composeMail(const MailMessage& message, const CodePage& codePage) {
    const MimeWriter& writer = mimeWriter();
    if (!writer.function) {
        throw std::runtime_error(writer.failure.toStdString());
    }
    mime::MimeMessage mime;
    for (const QString& address : mailAddresses(message.to)) {
        mime.to.push_back(address.toStdString());
    }
    mime.charset = charsetName(codePage);
    mime.subject = bytes(codePage.encode(message.subject));
    mime.body = bytes(codePage.encode(message.body));
    const mime::ComposedMessage composed = writer.function(mime);
    if (!composed.composed) {
        throw std::runtime_error(composed.error);
    }
    return QByteArray(composed.bytes.data(), static_cast<qsizetype>(composed.bytes.size()));
}

QString noMailProgramText() {
    return QStringLiteral(
        "No mail program was found on this computer (a sendmail-compatible program such as "
        "msmtp or a mail server).");
}

bool MailSession::signOn(QString* error) {
    const HookState& h = hook();
    program_ = h.set ? h.program : findMailProgram();
    arguments_ = h.set ? h.arguments : QStringList();
    notAnswered_.clear();
    if (program_.isEmpty() || !QFileInfo(program_).isExecutable()) {
        program_.clear();
        if (error) {
            *error = noMailProgramText();
        }
        return false;
    }
    return true;
}

bool MailSession::send(const MailMessage& message, QString* error, const MailWait& wait) {
    auto fail = [&](const QString& why) {
        if (error) {
            *error = why;
        }
        return false;
    };
    if (program_.isEmpty()) {
        return fail(noMailProgramText());
    }
    if (!notAnswered_.isEmpty()) {
        return fail(notAnswered_);
    }
    if (const QString refusal = mailRefusal(message); !refusal.isEmpty()) {
        return fail(refusal);
    }
    QByteArray mime;
    try {
        mime = composeMail(message, gameCodePage());
    } catch (const std::exception& e) {
        return fail(QStringLiteral("The message could not be composed: %1")
                        .arg(QString::fromLocal8Bit(e.what())));
    }
    const int limitMs = hook().timeLimitMs;
    std::unique_ptr<WaitNotice> notice;
    if (wait.prompter) {
        notice = wait.prompter->beginWait(wait.text, limitMs);
    }
    ErrorOutput errorOutput;  // before the process: ending it may still deliver output
    QProcess process;
    startInOwnProcessGroup(process);
    // Nothing the program says on its standard output matters; its error output is the reason
    // for a refusal, read as it arrives so that the pipe never fills.
    process.setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(&process, &QProcess::readyReadStandardError,
                     [&process, &errorOutput] { errorOutput.take(process); });
    // -t: the recipients come from the To: header only; -i: a lone "." is not the end.
    process.start(program_, arguments_ + QStringList{QStringLiteral("-t"), QStringLiteral("-i")});
    process.write(mime);
    process.closeWriteChannel();
    switch (waitForMailProgram(process, limitMs, notice.get())) {
        case WaitEnd::FailedToStart:
            return fail(QStringLiteral("The mail program %1 could not be started.").arg(program_));
        case WaitEnd::TimedOut:
            endProcessGroup(process);
            notAnswered_ =
                QStringLiteral("Not tried: the mail program %1 did not answer an earlier message.")
                    .arg(program_);
            return fail(QStringLiteral("The mail program %1 did not finish within %2 seconds.")
                            .arg(program_)
                            .arg(limitMs / 1000.0));
        case WaitEnd::Stopped:
            endProcessGroup(process);
            notAnswered_ = QStringLiteral(
                "Not tried: you stopped waiting for the mail program on an earlier message.");
            // The program may have passed the message on before it was stopped; nobody can
            // tell, so it counts as not sent.
            return fail(QStringLiteral("You stopped waiting for the mail program %1; the "
                                       "message counts as not sent.")
                            .arg(program_));
        case WaitEnd::Ended:
            break;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        errorOutput.take(process);
        const QString said = errorOutput.shown();
        return fail(QStringLiteral("The mail program refused the message (exit code %1)%2")
                        .arg(process.exitCode())
                        .arg(said.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + said));
    }
    return true;
}

namespace MailHook {
void setProgram(const QString& program, const QStringList& arguments) {
    HookState& h = hook();
    h.set = true;
    h.program = program;
    h.arguments = arguments;
}
void reset() {
    hook() = HookState{};
}
void setTimeLimit(int milliseconds) {
    hook().timeLimitMs = milliseconds;
}
}  // namespace MailHook

}  // namespace platform
