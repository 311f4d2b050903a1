#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The squad print: the current club's squad sheet as it goes to the printer.

// A sheet line prints whole up to this many characters; a longer one goes on in pieces of this
// length, each on a printed line of its own, so no text runs off the page.
inline constexpr int kSquadPrintWidth = 154;
inline constexpr char16_t kSquadPrintFont[] = u"Courier New";
inline constexpr qreal kSquadPrintPointSize = 6;

// The printed lines of a sheet, in the sheet's order.
QStringList SquadPrintLines(const QStringList& sheet);

struct SquadPrint {
    QString sheetPath;  // the club's squad sheet
    // The printed lines; nothing when there is no club or its sheet cannot be read.
    std::optional<QStringList> lines;
    QString error;  // why the sheet could not be read
};

// The current club's squad sheet, read as it lies on disk now.
SquadPrint CurrentClubSquadPrint();
