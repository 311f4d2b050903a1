#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "client/files/TurnWeek.h"
#include "client/model/ClubRecords.h"
#include "client/model/SquadSheetRecords.h"
#include "platform/TextFile.h"
#include "platform/text/KnownTexts.h"
#include "shared/ClubNameKey.h"

// The squad sheet: the game master's weekly report of one managed club (finances, departments,
// the squad in six tables, a report block and next week's fixtures), one file per club in
// `Squadsheets`.

// Reads a sheet's lines into a new club record with `code` as its club code. Changes nothing
// else; a sheet that does not follow the layout gives no record and says where it went wrong.
std::optional<ParsedSquadSheet> ParseSquadSheet(const platform::TextLines& lines,
                                                const QString& code,
                                                SquadSheetError* error = nullptr);
std::optional<ParsedSquadSheet> ParseSquadSheet(const QStringList& lines, const QString& code,
                                                SquadSheetError* error = nullptr);

// The texts that repeat from player to player and from sheet to sheet (nationalities, positions,
// listings...): sheets read with one of these share each such text, made once.
using SquadSheetTexts = platform::fieldtext::KnownTexts<char16_t, platform::fieldtext::Utf16>;
std::optional<ParsedSquadSheet> ParseSquadSheet(const platform::TextLines& lines,
                                                const QString& code, SquadSheetError* error,
                                                SquadSheetTexts& shared);

// Places the outfield slots 2 to 11 of every fixture where the pitch grid's markers stand now;
// the keeper, the substitutes, the labels and the arrows are left as they are.
void SetDefaultPitchPositions(ClubRec& club);

// The club code of a squad sheet: its file name before the first "squ" in any letter case, the
// whole name when it holds none.
QString SquadSheetClubCode(const QString& fileName);

// The key by which club codes are compared wherever they meet (the sheets of one code, the
// orders held aside): a club's files are found without regard to case, so codes alike but for
// letter case are one club's.
QString ClubCodeKey(const QString& code);

// True for the name the game master gives a club's squad sheet: the club code followed by
// "SQUAD", cut to eight characters, then ".TXT", in any letter case ("ASHVSQUA.TXT",
// "OKCSQUAD.TXT").
bool IsSquadSheetName(const QString& fileName);

// True for the files an archive may put beside the squad sheets that are never a club's sheet,
// whatever else their names hold: the match reports (their names hold "#") and the weekly files
// CLUBSQUA.TXT and SQUADREP.TXT.
bool IsNeverASquadSheet(const QString& fileName);

// True for a file name the load lists as a squad sheet's: one matching "*sq*.txt" in any letter
// case that IsNeverASquadSheet does not pass over.
bool IsListedAsSquadSheet(const QString& fileName);

// A line that every table of a sheet, and its fixtures, pass over: empty or holding only blanks.
bool IsBlankSheetLine(QStringView line);

// The lines of a sheet's player table as ParseSquadSheet finds it, by their indexes from 0: from
// `first`, the line right below the club's figures, up to `end`, the line that is "OTHER SQUAD
// DETAILS" when trimmed. Each line between that IsBlankSheetLine does not pass over is the row
// of the next player.
struct SheetTableLines {
    qsizetype first = 0;
    qsizetype end = 0;
};
// None when no line ends the table: the sheet then has no player table the load could read.
std::optional<SheetTableLines> FindPlayerTable(const QStringList& lines);

// True for the line that ends the player table: "OTHER SQUAD DETAILS" when trimmed.
bool IsPlayerTableEnd(QStringView line);
