#include "platform/Mail.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <stdexcept>

#include "platform/CodePage.h"
#include "platform/Modules.h"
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
            return QStringLiteral("The recipient address \"%1\" is not a valid e-mail address.")
                .arg(QString(hasBreak(message.to) ? message.to : address)
                         .replace(u'\r', u' ')
                         .replace(u'\n', u' '));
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
    answering_ = true;
    if (program_.isEmpty() || !QFileInfo(program_).isExecutable()) {
        program_.clear();
        if (error) {
            *error = noMailProgramText();
        }
        return false;
    }
    return true;
}

bool MailSession::send(const MailMessage& message, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) {
            *error = why;
        }
        return false;
    };
    if (program_.isEmpty()) {
        return fail(noMailProgramText());
    }
    if (!answering_) {
        return fail(
            QStringLiteral("Not tried: the mail program %1 did not answer an earlier message.")
                .arg(program_));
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
    QProcess process;
    // The mail program may take its time (a slow or hung server): the window keeps painting
    // meanwhile, and the program is stopped when it passes the limit.
    QEventLoop waiting;
    bool failedToStart = false;
    QObject::connect(&process, &QProcess::finished, &waiting, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &waiting,
                     [&waiting, &failedToStart](QProcess::ProcessError e) {
                         if (e == QProcess::FailedToStart) {
                             failedToStart = true;
                             waiting.quit();
                         }
                     });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &waiting, &QEventLoop::quit);
    // -t: the recipients come from the To: header only; -i: a lone "." is not the end.
    process.start(program_, arguments_ + QStringList{QStringLiteral("-t"), QStringLiteral("-i")});
    process.write(mime);
    process.closeWriteChannel();
    limit.start(hook().timeLimitMs);
    if (process.state() != QProcess::NotRunning || !failedToStart) {
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (failedToStart) {
        return fail(QStringLiteral("The mail program %1 could not be started.").arg(program_));
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(1000);
        answering_ = false;
        return fail(QStringLiteral("The mail program %1 did not finish within %2 seconds.")
                        .arg(program_)
                        .arg(hook().timeLimitMs / 1000.0));
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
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
