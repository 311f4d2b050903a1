#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// A text that came from outside the program (a file's name out of an archive, a text of a
// journal) as a message quotes it: in quotes when it is short and plain (a tab in it shown as a
// blank), each quote in it doubled so that the quotes around still mark its ends, else only its
// length, so that no file
// can put a page of text, or words that read as the program's own (line breaks, characters that
// turn the text around), into a message box.
QString quoted(const QString& text);

// The first `few` of `items` joined by `separator`, then "and N more" for the rest: a message
// names a few of a list that an archive or a journal could make as long as it likes.
QString firstFew(const QStringList& items, qsizetype few, const QString& separator);

}  // namespace platform
