#pragma once

#include <QString>

namespace platform {

// A text that came from outside the program (a file's name out of an archive, a text of a
// journal) as a message quotes it: in quotes when it is short and plain, else only its length,
// so that no file can put a page of text, or words that read as the program's own (line breaks,
// characters that turn the text around), into a message box.
QString quoted(const QString& text);

}  // namespace platform
