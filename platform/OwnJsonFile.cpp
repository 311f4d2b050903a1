/*
 * Reads a JSON object this program wrote. The file is opened without following a link, must be a
 * plain file within the kind's size limit, must parse to an object whose kind key equals the
 * expected kind, and must carry a "version" from oldestVersion up to the kind's current one. Each
 * failure gives no value and sets why, which must not be null. The overload without oldestVersion
 * accepts only the current version.
 */
#include "platform/OwnJsonFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonValue>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

std::optional<QByteArray> plainFileBytes(const QString& path, qint64 maxBytes,
                                         const QString& tooLarge, QString* why) {
    // O_NONBLOCK keeps opening a FIFO from waiting for a writer, and O_CLOEXEC keeps the
    // descriptor from child processes.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *why = errno == ELOOP ? QStringLiteral("it is a link, not a file") : qt_error_string(errno);
        return std::nullopt;
    }
    QFile file;
    struct stat st {};
    // fstat checks the descriptor that will be read, so the file cannot be swapped after the
    // check; directories, devices and FIFOs are refused.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *why = QStringLiteral("it is not a plain file");
        return std::nullopt;
    }
    // Once opened, the QFile owns the descriptor and closes it; before that each failure closes it
    // here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *why = file.errorString();
        return std::nullopt;
    }
    if (st.st_size > maxBytes) {
        *why = QStringLiteral("it holds %1 bytes, more than ").arg(st.st_size) + tooLarge;
        return std::nullopt;
    }
    // Reading at most maxBytes also caps a file that grew after fstat.
    return file.read(maxBytes);
}

}  // namespace

std::optional<QJsonObject> readOwnJsonFile(const QString& path, const OwnJsonKind& kind,
                                           QString* why) {
    return readOwnJsonFile(path, kind, kind.version, why);
}

std::optional<QJsonObject> readOwnJsonFile(const QString& path, const OwnJsonKind& kind,
                                           int oldestVersion, QString* why) {
    const std::optional<QByteArray> bytes = plainFileBytes(path, kind.maxBytes, kind.tooLarge, why);
    if (!bytes) {
        return std::nullopt;
    }
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &parse);
    const QJsonObject object = document.object();
    // Parse errors, documents that are not objects and objects of another kind all give the same
    // notOurs reason.
    if (parse.error != QJsonParseError::NoError || !document.isObject() ||
        object.value(kind.kindKey).toString() != kind.kind) {
        *why = kind.notOurs;
        return std::nullopt;
    }
    const QJsonValue version = object.value(QStringLiteral("version"));
    bool known = false;
    // Tries each version from oldestVersion through the current one and stops at the first match;
    // with oldestVersion above the current version nothing matches.
    for (int v = oldestVersion; v <= kind.version && !known; ++v) {
        known = version == QJsonValue(v);
    }
    if (!known) {
        *why = oldestVersion == kind.version
                   ? QStringLiteral("it is not of the version this program writes")
                   : QStringLiteral("it is not of a version this program reads");
        return std::nullopt;
    }
    return object;
}

}  // namespace platform
