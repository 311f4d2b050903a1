#include "platform/QuotedText.h"

#include <algorithm>

namespace platform {

namespace {

// The longest text a message shows: a path of the game folder with a long file name.
constexpr qsizetype kLongestQuoted = 300;

}  // namespace

QString quoted(const QString& text) {
    const bool plain =
        text.size() <= kLongestQuoted && std::none_of(text.begin(), text.end(), [](QChar c) {
            switch (c.category()) {
                case QChar::Other_Control:
                case QChar::Other_Format:  // the marks and overrides of the writing direction
                case QChar::Separator_Line:
                case QChar::Separator_Paragraph:
                    return true;
                default:
                    return false;
            }
        });
    if (plain) {
        // A quote inside is doubled, as Basic writes one in a quoted text, so that the quotes
        // around still mark where the text ends.
        return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
    }
    return QStringLiteral("(a text of %1 characters, not shown)").arg(text.size());
}

QString firstFew(const QStringList& items, qsizetype few, const QString& separator) {
    QStringList shown = items.first(std::min(few, items.size()));
    if (items.size() > few) {
        shown.append(QStringLiteral("and %1 more").arg(items.size() - few));
    }
    return shown.join(separator);
}

}  // namespace platform
