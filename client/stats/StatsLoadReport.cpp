#include "client/stats/StatsLoadReport.h"

#include <QStringList>

void StatsLoadReport::fileNotLoaded(const QString& file, const QString& reason) {
    files_.append({file, reason});
}

void StatsLoadReport::rowRefused(const QString& file, int line, const QString& reason) {
    rows_.append({file, line, reason});
}

void StatsLoadReport::partLeftOut(const QString& file, int line, const QString& what) {
    leftOut_.append({file, line, what});
}

namespace {

// A heading and at most `maxLines` of `items`, each as `describe` gives it.
template <typename Item, typename Describe>
void addSection(QStringList& lines, const QString& heading, const QList<Item>& items, int maxLines,
                Describe describe) {
    if (items.isEmpty()) {
        return;
    }
    if (!lines.isEmpty()) {
        lines.append(QString());
    }
    lines.append(heading);
    for (qsizetype i = 0; i < items.size() && i < maxLines; ++i) {
        lines.append(QStringLiteral("   ") + describe(items[i]));
    }
    if (items.size() > maxLines) {
        lines.append(QStringLiteral("   and %1 more").arg(items.size() - maxLines));
    }
}

}  // namespace

QString StatsLoadReport::problemText(int maxLines) const {
    QStringList lines;
    addSection(lines, QStringLiteral("Files not loaded:"), files_, maxLines,
               [](const FileProblem& f) { return f.file + QStringLiteral(": ") + f.reason; });
    auto lineOf = [](const RefusedRow& row) {
        return QStringLiteral("%1 line %2: %3").arg(row.file).arg(row.line).arg(row.reason);
    };
    addSection(lines, QStringLiteral("Lines not loaded:"), rows_, maxLines, lineOf);
    addSection(lines, QStringLiteral("Not stored:"), leftOut_, maxLines, lineOf);
    return lines.join(QStringLiteral("\r\n"));
}
