#pragma once

#include <QStringView>

#include <optional>

#include "shared/ClubNames.h"

// The league table files of Weekly (ENGTABS.TXT to SPATABS.TXT), which the statistics refresh
// stores and the vidiprinter plays live. Both take a club's row by the same rule, so that a
// league of any size, and the footnotes below its table, read alike in both.

// The table position a line begins with when the line is a club's row: a positive whole
// number at the start of its first four columns, up to the first blank after it. A rule, a
// blank line or a footnote has none.
std::optional<qint32> LeagueTableRowPosition(QStringView line);

// Where a row's club name begins (from 0): column 6, or where a name that begins with a figure
// starts inside the first four columns, after the position and a blank ("23 1860 Munich").
// Column 5 is never read as part of the name.
qsizetype LeagueTableNameColumn(QStringView line);

// A row's club as the table writes it: its name from where it begins to column 25, blanks at both
// ends removed, in capitals and cut where that column ends.
TableRowName LeagueTableRowClub(QStringView line);
