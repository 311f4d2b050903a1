#pragma once

#include <QHash>

#include <QList>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "client/files/SquadSheet.h"
#include "client/model/SquadSheetRecords.h"

// The folder Squadsheets as the load takes it: which of its files are the managed clubs' sheets,
// the load of every club from its sheet, and Load Turn's check of the new week's sheets.

// Orders given and not saved that a load carries through: a club's orderform lines, and the
// fixtures they were given for.
struct OrdersGiven {
    QStringList lines;
    std::vector<FixtureRec> fixtures;
};

// Whether the load names the files it passed over as no squad sheets.
enum class NotSheets { Named, AlreadyNamed };

// Loads every squad sheet of `Squadsheets` (names matching "*sq*.txt" in any letter case, in
// sorted order, but for those IsNeverASquadSheet passes over) and returns how many clubs were
// loaded; every screen's club list shows them. Each sheet is parsed, gives the load its turn
// identifier when it is the first, has the club's saved orderform read back (or every fixture the
// default positions) and appends the club. A sheet that cannot be read is reported in a message
// naming the file and the line, and adds nothing; a file that cannot be read and whose name is no
// sheet's (IsSquadSheetName) is no club's sheet: such files are named together in one message,
// unless `notSheets` says they were named already. The sheets Load Turn's check kept are taken as
// read where they are still the same files, and then let go. Sheets whose club codes are one by
// ClubCodeKey would share the club's files: of such a group only the first listed is read (none
// when it cannot be), and none at all when the sheets that can be read name more than one club; one
// message names them all. A club of `ordersGiven` (by ClubCodeKey: orders given and not saved,
// carried through a load) takes those orders in place of its saved orderform's, each fixture's on
// its match where the sheet now lists other fixtures; the orders of a match it no longer lists
// are named in ProgramState::FixtureOrdersNotKept.
int LoadSquadSheets(NotSheets notSheets = NotSheets::Named,
                    const QHash<QString, OrdersGiven>& ordersGiven = {});

// A fixture's orders not kept, as a box names them: the club and the match.
QString FixtureOrdersNotKeptLine(const QString& clubName, const FixtureRec& fixture);
// The paragraph of a box that names fixtures' orders not kept, one line each.
QString FixtureOrdersNotKeptText(const QStringList& lines);

// The message that names files of Squadsheets that are no squad sheets, one line each.
QString NotSquadSheetsText(const QStringList& lines);

// The names of the squad sheets of `folder` that the load leaves out, as LoadSquadSheets leaves
// them out. Changes nothing.
QStringList SquadSheetsLeftOut(const QString& folder);

// A club the load reads from a squad sheet.
struct SquadSheetClub {
    QString code;  // as its sheet's name spells it
    QString name;  // as the sheet gives it, blanks around it aside
    ClubRec club;  // as the sheet gives it, before any orderform is read into it
};

// The clubs the load reads from the squad sheets of `folder`, in its order: the sheets it does
// not leave out that can be read. Changes nothing.
QList<SquadSheetClub> SquadSheetsClubs(const QString& folder);

// A squad sheet that the load would not load, and why, as a box says it after the sheet's name.
struct SquadSheetNotLoaded {
    QString file;  // its name
    QString reason;
};

// A squad sheet that can be read, with the turn identifier it carries.
struct SquadSheetTurn {
    QString file;  // its name
    QString turnId;
    std::optional<TurnWeek> week;  // the week its turn line names, when it can be read
    QString lineEnd;               // the end of its turn line as it stands

    SheetsTurn turn() const { return {turnId, lineEnd, week}; }
};

// The squad sheets of `folder` as the load would take them, each read once: those it would not
// load (a sheet it reads that cannot be read, and every sheet of a club code whose sheets name
// more than one club), the files it would pass over as no sheets, the turn each sheet that can be
// read carries (those it passes over for the first of their code included) and the turn
// identifier it would take. The sheets of one code naming one club that it passes over are not
// among those it would not load: their club is loaded from the first. Every sheet it read is
// handed on, for Load Turn to keep for the load after its swap (WeeklyData::SheetsChecked).
// Sheets read ahead are taken as read where they are still the same files. Changes nothing; it
// may run on a thread of its own.
struct SquadSheetsCheck {
    QList<SquadSheetNotLoaded> notLoaded;
    QList<SquadSheetNotLoaded> notSheets;
    QList<SquadSheetTurn> turns;
    QString turnId;
    std::optional<TurnWeek> week;  // the week of `turnId`, when it can be read
    QString lineEnd;               // the end of the turn line of `turnId` as it stands
    CheckedSquadSheets sheets;

    SheetsTurn turn() const { return {turnId, lineEnd, week}; }
};
SquadSheetsCheck CheckSquadSheets(const QString& folder, CheckedSquadSheets readAhead = {});

// Load Turn keeps the sheets its check read through the swap that renames them into `folder`.
// Before the renames, the sheets changed since they were read are let go; after them, each sheet
// is known by its new place and by the change time the rename gave it, and one that is no longer
// the file read is let go. The load then reads again whatever was let go.
void LetGoSheetsChangedSinceRead(CheckedSquadSheets& sheets);
void FollowSheetsInto(CheckedSquadSheets& sheets, const QString& folder);

// Reads squad sheets as they are written, on a thread of its own, for the CheckSquadSheets of
// their folder that follows: a large game's sheets are read while the rest of its archive
// unpacks, and the check finds them read. Files the load would not list as sheets are passed
// over.
class SquadSheetsReadAhead {
public:
    SquadSheetsReadAhead();
    ~SquadSheetsReadAhead();
    SquadSheetsReadAhead(const SquadSheetsReadAhead&) = delete;
    SquadSheetsReadAhead& operator=(const SquadSheetsReadAhead&) = delete;

    // The file at `path` is written whole; from any thread.
    void written(const QString& path);
    // Waits until the files written so far are read, and gives what they gave, for the check.
    CheckedSquadSheets finish();

private:
    void readWhatIsWritten();

    std::mutex mutex_;
    std::condition_variable changed_;
    QStringList waiting_;
    bool finishing_ = false;
    CheckedSquadSheets read_;  // the reader's alone until it is joined
    std::thread reader_;
};

// The turn the load takes from the squad sheets of `folder`, in the order they are loaded, of
// those that can be read and are not left out: that of the first whose turn line names a week
// that can be read, else that of the first; an empty identifier when none can be read. Changes
// nothing.
SquadSheetTurn SquadSheetsTurn(const QString& folder);
