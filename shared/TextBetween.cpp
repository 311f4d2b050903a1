#include "shared/TextBetween.h"

#include <optional>

namespace {

// The 0-based start and length of the part TextBetween cuts; none where it gives the empty text
// without cutting.
struct Span {
    qsizetype from;
    qsizetype length;
};

std::optional<Span> between(QStringView text, QStringView start, QStringView end,
                            qsizetype lastPosition) {
    // Positions are 1-based, as the files' layouts count them.
    const qsizetype length = text.size();
    qsizetype s = 1;
    if (!start.isEmpty()) {
        s = IndexOfIgnoringCase(text, start) + 1 + start.size();
    }
    if (s > lastPosition) {
        return std::nullopt;
    }
    qsizetype e = length + 1;
    if (!end.isEmpty()) {
        e = s <= length ? IndexOfIgnoringCase(text, end, s - 1) + 1 : 0;
    }
    if (e > lastPosition || text == u"No scheduled matches for next week") {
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
    for (qsizetype k = 0; k < n; ++k) {
        if (wanted[k] >= 0x80) {
            return text.indexOf(needle, from, Qt::CaseInsensitive);
        }
    }
    const char32_t first = FoldedForMarker(wanted[0]);
    const char16_t* data = text.utf16();
    for (qsizetype i = from, last = text.size() - n; i <= last; ++i) {
        if (FoldedForMarker(data[i]) != first) {
            continue;
        }
        qsizetype k = 1;
        while (k < n && FoldedForMarker(data[i + k]) == FoldedForMarker(wanted[k])) {
            ++k;
        }
        if (k == n) {
            return i;
        }
    }
    return -1;
}
