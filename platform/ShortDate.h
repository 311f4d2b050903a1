#pragma once

#include <QDate>
#include <QString>

namespace platform {

// A date in the user's short date format, as the desktop shows it.
QString shortDate(const QDate& date);

}  // namespace platform
