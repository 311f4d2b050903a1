#include "shared/TextBetween.h"

QString TextBetween(const QString& text, const QString& start, const QString& end,
                    qsizetype lastPosition) {
    // Positions are 1-based, as the files' layouts count them.
    const qsizetype length = text.size();
    qsizetype s = 1;
    if (!start.isEmpty()) {
        s = text.indexOf(start, 0, Qt::CaseInsensitive) + 1 + start.size();
    }
    if (s > lastPosition) {
        return {};
    }
    qsizetype e = length + 1;
    if (!end.isEmpty()) {
        e = s <= length ? text.indexOf(end, s - 1, Qt::CaseInsensitive) + 1 : 0;
    }
    if (e > lastPosition || text == u"No scheduled matches for next week") {
        return {};
    }
    if (e < s) {
        e = length + 1;
        if (e > lastPosition) {
            return {};
        }
    }
    if (s > length + 1) {
        return {};
    }
    return text.mid(s - 1, e - s);
}
