#include "platform/TextFile.h"

#include <QFile>

#include "platform/AtomicFile.h"
#include "platform/CodePage.h"

namespace platform {

std::optional<QStringList> readLines(const QString& path) {
    return readLines(path, gameCodePage());
}

std::optional<QStringList> readLines(const QString& path, const CodePage& codePage) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return splitLines(codePage.decode(file.readAll()));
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
