#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// Small conversions every view of the viewer uses.

// The position code of a stored position number: 1 "AGKP" to 10 "STRR". The value's text is read
// for its leading number ("7", "7  " and 7.0 give 7; a text that starts with a letter gives 0);
// anything but the whole numbers 1 to 10 (0, 11, 2.5, a negative number, no value) gives "?".
QString PositionCodeFromNumber(const QVariant& number);

// A week date as every list of the viewer shows it: day, month and four-digit year
// ("25/12/2005"), whatever the desktop's locale. The views keep the date itself beside the text
// and never read a date back from what they show.
QString ShownDateText(const QDate& date);

// The order of the viewer's sorted lists: character codes without regard to case, so that
// entries that begin with "<" stand above every name. Texts that differ only in case keep a
// fixed order among themselves.
bool ListTextLess(const QString& a, const QString& b);

// `sql` with each "?" replaced by the next of `values` as a literal (texts and dates quoted, ISO
// dates), for running a bound query's text in the sqlite3 shell.
QString SqlWithLiterals(const QString& sql, const QVariantList& values);
