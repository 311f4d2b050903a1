#include "client/stats/StatsLoadReport.h"

#include <QStringList>

#include "platform/QuotedText.h"

void StatsLoadReport::fileNotLoaded(const QString& file, const QString& reason) {
    files_.append({file, reason});
}

void StatsLoadReport::rowRefused(const QString& file, int line, const QString& reason) {
    rows_.append({file, line, reason});
}

void StatsLoadReport::partLeftOut(const QString& file, int line, const QString& what) {
    leftOut_.append({file, line, what});
}

void StatsLoadReport::matchNotPlayed(const QString& file, int line, const QString& match,
                                     const QString& what) {
    const QString told = platform::quoted(match) + QStringLiteral(" was ") + what;
    if (notPlayedMatches_.contains(told)) {
        return;
    }
    notPlayedMatches_.append(told);
    notPlayed_.append({file, line, told});
}

namespace {

// A heading and the first `few` of `items`, each as `describe` gives it, the rest counted.
template <typename Item, typename Describe>
void addSection(QStringList& lines, const QString& heading, const QList<Item>& items, qsizetype few,
                Describe describe) {
    if (items.isEmpty()) {
        return;
    }
    if (!lines.isEmpty()) {
        lines.append(QString());
    }
    lines.append(heading);
    // Only the few shown are written out: a file can give thousands of refused lines.
    QStringList described(items.size());
    for (qsizetype i = 0; i < items.size() && i < few; ++i) {
        described[i] = describe(items[i]);
    }
    const QString indent = QStringLiteral("   ");
    lines.append(indent + platform::firstFew(described, few, QStringLiteral("\r\n") + indent));
}

}  // namespace

QString StatsLoadReport::problemText(int maxLines) const {
    QStringList lines;
    // The names are the files' own, and a squad archive may name its entries as it likes.
    addSection(lines, QStringLiteral("Files not loaded:"), files_, maxLines,
               [](const FileProblem& f) {
                   return platform::quoted(f.file) + QStringLiteral(": ") + f.reason;
               });
    auto lineOf = [](const RefusedRow& row) {
        return QStringLiteral("%1 line %2: %3")
            .arg(platform::quoted(row.file), QString::number(row.line), row.reason);
    };
    addSection(lines, QStringLiteral("Lines not loaded:"), rows_, maxLines, lineOf);
    addSection(lines, QStringLiteral("Not stored:"), leftOut_, maxLines, lineOf);
    return lines.join(QStringLiteral("\r\n"));
}

QString StatsLoadReport::notPlayedText(int maxLines) const {
    QStringList lines;
    addSection(lines, QStringLiteral("Matches not played, so with no result to load:"), notPlayed_,
               maxLines, [](const RefusedRow& row) {
                   return QStringLiteral("%1 line %2: %3")
                       .arg(platform::quoted(row.file), QString::number(row.line), row.reason);
               });
    return lines.join(QStringLiteral("\r\n"));
}
