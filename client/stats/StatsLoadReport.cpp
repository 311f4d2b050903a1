#include "client/stats/StatsLoadReport.h"

#include <QStringList>

void StatsLoadReport::fileNotLoaded(const QString& file, const QString& reason) {
    files_.append({file, reason});
}

void StatsLoadReport::rowRefused(const QString& file, int line, const QString& reason) {
    rows_.append({file, line, reason});
}

QString StatsLoadReport::problemText(int maxLines) const {
    QStringList lines;
    if (!files_.isEmpty()) {
        lines.append(QStringLiteral("Files not loaded:"));
        for (qsizetype i = 0; i < files_.size() && i < maxLines; ++i) {
            lines.append(QStringLiteral("   %1: %2").arg(files_[i].file, files_[i].reason));
        }
        if (files_.size() > maxLines) {
            lines.append(QStringLiteral("   and %1 more").arg(files_.size() - maxLines));
        }
    }
    if (!rows_.isEmpty()) {
        if (!lines.isEmpty()) {
            lines.append(QString());
        }
        lines.append(QStringLiteral("Lines not loaded:"));
        for (qsizetype i = 0; i < rows_.size() && i < maxLines; ++i) {
            lines.append(QStringLiteral("   %1 line %2: %3")
                             .arg(rows_[i].file)
                             .arg(rows_[i].line)
                             .arg(rows_[i].reason));
        }
        if (rows_.size() > maxLines) {
            lines.append(QStringLiteral("   and %1 more").arg(rows_.size() - maxLines));
        }
    }
    return lines.join(QStringLiteral("\r\n"));
}
