#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// Game text files: single-byte text in the game's code page. Lines end in CR LF or LF when read
// and in CR LF when written.
namespace platform {

class CodePage;

// The lines of a file, without their line ends; no value when the file cannot be read, with
// the reason in `error`. A file larger than any game file (platform/FileLimits.h) is not read.
// A last line without a line end is a line; an empty file has no line.
std::optional<QStringList> readLines(const QString& path, QString* error = nullptr);
std::optional<QStringList> readLines(const QString& path, const CodePage& codePage,
                                     QString* error = nullptr);

// The bytes of a file as readLines reads them, for a reader that decodes them itself; no value
// when the file cannot be read, with the reason (one of readLines's) in `error`.
std::optional<QByteArray> readGameBytes(const QString& path, QString* error = nullptr);

// A text file's lines as readLines splits them, kept as one decoded text and the places of its
// lines, so that a file of thousands of lines costs one string rather than one per line. Each
// line is a view that lives as long as the object it came from.
class TextLines {
public:
    TextLines() = default;
    // The decoded text, split as readLines splits it.
    explicit TextLines(QString text);
    // A file's bytes decoded in the code page, split as readLines splits them.
    TextLines(QByteArrayView bytes, const CodePage& codePage);
    // Lines given one by one (as tests and makers of files hold them), each kept as it stands.
    explicit TextLines(const QStringList& lines);

    qsizetype size() const { return static_cast<qsizetype>(lines_.size()); }
    bool isEmpty() const { return lines_.empty(); }
    QStringView operator[](qsizetype n) const {
        const auto& [start, length] = lines_[static_cast<std::size_t>(n)];
        return QStringView(text_).sliced(start, length);
    }
    QStringList toStringList() const;
    // The first line that holds `wanted` (not empty), compared as it stands; size() when none.
    // The text is searched once, not line by line.
    qsizetype firstLineHolding(QStringView wanted) const;

private:
    QString text_;
    std::vector<std::pair<qsizetype, qsizetype>> lines_;  // start and length in text_
};

// The lines of a file as readLines reads them, in one text.
std::optional<TextLines> readTextLines(const QString& path, QString* error = nullptr);

// The reasons readLines gives.
QString cannotOpenReason();
QString notAFileReason();
QString tooLargeReason();

// Splits decoded text into lines as readLines does.
QStringList splitLines(const QString& text);

// Every line followed by CR LF, in the game's code page.
QByteArray joinLines(const QStringList& lines);
QByteArray joinLines(const QStringList& lines, const CodePage& codePage);

// Writes the whole file at once: a crash mid-write leaves the earlier file as it was.
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// The text that game files use for "no value".
inline constexpr char16_t kNullText[] = u"#NULL#";

}  // namespace platform
