// What Load Turn found and did, as every step of it fills it in, and the texts the manager reads
// of it: the box that ends a Load Turn that went through, and the pieces of the boxes that stop
// one (a list cut for a box, "nothing has been changed"). The steps themselves stand beside this
// file, each in its own; the box is shown by Load Turn's window (client/shell/forms/LoadTurn).
#pragma once

#include <QString>
#include <QStringList>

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

// How many entries of a list a message names before it counts the rest.
inline constexpr qsizetype kListedInAMessage = 10;

// A list of an archive's entries or of files for a message: a few, then how many more.
QString ListedInAMessage(const QStringList& lines);

// The sentence that ends every box of a Load Turn that stopped before the swap went through.
const QString& NothingChangedText();

// The import stops with the box `title` and `text`: false, for the step to return.
bool FailWeekImport(WeekImportOutcome& out, const QString& title, const QString& text);
