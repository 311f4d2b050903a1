#include "platform/TextFile.h"

#include <QFile>

#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/FileLimits.h"

#include <algorithm>

namespace platform {

std::optional<QStringList> readLines(const QString& path, QString* error) {
    return readLines(path, gameCodePage(), error);
}

QString cannotOpenReason() {
    return QStringLiteral("the file is missing or cannot be opened");
}

QString tooLargeReason() {
    return QStringLiteral("the file is larger than %1, far more than any game file")
        .arg(limitText(kMaxGameFileBytes));
}

std::optional<QByteArray> readGameBytes(const QString& path, QString* error) {
    const auto failed = [error](const QString& reason) {
        if (error) {
            *error = reason;
        }
        return std::nullopt;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return failed(cannotOpenReason());
    }
    if (file.size() > kMaxGameFileBytes) {
        return failed(tooLargeReason());
    }
    // At most one byte past the limit, should the file have grown since its size was taken.
    QByteArray bytes = file.read(std::min(file.size(), kMaxGameFileBytes) + 1);
    if (bytes.size() > kMaxGameFileBytes) {
        return failed(tooLargeReason());
    }
    return bytes;
}

std::optional<QStringList> readLines(const QString& path, const CodePage& codePage,
                                     QString* error) {
    const std::optional<QByteArray> bytes = readGameBytes(path, error);
    if (!bytes) {
        return std::nullopt;
    }
    return splitLines(codePage.decode(*bytes));
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype nl = text.indexOf(u'\n', start);
        if (nl < 0) {
            nl = text.size();
        }
        qsizetype end = nl;
        if (end > start && text[end - 1] == u'\r') {
            --end;
        }
        lines.append(text.mid(start, end - start));
        start = nl + 1;
    }
    return lines;
}

QByteArray joinLines(const QStringList& lines) {
    return joinLines(lines, gameCodePage());
}

QByteArray joinLines(const QStringList& lines, const CodePage& codePage) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += codePage.encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

bool writeLines(const QString& path, const QStringList& lines, QString* error) {
    return writeFileAtomic(path, joinLines(lines), error);
}

}  // namespace platform
