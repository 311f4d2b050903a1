#include "platform/TextFile.h"

#include <QFile>

#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/FileLimits.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace platform {

std::optional<QStringList> readLines(const QString& path, QString* error) {
    return readLines(path, gameCodePage(), error);
}

QString cannotOpenReason() {
    return QStringLiteral("the file is missing or cannot be opened");
}

QString notAFileReason() {
    return QStringLiteral("it is not a file but a pipe or a device");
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
    // Opened without waiting, and read only when it is a file: a pipe or a device in a file's
    // place would hold the program for ever.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return failed(cannotOpenReason());
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failed(notAFileReason());
    }
    QFile file;
    // Read whole, straight into the bytes kept: the device's own buffer would be one more copy.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed(cannotOpenReason());
    }
    // Its size asked once: each asking is a call to the system.
    const qint64 size = file.size();
    if (size > kMaxGameFileBytes) {
        return failed(tooLargeReason());
    }
    // At most one byte past the limit, should the file have grown since its size was taken.
    QByteArray bytes = file.read(std::min(size, kMaxGameFileBytes) + 1);
    if (bytes.size() > kMaxGameFileBytes) {
        return failed(tooLargeReason());
    }
    return bytes;
}

namespace {

// Where the next line feed is from `from` on, or `size`: the library's byte search for a file's
// bytes, Qt's for a decoded text.
qsizetype lineFeedFrom(const char* data, qsizetype from, qsizetype size) {
    const void* found = std::memchr(data + from, '\n', static_cast<std::size_t>(size - from));
    return found ? static_cast<const char*>(found) - data : size;
}

qsizetype lineFeedFrom(const QChar* data, qsizetype from, qsizetype size) {
    const qsizetype found = QStringView(data, size).indexOf(u'\n', from);
    return found < 0 ? size : found;
}

// Calls `line(start, length)` for each line of the units, split as readLines splits them.
template <typename Unit, typename Line>
void forEachLine(const Unit* data, qsizetype size, Line line) {
    qsizetype start = 0;
    while (start < size) {
        const qsizetype nl = lineFeedFrom(data, start, size);
        const qsizetype end = nl > start && data[nl - 1] == '\r' ? nl - 1 : nl;
        line(start, end - start);
        start = nl + 1;
    }
}

}  // namespace

std::optional<QStringList> readLines(const QString& path, const CodePage& codePage,
                                     QString* error) {
    const std::optional<QByteArray> bytes = readGameBytes(path, error);
    if (!bytes) {
        return std::nullopt;
    }
    return splitLines(codePage.decode(*bytes));
}

std::optional<TextLines> readTextLines(const QString& path, QString* error) {
    const std::optional<QByteArray> bytes = readGameBytes(path, error);
    if (!bytes) {
        return std::nullopt;
    }
    return TextLines(*bytes, gameCodePage());
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    forEachLine(text.constData(), text.size(),
                [&](qsizetype start, qsizetype length) { lines.append(text.mid(start, length)); });
    return lines;
}

TextLines::TextLines(QString text) : text_(std::move(text)) {
    forEachLine(text_.constData(), text_.size(),
                [this](qsizetype start, qsizetype length) { lines_.emplace_back(start, length); });
}

TextLines::TextLines(QByteArrayView bytes, const CodePage& codePage)
    : text_(bytes.size(), Qt::Uninitialized) {
    codePage.decodeInto(bytes, reinterpret_cast<char16_t*>(text_.data()));
    // Each byte is one character and the line ends are bytes below 128, which every code page
    // reads as themselves: the lines are found in the bytes, where the search is quickest.
    forEachLine(bytes.data(), bytes.size(),
                [this](qsizetype start, qsizetype length) { lines_.emplace_back(start, length); });
}

TextLines::TextLines(const QStringList& lines) {
    qsizetype total = 0;
    for (const QString& line : lines) {
        total += line.size();
    }
    text_.reserve(total);
    lines_.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& line : lines) {
        lines_.emplace_back(text_.size(), line.size());
        text_ += line;
    }
}

qsizetype TextLines::firstLineHolding(QStringView wanted) const {
    const QStringView all(text_);
    for (qsizetype at = all.indexOf(wanted); at >= 0; at = all.indexOf(wanted, at + 1)) {
        // The last line starting at or before the place found: lines given one by one stand
        // in the text side by side, and a place there may run into the next line.
        const auto after =
            std::upper_bound(lines_.begin(), lines_.end(), at,
                             [](qsizetype place, const auto& line) { return place < line.first; });
        if (after == lines_.begin()) {
            continue;
        }
        const auto& [start, length] = *(after - 1);
        if (at + wanted.size() <= start + length) {
            return static_cast<qsizetype>(after - 1 - lines_.begin());
        }
    }
    return size();
}

QStringList TextLines::toStringList() const {
    QStringList lines;
    lines.reserve(size());
    for (qsizetype n = 0; n < size(); ++n) {
        lines.append((*this)[n].toString());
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
