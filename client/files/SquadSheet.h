#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "client/model/ClubRecords.h"
#include "client/model/WeeklyRecords.h"
#include "platform/TextFile.h"

// The squad sheet: the game master's weekly report of one managed club (finances, departments,
// the squad in six tables, a report block and next week's fixtures), one file per club in
// `Squadsheets`.

// Why a sheet could not be read: the line (from 1; 0 for the file itself) and what is wrong.
struct SquadSheetError {
    int line = 0;
    QString reason;
};

struct ParsedSquadSheet {
    ClubRec club;    // figures, players and fixtures; no orders, no positions
    QString turnId;  // the turn identifier the sheet carries
};

// Reads a sheet's lines into a new club record with `code` as its club code. Changes nothing
// else; a sheet that does not follow the layout gives no record and says where it went wrong.
std::optional<ParsedSquadSheet> ParseSquadSheet(const platform::TextLines& lines,
                                                const QString& code,
                                                SquadSheetError* error = nullptr);
std::optional<ParsedSquadSheet> ParseSquadSheet(const QStringList& lines, const QString& code,
                                                SquadSheetError* error = nullptr);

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

// The key by which a club's name is recognised in a line typed or edited by hand (an
// orderform's "Club Name:"): a name given in capitals, with a blank doubled or with blanks
// around it still reads as that club's, so letter case, whitespace at the ends and runs of
// blanks inside do not count.
QString ClubNameKey(const QString& name);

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
// message names them all.
int LoadSquadSheets(NotSheets notSheets = NotSheets::Named);

// The message that names files of Squadsheets that are no squad sheets, one line each.
QString NotSquadSheetsText(const QStringList& lines);

// The names of the squad sheets of `folder` that the load leaves out, as LoadSquadSheets leaves
// them out. Changes nothing.
QStringList SquadSheetsLeftOut(const QString& folder);

// A club the load reads from a squad sheet.
struct SquadSheetClub {
    QString code;  // as its sheet's name spells it
    QString name;  // as the sheet gives it, blanks around it aside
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
    CheckedSquadSheets sheets;
};
SquadSheetsCheck CheckSquadSheets(const QString& folder, CheckedSquadSheets readAhead = {});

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

// The turn identifier the load takes from the squad sheets of `folder`: that of the first sheet,
// in the order they are loaded, that can be read and is not left out; empty when none can.
// Changes nothing.
QString SquadSheetsTurnId(const QString& folder);
