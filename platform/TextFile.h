#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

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

// The reasons readLines gives.
QString cannotOpenReason();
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
