#include "platform/QuotedText.h"

#include <algorithm>

namespace platform {

namespace {

// The longest text a message shows: a path of the game folder with a long file name.
constexpr qsizetype kLongestQuoted = 300;

// True for a character that is not seen, or that moves or turns around the text after it:
// controls, line breaks, and format characters (the marks and overrides of the writing direction,
// the tags and the shorthand format controls).
bool hidesOrMoves(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
    }
}

}  // namespace

QString quoted(const QString& text) {
    // A tab hides nothing and moves nothing but the words after it along the line, and names
    // from the game's files hold one now and then: it shows as the blank it stands for.
    QString shown = text;
    shown.replace(u'\t', u' ');
    // By character, not by UTF-16 unit: a character past U+FFFF is two units, and each of them
    // alone is only half of a surrogate pair, whatever the character.
    const bool plain =
        shown.size() <= kLongestQuoted && std::ranges::none_of(shown.toUcs4(), hidesOrMoves);
    if (plain) {
        // A quote inside is doubled, as Basic writes one in a quoted text, so that the quotes
        // around still mark where the text ends.
        return u'"' + shown.replace(u'"', QStringLiteral("\"\"")) + u'"';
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
