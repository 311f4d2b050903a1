/*
 * Turns coaching history records into the results window's rows: headings, column widths in twips
 * and six cells per record. Reading keys each record by position, player, skill and date, sorts
 * stably by that key and returns the records in key order.
 */
#include "client/squad/CoachingHistory.h"

#include <QFileInfo>

#include <algorithm>

QStringList CoachingHistoryHeadings() {
    return {QStringLiteral("Name"),          QStringLiteral("Pos"),    QStringLiteral("Date"),
            QStringLiteral("Skill Coached"), QStringLiteral("Result"), QStringLiteral("New Value")};
}

QList<int> CoachingHistoryWidths() {
    return {2500, 650, 1300, 1500, 2000, 1200};
}

QString CoachingHistoryKey(const HistRec& rec) {
    return rec.Position + rec.Player + rec.Skill + rec.Date;
}

QStringList CoachingHistoryCells(const HistRec& rec) {
    const QString& d = rec.Date;
    // Takes the year from characters 0 to 3, the month from 4 to 5 and the day from 6 to 7, then
    // joins them day first with slashes.
    const QString date = d.mid(6, 2) + u'/' + d.mid(4, 2) + u'/' + d.left(4);
    QString result;
    QString newValue;
    if (rec.Result == u"Y") {
        result = QStringLiteral("Success");
        newValue = QString::number(rec.NewValue);
    } else if (rec.Result == u"N") {
        result = QStringLiteral("Failure");
    } else if (rec.Result == u"P") {
        result = QStringLiteral("Potential Reached");
    }
    return {rec.Player, rec.Position, date, rec.Skill, result, newValue};
}

std::optional<std::vector<HistRec>> ReadCoachingHistory(const QString& path) {
    // An empty path, a missing file or a directory gives nullopt, not an empty list.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        return std::nullopt;
    }
    struct Keyed {
        QString key;
        HistRec rec;
    };
    std::vector<Keyed> keyed;
    for (HistRec& rec : readCoachingFile(path)) {
        // The key is built once per record, so the sort does not rebuild it on each comparison.
        QString key = CoachingHistoryKey(rec);
        keyed.push_back({std::move(key), std::move(rec)});
    }
    // Plain character codes, as the fixed widths of the key's fields expect.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    std::vector<HistRec> records;
    records.reserve(keyed.size());
    for (Keyed& k : keyed) {
        records.push_back(std::move(k.rec));
    }
    return records;
}

QString CoachingHistoryCaption(const QString& gameName) {
    return gameName + QStringLiteral(" orderform entry : Coaching History");
}
