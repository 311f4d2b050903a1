#include "shared/TextBetween.h"

#include <optional>

#include "platform/text/MarkerSearch.h"

namespace {

// The 0-based start and length of the part TextBetween cuts; none where it gives the empty text
// without cutting.
struct Span {
    qsizetype from;
    qsizetype length;
};

std::optional<Span> spanAt(QStringView text, qsizetype startAt, qsizetype startLength,
                           QStringView end, qsizetype lastPosition) {
    // Positions are 1-based, as the files' layouts count them.
    const qsizetype length = text.size();
    const qsizetype s = startAt + 1 + startLength;
    if (s > lastPosition) {
        return std::nullopt;
    }
    qsizetype e = length + 1;
    if (!end.isEmpty()) {
        e = s <= length ? IndexOfIgnoringCase(text, end, s - 1) + 1 : 0;
    }
    // The text's length known when compiled: a line of another length is not compared.
    static constexpr QStringView kNoMatches = u"No scheduled matches for next week";
    if (e > lastPosition || text == kNoMatches) {
        return std::nullopt;
    }
    if (e < s) {
        e = length + 1;
        if (e > lastPosition) {
            return std::nullopt;
        }
    }
    if (s > length + 1) {
        return std::nullopt;
    }
    return Span{s - 1, e - s};
}

std::optional<Span> between(QStringView text, QStringView start, QStringView end,
                            qsizetype lastPosition) {
    // An empty start marker stands before the first character.
    return spanAt(text, start.isEmpty() ? 0 : IndexOfIgnoringCase(text, start), start.size(), end,
                  lastPosition);
}

}  // namespace

QString TextBetween(const QString& text, const QString& start, const QString& end,
                    qsizetype lastPosition) {
    const std::optional<Span> span = between(text, start, end, lastPosition);
    return span ? text.mid(span->from, span->length) : QString();
}

QStringView TextBetweenView(QStringView text, QStringView start, QStringView end,
                            qsizetype lastPosition) {
    const std::optional<Span> span = between(text, start, end, lastPosition);
    return span ? text.mid(span->from, span->length) : QStringView();
}

QStringView TextBetweenViewAt(QStringView text, qsizetype startAt, qsizetype startLength,
                              QStringView end, qsizetype lastPosition) {
    const std::optional<Span> span = spanAt(text, startAt, startLength, end, lastPosition);
    return span ? text.mid(span->from, span->length) : QStringView();
}

qsizetype IndexOfIgnoringCase(QStringView text, QStringView needle, qsizetype from) {
    // Qt folds every character through its case tables, which made the search most of the cost
    // of reading a header line. The markers the readers look for are ASCII: an ASCII character
    // of the text is folded by a comparison, any other one as Qt folds it (the only characters
    // outside ASCII that fold into it, such as the Kelvin sign, still match). Markers of any
    // length: a squad sheet's reader looks for all it has read of a line so far.
    const qsizetype n = needle.size();
    if (from < 0 || n == 0) {
        return text.indexOf(needle, from, Qt::CaseInsensitive);
    }
    const char16_t* wanted = needle.utf16();
    char16_t units = 0;
    for (qsizetype k = 0; k < n; ++k) {
        units |= wanted[k];
    }
    if (units >= 0x80) {
        return text.indexOf(needle, from, Qt::CaseInsensitive);
    }
    return platform::fieldtext::findMarker(text.utf16(), text.size(), wanted, n, from, true);
}

bool MarkerAtIgnoringCase(QStringView text, qsizetype at, QStringView needle) {
    if (at < 0 || at > text.size() - needle.size()) {
        return false;
    }
    for (qsizetype k = 0; k < needle.size(); ++k) {
        const char16_t c = text.utf16()[at + k];
        const char16_t w = needle.utf16()[k];
        if (c != w && FoldedForMarker(c) != FoldedForMarker(w)) {
            return false;
        }
    }
    return true;
}

qsizetype IndexOfMarker(QStringView text, QStringView needle, qsizetype from) {
    const qsizetype n = needle.size();
    if (from < 0 || n == 0) {
        return text.indexOf(needle, from, Qt::CaseSensitive);
    }
    return platform::fieldtext::findMarker(text.utf16(), text.size(), needle.utf16(), n, from,
                                           false);
}
