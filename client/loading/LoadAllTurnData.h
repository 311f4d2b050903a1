#pragma once

#include <QString>

// How a load of the week's files ended.
enum class LoadOutcome {
    MissingGameIni,  // the manager has been told; nothing else was touched: the program ends
    AlreadyOpen,     // another copy works in the folder: told, nothing touched, the program ends
    FirstRun,        // no squad sheet: the folders of a first installation are made
    Loaded,          // every managed club is loaded and club 0 is the current club
};

// Why the week is loaded.
enum class WeekLoad {
    StartOrReload,  // a start, or the week loaded again
    // Right after Load Turn's swap, whose journal is then its own, not a crash's: the week is
    // as Load Turn judged it there (a new week, or the week loaded, sent again).
    AfterLoadTurn,
};

// The start-up and reload sequence: rebuilds the whole program-wide data model from the program
// folder (game settings check, code tables, every squad sheet, the weekly files, the
// preferences, the new-week test, the report scan) and ends by selecting club 0. With no squad
// sheet it prepares a first installation instead. The model says when the load starts and ends;
// the screens show the welcome window, then the main menu.
//
// A new turn is recorded as seen only once everything it brings is done: its reports in the
// history files and the statistics refreshed, and after Load Turn's swap (its journal marked
// whole) last week's orders cleared and the orderforms written again as the preferences say; the
// journal goes last, once the box of a start that finished a swap has told the manager what it
// finished (after Load Turn of the week loaded, sent again, whose journal names orders of matches
// no longer listed, once Load Turn's closing box has named them: EndJournalWaitingForLoadTurnBox).
// A load cut short by a crash leaves the turn owed, and the next start makes what it owes before
// the menu shows, telling the manager in one box when a swap's journal was left.
LoadOutcome LoadAllTurnData(WeekLoad why = WeekLoad::StartOrReload);

// After a load with clubs, once the menu shows: the reminder of the manager's notes, unless the
// preferences switch it off or the notepad is empty.
void RemindOfNotes();

// The first-run message's title and text for the game names.
QString FirstRunTitle(const QString& gameName);
QString FirstRunText(const QString& gameName, const QString& shortGameName);
