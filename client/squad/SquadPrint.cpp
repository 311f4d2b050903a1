/*
 * Turns the current club's squad sheet into printer lines. CurrentClubSquadPrint builds the sheet
 * path from the club's code, reads the sheet and passes it to SquadPrintLines, which splits any
 * over-long line into fixed-width pieces.
 */
#include "client/squad/SquadPrint.h"

#include "client/files/WeeklyReports.h"
#include "client/model/ProgramState.h"
#include "platform/TextFile.h"

QStringList SquadPrintLines(const QStringList& sheet) {
    QStringList printed;
    printed.reserve(sheet.size());
    for (const QString& line : sheet) {
        if (line.size() <= kSquadPrintWidth) {
            printed.append(line);
            continue;
        }
        // A 400-character line prints as pieces starting at 0, 154 and 308, of 154, 154 and 92
        // characters.
        for (qsizetype from = 0; from < line.size(); from += kSquadPrintWidth) {
            printed.append(line.mid(from, kSquadPrintWidth));
        }
    }
    return printed;
}

SquadPrint CurrentClubSquadPrint() {
    SquadPrint print;
    // With no club, lines stays unset and sheetPath stays empty.
    if (!state().hasCurrentClub()) {
        print.error = QStringLiteral("no club is chosen");
        return print;
    }
    print.sheetPath = SquadSheetPath(state().currentClub().Code);
    if (const std::optional<QStringList> sheet =
            platform::readLines(print.sheetPath, &print.error)) {
        print.lines = SquadPrintLines(*sheet);
    }
    return print;
}
