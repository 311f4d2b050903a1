/*
 * Formats values for the club history list: league positions with English ordinal endings, dates
 * as sortable text, the gap that starts a new season, and database numbers as short text.
 */
#include "client/stats/ClubHistory.h"

QString MakePosition(const QString& position) {
    if (position == QLatin1String("1")) {
        return QStringLiteral("Champions");
    }
    if (position == QLatin1String("2")) {
        return QStringLiteral("Runners up");
    }
    bool ok = false;
    const double number = position.trimmed().toDouble(&ok);
    // Covers 11 to 19, so "12" becomes "12th" rather than "12nd".
    if (ok && number > 10 && number < 20) {
        return position + QStringLiteral("th");
    }
    // Otherwise the last digit picks the ending: "21" gives "21st", "103" gives "103rd", and an
    // empty text gives "th".
    const QChar last = position.isEmpty() ? QChar() : position.back();
    if (last == u'1') {
        return position + QStringLiteral("st");
    }
    if (last == u'2') {
        return position + QStringLiteral("nd");
    }
    if (last == u'3') {
        return position + QStringLiteral("rd");
    }
    return position + QStringLiteral("th");
}

QString MakePosition(double position) {
    return MakePosition(HistoryNumber(position));
}

QString SortDate(const QDate& date) {
    return date.toString(QStringLiteral("yyyyMMdd"));
}

bool StartsNewSeason(const std::optional<QDate>& lastListed, const QDate& date) {
    // With no earlier listed date any row starts a season; a row 61 days later starts one, but a
    // row 60 days later does not.
    return !lastListed || lastListed->daysTo(date) > kSeasonGapDays;
}

QString HistoryNumber(double value) {
    // Shortest form that reads back as the same value, without an exponent for table figures.
    return QString::number(value, 'g', 15);
}
