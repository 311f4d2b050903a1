// Load Turn's outcome told: the closing box's texts, and the pieces every stopping box shares; the
// steps that fill the outcome in stand in the files beside this one.
#include "client/week/LoadTurnOutcome.h"

#include "client/files/SquadSheetFolder.h"
#include "client/model/ProgramState.h"
#include "platform/QuotedText.h"

// Joins the lines with CRLF breaks; every list in the boxes goes through here, so all of them are
// joined the same way.
QString ListedInAMessage(const QStringList& lines) {
    return platform::firstFew(lines, kListedInAMessage, QStringLiteral("\r\n"));
}

// Built once and shared, so each stopping box ends with the same sentence, as WriteFormsAside's
// boxes do.
const QString& NothingChangedText() {
    static const QString text =
        QStringLiteral("Nothing has been changed: last week's files are where they were.");
    return text;
}

// Always returns false, so that a step can end with `return FailWeekImport(...)`.
bool FailWeekImport(WeekImportOutcome& out, const QString& title, const QString& text) {
    out.ok = false;
    out.title = title;
    out.text = text;
    return false;
}

QString LoadTurnDoneTitle(const WeekImportOutcome& outcome) {
    return outcome.weekAgain ? QStringLiteral("Turn loaded again")
                             : QStringLiteral("New turn loaded !");
}

namespace {

// What the load after Load Turn of the week loaded, sent again, kept of the orders given for it:
// paragraphs, each led by `paragraph`.
QString keptOrdersText(const WeekImportOutcome& outcome, const QString& paragraph) {
    const ProgramState& s = state();
    QString text;
    // The lines this load gave come first; the lines held in the program state follow, less any
    // duplicates.
    QStringList matchesGone = outcome.fixtureOrdersNotKept;
    for (const QString& line : s.FixtureOrdersNotKept) {
        if (!matchesGone.contains(line)) {
            matchesGone.append(line);
        }
    }
    // Each part starts with `paragraph`, so the result starts with a break when there is text, and
    // is empty when there is nothing to say.
    if (!matchesGone.isEmpty()) {
        text += paragraph + FixtureOrdersNotKeptText(matchesGone);
    }
    if (s.OrdersChanged) {
        text += paragraph + QStringLiteral(
                                "The orders not yet saved are kept too, and are still "
                                "to be saved.");
    }
    // The sentence is singular for exactly one club, plural otherwise; each club is listed as "- "
    // with its quoted name.
    if (const QStringList& clubs = s.OrdersNotCarried; !clubs.isEmpty()) {
        QStringList lines;
        for (const QString& club : clubs) {
            lines.append(QStringLiteral("- ") + platform::quoted(club));
        }
        text += paragraph +
                (clubs.size() == 1
                     ? QStringLiteral("The orders not yet saved of this club are not kept, as "
                                      "the club is no longer loaded (see below):\r\n")
                     : QStringLiteral("The orders not yet saved of these clubs are not kept, as "
                                      "the clubs are no longer loaded (see below):\r\n")) +
                ListedInAMessage(lines);
    }
    // Singular for exactly one order, plural otherwise, and the request to give the orders again
    // follows the list.
    if (const QStringList& gone = s.OrdersOfPlayersGone; !gone.isEmpty()) {
        text += paragraph +
                (gone.size() == 1
                     ? QStringLiteral("This order given for the turn names a player whom the "
                                      "club's squad sheet no longer lists, and has been left "
                                      "out:\r\n")
                     : QStringLiteral("These orders given for the turn name players whom their "
                                      "clubs' squad sheets no longer list, and have been left "
                                      "out:\r\n")) +
                ListedInAMessage(gone) +
                QStringLiteral("\r\nPlease give them again as the sheets now stand.");
    }
    return text;
}

}  // namespace

// The first sentence covers three cases: a new turn, the same turn loaded again (turnLoaded empty
// or equal to turn), or the archives of the turn now loaded sent again under another turn's name.
QString LoadTurnDoneText(const WeekImportOutcome& outcome) {
    QString text;
    if (!outcome.weekAgain) {
        text = QStringLiteral("New turn loaded OK");
    } else if (outcome.turnLoaded.isEmpty() || outcome.turnLoaded == outcome.turn) {
        text = QStringLiteral(
                   "The turn %1 was already loaded: its files have been loaded again from the "
                   "archives, and the orders given for it are kept.")
                   .arg(platform::quoted(outcome.turn));
    } else {
        text = QStringLiteral(
                   "The archives are of the turn loaded now, %1, sent again as the turn %2: its "
                   "files have been loaded again from them, and the orders given for it are "
                   "kept.")
                   .arg(platform::quoted(outcome.turnLoaded), platform::quoted(outcome.turn));
    }
    const QString paragraph = QStringLiteral("\r\n\r\n");
    // The kept-orders paragraphs belong only to a week loaded again.
    if (outcome.weekAgain) {
        text += keptOrdersText(outcome, paragraph);
    }
    // arg fills %1 with the turn before the list is appended, so no text in the list is taken as a
    // placeholder.
    if (const QStringList& sheets = outcome.turnsUnread; !sheets.isEmpty()) {
        text += paragraph +
                (sheets.size() == 1
                     ? QStringLiteral("This squad sheet gives no date in its turn line, so its "
                                      "week cannot be told; it has been loaded as a sheet of the "
                                      "turn %1:\r\n")
                     : QStringLiteral("These squad sheets give no date in their turn lines, so "
                                      "their week cannot be told; they have been loaded as "
                                      "sheets of the turn %1:\r\n"))
                    .arg(platform::quoted(outcome.turn)) +
                ListedInAMessage(sheets);
    }
    // Here the list itself fills the sentence's %1, which sits between the sentence and the
    // request to the game master.
    if (const QStringList& clubs = outcome.clubsWithoutSheet; !clubs.isEmpty()) {
        text += paragraph +
                (clubs.size() == 1
                     ? QStringLiteral("This club has no squad sheet in the archive, and is no "
                                      "longer loaded:\r\n%1\r\nPlease ask the game master for "
                                      "its squad sheet.")
                     : QStringLiteral("These clubs have no squad sheet in the archive, and are no "
                                      "longer loaded:\r\n%1\r\nPlease ask the game master for "
                                      "their squad sheets."))
                    .arg(ListedInAMessage(clubs));
    }
    // The texts of files that are not squad sheets always come last.
    if (!outcome.notSheets.isEmpty()) {
        text += paragraph + NotSquadSheetsText(outcome.notSheets);
    }
    return text;
}
