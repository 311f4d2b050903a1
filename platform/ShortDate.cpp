/*
 * Formats a date in the system locale's short date format.
 */
#include "platform/ShortDate.h"

#include <QLocale>

namespace platform {

QString shortDate(const QDate& date) {
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

}  // namespace platform
