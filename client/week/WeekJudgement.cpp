// The week's judgement and its questions; the archives it reads stand in WeekArchives.cpp, and what
// a judged week changes is left to the swap (WeekSwap.cpp) and FormsForMovedFixtures.cpp.
#include "client/week/WeekJudgement.h"

#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <cstdlib>

#include "client/files/SquadSheet.h"
#include "client/files/TurnWeek.h"
#include "client/model/ClientModel.h"
#include "client/week/LoadTurnOutcome.h"
#include "client/week/LoadTurnRequest.h"
#include "client/week/WeekArchives.h"
#include "client/week/WeekSwap.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/QuotedText.h"
#include "platform/TextFile.h"

namespace {

// A turn as a box names it: its identifier, and the week read from its line where one was.
QString turnShown(const SquadSheetTurn& sheet) {
    const QString turn = platform::quoted(sheet.turnId.trimmed());
    return sheet.week ? turn + QStringLiteral(", read as ") + WeekShown(*sheet.week) : turn;
}

// A sheet named in a box with the turn it carries.
QString sheetWithTurn(const ArchiveSide& side, const SquadSheetTurn& sheet) {
    return QStringLiteral("- ") + platform::quoted(EntryPath(side, sheet.file)) +
           QStringLiteral(": turn ") + turnShown(sheet);
}

// The sheets of more than one week, one line each with the turn it carries; none when they are
// all of one week (IsSameWeek). Sheets whose turn line gives no date have no say. The odd ones are
// those of the week loaded now or an earlier one (any week not later than it), and the sheets of
// the one week left are summed up last; with no such week among them, or more than one left,
// every sheet is named.
QStringList sheetsOfOtherWeeks(const ArchiveSide& side, const QList<SquadSheetTurn>& turns,
                               const std::optional<TurnWeek>& loaded) {
    // Each week met, as the first sheet of it gives it.
    const auto note = [](QList<TurnWeek>& weeks, const TurnWeek& week) {
        if (std::none_of(weeks.begin(), weeks.end(),
                         [&](const TurnWeek& met) { return IsSameWeek(met, week); })) {
            weeks.append(week);
        }
    };
    QList<TurnWeek> weeks;
    QList<const SquadSheetTurn*> odd;
    QList<const SquadSheetTurn*> rest;
    QList<TurnWeek> weeksLeft;
    for (const SquadSheetTurn& sheet : turns) {
        if (!sheet.week) {
            continue;
        }
        note(weeks, *sheet.week);
        if (loaded && CompareWeeks(*loaded, *sheet.week) != WeekOrder::Later) {
            odd.append(&sheet);
        } else {
            rest.append(&sheet);
            note(weeksLeft, *sheet.week);
        }
    }
    if (weeks.size() < 2) {
        return {};
    }
    QStringList lines;
    if (odd.isEmpty() || weeksLeft.size() != 1) {
        for (const SquadSheetTurn& sheet : turns) {
            if (sheet.week) {
                lines.append(sheetWithTurn(side, sheet));
            }
        }
        return QStringList{platform::firstFew(lines, kListedInAMessage, QStringLiteral("\r\n"))};
    }
    for (const SquadSheetTurn* sheet : odd) {
        lines.append(sheetWithTurn(side, *sheet));
    }
    lines = QStringList{platform::firstFew(lines, kListedInAMessage, QStringLiteral("\r\n"))};
    lines.append((rest.size() == 1 ? QStringLiteral("The other squad sheet carries the turn %1.")
                                   : QStringLiteral("The other %2 squad sheets carry the turn %1."))
                     .arg(turnShown(*rest.first()))
                     .arg(rest.size()));
    return lines;
}

// "1 day", "2 days".
QString daysText(qint64 days) {
    return days == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(days);
}

// What the dates and the turn numbers of the archives' week `week` and of the week loaded
// `loaded` say, where they leave it open which week the archives are: they disagree
// (WeekOrder::Unsure), or, without a number on both, the archives are dated before the week
// loaded.
QString unsureWhy(const TurnWeek& loaded, const TurnWeek& week) {
    const qint64 days = loaded.date.daysTo(week.date);
    const QString apart = daysText(std::abs(days));
    if (!loaded.number || !week.number) {
        if (days < -6) {
            return QStringLiteral(
                       "They are dated %1 before the week loaded, and no turn number "
                       "tells whether they are the archives of a week gone by or the "
                       "week loaded was misdated.")
                .arg(apart);
        }
        return (days > 0 ? QStringLiteral("They are dated %1 after the week loaded, within "
                                          "a week of it, and no turn number tells whether they "
                                          "are that week sent again or a new turn.")
                         : QStringLiteral("They are dated %1 before the week loaded, within "
                                          "a week of it, and no turn number tells whether they "
                                          "are that week sent again or an earlier turn."))
            .arg(apart);
    }
    if (loaded.number == week.number) {
        return (days > 0 ? QStringLiteral("They carry the turn number of the week loaded, but are "
                                          "dated %1 after it.")
                         : QStringLiteral("They carry the turn number of the week loaded, but are "
                                          "dated %1 before it."))
            .arg(apart);
    }
    return days < 0 ? QStringLiteral(
                          "By their date they are of a week earlier than the week "
                          "loaded, but by their turn number of a later one: one of the "
                          "two weeks may be misdated.")
                    : QStringLiteral(
                          "By their date they are of a week later than the week loaded, "
                          "but by their turn number of an earlier one: one of the two "
                          "weeks may be misdated, or these may be the archives of a "
                          "week gone by.");
}

// Why no week tells the archives' turn from the turn loaded: the one or the other, or both, give
// no date that can be read.
QString unknownWhy(const std::optional<TurnWeek>& loaded, const std::optional<TurnWeek>& week) {
    const QString rest = QStringLiteral(
        " that can be read, so nothing tells whether they are a new week, the week loaded sent "
        "again, or the archives of a week gone by.");
    if (!loaded && !week) {
        return QStringLiteral("Neither turn gives a date") + rest;
    }
    return (week ? QStringLiteral("The turn loaded now gives no date")
                 : QStringLiteral("Their turn gives no date")) +
           rest;
}

// What Yes to taking the archives in as a new week does, as a question says it.
QString newWeekYes(bool keepOrderforms) {
    return keepOrderforms
               ? QStringLiteral(
                     "Yes takes the archives in as the new week: last week's files are put aside, "
                     "and, as at every new turn, last week's scouting orders, player moves, "
                     "betting, facility, capacity and department choices and administration "
                     "entries are cleared; the other orders stay in the orderforms, as the "
                     "preferences say.")
               : QStringLiteral(
                     "Yes takes the archives in as the new week: last week's files are put aside, "
                     "and, as at every new turn, last week's orderforms are removed with every "
                     "order in them, as the preferences say, and so are its administration "
                     "entries.");
}

// Whether the squad sheets unpacked into `staging` are those in `folder`, byte for byte: the same
// names, in any letter case, and the same bytes.
bool sameSquadSheets(const QString& staging, const QString& folder) {
    const auto sheets = [](const QString& in) {
        QMap<QString, QString> byName;
        for (const QString& file : platform::filesDirectlyIn(in)) {
            const QString name = QFileInfo(file).fileName();
            if (IsListedAsSquadSheet(name)) {
                byName.insert(name.toCaseFolded(), file);
            }
        }
        return byName;
    };
    const QMap<QString, QString> unpacked = sheets(staging);
    const QMap<QString, QString> inPlace = sheets(folder);
    if (unpacked.isEmpty() || unpacked.keys() != inPlace.keys()) {
        return false;
    }
    for (auto it = unpacked.cbegin(); it != unpacked.cend(); ++it) {
        const std::optional<QByteArray> bytes = platform::readGameBytes(it.value());
        if (!bytes || bytes != platform::readGameBytes(inPlace.value(it.key()))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool JudgeSquadSheets(const ArchiveSide& side, const SquadSheetsCheck& check,
                      const WeekImportRequest& request, QString& turn, WeekImportOutcome& out) {
    QStringList lines;
    for (const SquadSheetNotLoaded& sheet : check.notLoaded) {
        lines.append(QStringLiteral("- ") + platform::quoted(EntryPath(side, sheet.file)) +
                     QStringLiteral(": ") + sheet.reason);
    }
    const QStringList staying = NamesNotPutAside(side.folder);
    bool blocked = false;
    for (const SquadSheetTurn& sheet : check.turns) {
        if (staying.contains(sheet.file, Qt::CaseInsensitive)) {
            blocked = true;
            lines.append(QStringLiteral("- ") + platform::quoted(EntryPath(side, sheet.file)) +
                         QStringLiteral(": a folder of that name is in the folder Squadsheets, "
                                        "so the sheet cannot take its place there"));
        }
    }
    if (!lines.isEmpty()) {
        return FailWeekImport(
            out, QStringLiteral("New turn not loaded"),
            (lines.size() == 1 ? QStringLiteral("This squad sheet of the Squadsheet file %1 "
                                                "could not be loaded:")
                               : QStringLiteral("These squad sheets of the Squadsheet file %1 "
                                                "could not be loaded:"))
                    .arg(side.zip) +
                QStringLiteral("\r\n%1\r\n\r\nA club whose squad sheet is not loaded would "
                               "lose its orderform and its week's reports.\r\n\r\n%2\r\n\r\n")
                    .arg(ListedInAMessage(lines), NothingChangedText()) +
                (blocked && lines.size() == 1
                     ? QStringLiteral("Please move that folder out of Squadsheets, then load the "
                                      "new turn again.")
                 : blocked
                     ? QStringLiteral("Please move the folders named out of Squadsheets; "
                                      "ask the game master for a corrected archive for the "
                                      "other sheets.")
                     : QStringLiteral("Please ask the game master for a corrected archive.")));
    }
    const QStringList otherWeeks = sheetsOfOtherWeeks(side, check.turns, request.loadedWeek);
    if (!otherWeeks.isEmpty()) {
        return FailWeekImport(
            out, QStringLiteral("New turn not loaded"),
            QStringLiteral("The squad sheets of the Squadsheet file %1 are not all of one "
                           "week:\r\n%2\r\n\r\nThe week is taken in from its squad "
                           "sheets once: a club would be loaded from another week's "
                           "sheet, and the week's reports would be lost.\r\n\r\n%3"
                           "\r\n\r\nPlease ask the game master for a corrected "
                           "archive.")
                .arg(side.zip, otherWeeks.join(QStringLiteral("\r\n")), NothingChangedText()));
    }
    const QString loaded = request.loaded.id.trimmed();
    const QString week = check.turnId.trimmed();
    // The archives' week against the week loaded, as its load read it: a first week has none.
    WeekOrder order =
        loaded.isEmpty() ? WeekOrder::Later : JudgeRecordedTurn(request.loaded, check.turn());
    // Without a number on both, an earlier date may be that of a misdated week loaded.
    const bool numbered =
        request.loadedWeek && request.loadedWeek->number && check.week && check.week->number;
    if (order == WeekOrder::Earlier && !numbered) {
        order = WeekOrder::Unsure;
    }
    if (order == WeekOrder::Earlier) {
        return FailWeekImport(
            out, QStringLiteral("New turn not loaded"),
            QStringLiteral("The squad sheets of the Squadsheet file %1 are of the turn %2, "
                           "earlier than the turn loaded now, %3: these are the archives "
                           "of a week gone by.\r\n\r\n%4\r\n\r\nPlease save the new "
                           "week's attachments from the game master's mail over the old "
                           "archives, then load the new turn again.")
                .arg(side.zip, platform::quoted(week), platform::quoted(loaded),
                     NothingChangedText()));
    }
    const QString turns =
        QStringLiteral(
            "The squad sheets of the Squadsheet file %1 carry the turn %2, and the turn "
            "loaded now is %3. ")
            .arg(side.zip, platform::quoted(week), platform::quoted(loaded));
    if (order == WeekOrder::Unsure &&
        AskFromAside(clientModel().prompter(),
                     turns + unsureWhy(*request.loadedWeek, *check.week) +
                         QStringLiteral("\r\n\r\n") + newWeekYes(request.keepOrderforms) +
                         QStringLiteral("\r\nNo changes nothing: last week's files stay where "
                                        "they are.\r\n\r\nTake these archives in as the new "
                                        "week?"),
                     platform::Buttons::YesNoSafeNo, platform::Icon::Question,
                     QStringLiteral("New week?")) != platform::Answer::Yes) {
        out.ok = false;
        out.declined = true;
        return false;
    }
    // No week tells them apart: only the very sheets in place are the week loaded without a
    // question.
    bool again = order == WeekOrder::Same;
    if (order == WeekOrder::Unknown) {
        again = sameSquadSheets(side.staging, side.folder);
        if (!again) {
            const platform::Answer answer = AskFromAside(
                clientModel().prompter(),
                turns + unknownWhy(request.loadedWeek, check.week) + QStringLiteral("\r\n\r\n") +
                    newWeekYes(request.keepOrderforms) +
                    QStringLiteral("\r\nNo takes them in as the turn loaded now, sent again: "
                                   "its files are loaded again from them, and the orders given "
                                   "for it are kept.\r\nCancel changes nothing: last week's "
                                   "files stay where they are.\r\n\r\nTake these archives "
                                   "in as the new week?"),
                platform::Buttons::YesNoSafeCancel, platform::Icon::Question,
                QStringLiteral("New week?"));
            if (answer != platform::Answer::Yes && answer != platform::Answer::No) {
                out.ok = false;
                out.declined = true;
                return false;
            }
            again = answer == platform::Answer::No;
        }
    }
    // The week loaded now, sent again (a game master's corrected archive): it is taken in with
    // the orders given for it.
    out.weekAgain = again;
    out.turnLoaded = loaded;
    out.turn = week;
    for (const SquadSheetNotLoaded& file : check.notSheets) {
        out.notSheets.append(QStringLiteral("- ") + platform::quoted(EntryPath(side, file.file)) +
                             QStringLiteral(": ") + file.reason);
    }
    QSet<QString> codes;
    for (const SquadSheetTurn& sheet : check.turns) {
        codes.insert(ClubCodeKey(SquadSheetClubCode(sheet.file)));
        if (!sheet.week) {
            out.turnsUnread.append(sheetWithTurn(side, sheet));
        }
    }
    for (const ClubRec& club : request.loadedRecords) {
        if (!codes.contains(ClubCodeKey(club.Code))) {
            out.clubsWithoutSheet.append(QStringLiteral("- ") +
                                         platform::quoted(club.Name.trimmed()) +
                                         QStringLiteral(", code ") + platform::quoted(club.Code));
        }
    }
    turn = check.turnId;
    return true;
}
