#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include "client/files/WeekSwapJournal.h"
#include "client/model/SquadSheetRecords.h"

// Orders the program holds unsaved when it is ended from outside: a signal (a log-out without a
// session manager, a shutdown, `kill`, a closed terminal, Ctrl+C) or the display going away. They
// are written aside, never over the orderforms, and the next start offers them back.

// Writes the orders held now aside (`.unsaved-orders` in the game folder, whole or not at all)
// when there is anything unsaved to keep: orders changed since they were last written, clubs,
// and no load rebuilding the clubs at this moment. While a load carries orders not yet saved
// through its rebuild, those clubs' orders are held, beside the orders that wait from an earlier
// end. While an auto turn runs, the clubs as the run found them are held, marked as of a run cut
// short, and that mark is written alone when nothing was unsaved before the run. Orders held at an
// earlier end that still wait to be offered are kept for each club whose orders this run left as
// they were, and their marks with them, of whichever turn they were given in. Each club's orders
// are held with the fixtures they were given for, and against its orderform as it stands, or,
// while Load Turn swaps the week's files (FormsAsLoadTurnFoundThem), as Load Turn found it. Calls
// no window. True when written.
bool HoldOrdersAside();

// The program saved or removed the orderforms of the clubs `codes`: orders held aside for them
// are marked so, and the next start leaves those forms as they are, whatever their bytes (a form
// saved twice may be back to the bytes it had when the orders were held). A file that cannot be
// rewritten goes. Nothing held costs one look; a held file that cannot be read is left for the
// start to name.
void NoteOrderformsSavedSince(const QStringList& codes);

// At the end of a load, while orders held aside wait to be offered: each club's orders as the
// load left them, against which an end from outside tells the clubs this run changed. The clubs
// of `givenSince` (by ClubCodeKey) carried orders not yet saved through the load: they count as
// changed by this run.
void NoteOrdersAsLoaded(const QSet<QString>& givenSince = {});

// At a start, before the squad sheets read the orderforms back: orders held aside are offered as
// the orderforms in one Yes/No question naming the clubs, when they were given in the turn the
// squad sheets carry; orders held while an auto turn ran say that it was cut short, and a file
// that says only that is told in a box and removed. A club whose orders were given in another
// turn (named), whose orderform was saved, changed or removed since the orders were held, or
// without a squad sheet the load reads, is named and left out; Yes writes the others' orderforms
// and removes the file (a write that fails is told and keeps it for the next start); No removes
// it; a box closed without an answer keeps it, for the next start to ask again. With no club left
// to write, a box says why and the file goes. Orders all of other turns, or a file that cannot
// be read or names a club of this turn otherwise than its squad sheet, are told of and removed;
// the mark of an auto turn cut short in another turn goes without a word. Nothing held costs one
// look. While `weekHeldBack` (a journal or a swap's hidden folder holds the week back) nothing is
// offered or told. Orders the file keeps wait in the model, for a later end from outside to keep.
// `weekLoadedAgain`, where Load Turn took the squad sheets in place as the week loaded, sent
// again, is the turn recorded as seen for that week, with its week: orders given in it are of the
// sheets' week however their turn reads, and from here on they carry the sheets' turn, in the file
// too, so that they are still the week's once that turn is recorded as seen.
//
// Orders given for fixtures other than those the club's squad sheet lists now (a sheet sent
// again) are read for its fixtures, as Load Turn reads the orders it carries: each fixture's on
// its match; the question names the orders of matches the sheet no longer lists, which are not
// kept. `formsWrittenAnew`, where this start finished the swap of Load Turn of the week loaded,
// sent again, are the orderforms it wrote anew: each is the program's own, not a form saved since
// the orders were held against the form it replaced.
void OfferOrdersHeldAside(bool weekHeldBack, const RecordedTurn& weekLoadedAgain = {},
                          const QList<WeekSwapRecord::FormWrittenAnew>& formsWrittenAnew = {});

// While it lives, the ends from outside hold the unsaved orders aside: SIGTERM, SIGHUP and SIGINT
// from the event loop before the signal ends the process, and an exit() that Qt's own code calls
// when the display goes away. Made once the model is loaded and the main menu is up; destroyed
// when the program ends its own way, after which an exit holds nothing aside.
class OutsideEndsHoldOrders {
public:
    OutsideEndsHoldOrders();
    ~OutsideEndsHoldOrders();
    OutsideEndsHoldOrders(const OutsideEndsHoldOrders&) = delete;
    OutsideEndsHoldOrders& operator=(const OutsideEndsHoldOrders&) = delete;
};
