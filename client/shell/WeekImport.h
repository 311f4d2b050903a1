#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "client/files/SquadSheetFolder.h"
#include "client/model/ClubRecords.h"
#include "client/model/SquadSheetRecords.h"

class cUnzip;

// The steps of the week import that are not about the dialog's window: recognising the two
// archives, putting last week's files aside and unpacking the new week. The load that follows
// makes the new turn's last steps (client/loading/LoadAllTurnData).

enum class ZipKind { Squad, Weekly };

// A squad zip holds a squad sheet: a name containing "SQUAD.TXT" or "SQUA.TXT" (compared with
// case) that is not CLUBSQUA.TXT. A weekly zip holds CLUBSQUA.TXT in any letter case.
bool IsSquadEntryName(const QString& name);
bool IsWeeklyEntryName(const QString& name);
// True when one of the listed entries of `zip` makes it an archive of `kind`.
bool ZipHoldsKind(const cUnzip& zip, ZipKind kind);

// The name of a backup folder made on `day`: two-digit day, month and four-digit year run
// together (DDMMYYYY), whatever the desktop's short date looks like.
QString BackupFolderBase(const QDate& day);
// `base` when nothing of that name is in `folder`, otherwise base_1, base_2 ... the first free.
QString NextBackupFolderName(const QString& folder, const QString& base);

// What the import needs to know: the two archives and the manager's choices.
struct WeekImportRequest {
    QString squadZip;
    QString weeklyZip;
    bool backupSquad = false;    // last week's squad files into a dated folder, else deleted
    bool backupWeekly = false;   // the same for the weekly files
    bool keepOrderforms = true;  // false: the orderforms are deleted before the reload
    QDate today = QDate::currentDate();
    // The week loaded now: the turn recorded as loaded (empty before a game's first week), the
    // week its load read when that can be read, and its managed clubs as their sheets gave them
    // (with the fixtures and squads their saved orderforms were written for).
    RecordedTurn loaded = {};
    std::optional<TurnWeek> loadedWeek = {};
    std::vector<ClubRec> loadedRecords = {};
};

// The two archives and the choices as the preferences hold them.
WeekImportRequest WeekImportRequestOfPreferences();

struct WeekImportOutcome {
    bool ok = false;
    // When not ok: the message box to show.
    QString title;
    QString text;
    QString squadBackup;  // the backup folders made (names), empty when none
    QString weeklyBackup;
    QStringList skipped;  // entries of the archives that were not written, and why
    // The files of the squad archive that are no squad sheets and that the load passes over,
    // one line each with why.
    QStringList notSheets;
    // Not ok because the manager chose to change nothing: no box is owed.
    bool declined = false;
    // The archives are of the week loaded now, taken in again: its orders are kept.
    bool weekAgain = false;
    QString turn;        // the turn of the archives' squad sheets
    QString turnLoaded;  // the turn recorded as loaded before, blanks around it aside
    // The squad sheets whose turn lines give no date, one line each.
    QStringList turnsUnread;
    // The clubs loaded now that have no squad sheet in the archive, one line each.
    QStringList clubsWithoutSheet;
    // The week loaded, sent again, whose sheets list other fixtures: the saved orders of matches
    // they no longer list, which the orderforms written again for them do not keep, one line each.
    QStringList fixtureOrdersNotKept;
};

// The box that ends a Load Turn that went through: its title and its text. The week loaded, sent
// again, is told of once the load after it is made: the text then says what the load kept of the
// orders given for it.
QString LoadTurnDoneTitle(const WeekImportOutcome& outcome);
QString LoadTurnDoneText(const WeekImportOutcome& outcome);

// Unpacks the new week into Squadsheets and Weekly. Both archives are read through and both are
// unpacked aside (into a hidden folder inside their target) before any of last week's files is
// moved, so a missing, damaged, oversized or unwritable archive, a squad sheet in it that the
// load would not load (or that a folder in Squadsheets keeps from its place), or squad sheets of
// more than one week, stop the import with every folder as it was. Then last week's files of both
// folders go into their backup folders (or aside, to be deleted at the end), the orderforms too
// when they are not kept, and the new files take their places; when any of these moves fails, every
// move made is taken back, so that the game folder holds either last week or the new week, whole.
// The moves are written into the swap's journal before the first of them, for a start after a crash
// to put them right; once they are all made the journal is marked whole and stays, for the load
// that follows to make the new turn's last steps. The week loaded, sent again, whose sheets list
// other fixtures than those in place has each such club's saved orderform written anew, each
// fixture's orders on its match, and swapped in with the sheets.
WeekImportOutcome UnpackNewWeek(const WeekImportRequest& request);

// While it lives, orders held aside at an end from outside are held against each managed club's
// orderform as it stands when it is made (ProgramState::FormsAtLoadTurn): made on the windows'
// thread before Load Turn's swap starts, and ended once the swap is over.
class FormsAsLoadTurnFoundThem {
public:
    FormsAsLoadTurnFoundThem();
    ~FormsAsLoadTurnFoundThem();
    FormsAsLoadTurnFoundThem(const FormsAsLoadTurnFoundThem&) = delete;
    FormsAsLoadTurnFoundThem& operator=(const FormsAsLoadTurnFoundThem&) = delete;
};

// For tests: called after each step of the swap with the steps done and the last step's number:
// 0 once its folders are made, n once n files are moved, and one past the last move once its
// journal says it is whole. A test that ends the process there leaves the swap as a crash would.
std::function<void(int done, int last)>& WeekSwapMoveHook();
