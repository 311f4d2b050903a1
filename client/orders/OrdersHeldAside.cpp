#include "client/orders/OrdersHeldAside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cstdlib>

#include "client/files/GameSettings.h"
#include "client/files/HeldOrders.h"
#include "client/files/OrderformFile.h"
#include "client/files/PreferencesFile.h"
#include "client/files/SquadSheet.h"
#include "client/files/SquadSheetFolder.h"
#include "client/files/TurnWeek.h"
#include "client/model/AutoTurnSettings.h"
#include "client/model/ClientModel.h"
#include "client/model/ProgramState.h"
#include "platform/EndSignals.h"
#include "platform/FileMoves.h"
#include "platform/Paths.h"
#include "platform/Prompt.h"
#include "platform/QuotedText.h"
#include "platform/ShortDate.h"
#include "platform/TextFile.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The clubs a question names one by one; past these it counts the rest.
constexpr qsizetype kClubsNamed = 4;

// "a", "a and b", "a, b and c".
QString listed(QStringList items) {
    if (items.size() <= 1) {
        return items.value(0);
    }
    const QString last = items.takeLast();
    return items.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// When the orders were held, as the boxes say it: each end from outside whose orders or mark the
// file keeps, the earliest first.
QString heldWhen(const HeldOrdersRec& held) {
    QList<QDateTime> times;
    for (const HeldClubOrders& club : held.clubs) {
        times << HeldAt(held, club);
    }
    if (times.isEmpty() || held.autoTurnCutShort) {
        times << held.heldAt;
    }
    std::sort(times.begin(), times.end());
    QStringList said;
    for (const QDateTime& time : std::as_const(times)) {
        const QDateTime local = time.toLocalTime();
        const QString when = QStringLiteral("on %1 at %2")
                                 .arg(platform::shortDate(local.date()),
                                      local.time().toString(QStringLiteral("hh:mm")));
        if (!said.contains(when)) {
            said << when;
        }
    }
    return listed(said);
}

QString clubNames(const QList<const HeldClubOrders*>& clubs) {
    QStringList named;
    for (qsizetype i = 0; i < clubs.size() && i < kClubsNamed; ++i) {
        named << platform::quoted(clubs[i]->name.trimmed()) + QStringLiteral(" (") +
                     platform::quoted(clubs[i]->code) + u')';
    }
    if (clubs.size() > kClubsNamed) {
        return named.join(QStringLiteral(", ")) +
               QStringLiteral(" and %1 more").arg(clubs.size() - kClubsNamed);
    }
    return listed(named);
}

// How a club's orderform stands, taken when the orders are held and again when they are offered.
// While Load Turn swaps the week's files, the form may be aside or written anew at this moment:
// the orders are held against the form as Load Turn found it, which its swap either puts back or
// writes the new one from.
QByteArray formDigest(const QString& code) {
    if (const auto& atLoadTurn = state().FormsAtLoadTurn) {
        if (const auto found = atLoadTurn->constFind(ClubCodeKey(code));
            found != atLoadTurn->cend()) {
            return *found;
        }
    }
    return OrderformDigest(OrderformPath(code));
}

// A held club whose orders Yes would write, with its code as its squad sheet spells it, so that
// its orderform is the one the sheet's club reads back. Until matched, a code from the file names
// no path.
struct ClubToWrite {
    const HeldClubOrders* club;
    QString code;
    // The orderform Yes writes: the held lines, read for the fixtures the sheet lists now where
    // they were given for others.
    QStringList lines;
};

// The turn the squad sheets carry now: the held orders of another are not this week's.
struct LoadedTurn {
    QString id;  // blanks around it aside
    SheetsTurn sheets;

    // As the start judges the week seen against the sheets: by the week its load read, and a turn
    // held by a release that kept no week spelt or cut otherwise from its line is still the
    // week's.
    bool isOf(const RecordedTurn& turn) const { return RecordedTurnIsWeek(turn, sheets); }
};

// Whether the turn `turn` of held orders is the turn recorded `was`: the same identifier, blanks
// around it aside, and the same week where both kept one.
bool isTurn(const RecordedTurn& turn, const RecordedTurn& was) {
    return turn.id.trimmed() == was.id.trimmed() &&
           (!turn.weekKept || !was.weekKept || turn.week == was.week);
}

// The orders of `held` given in the turn `was` are given the turn `now`: true when any were.
bool carryTurn(HeldOrdersRec& held, const RecordedTurn& was, const RecordedTurn& now) {
    if (was.id.trimmed().isEmpty()) {
        return false;
    }
    bool carried = false;
    for (HeldClubOrders& club : held.clubs) {
        if (club.turn && isTurn(HeldTurnRecord(held, club), was)) {
            SetHeldTurn(club, now);
            carried = true;
        }
    }
    if (isTurn(held.recordedTurn(), was)) {
        SetHeldTurn(held, now);
        carried = true;
    }
    return carried;
}

// Held clubs whose orders were given in one turn other than the one loaded now.
struct ClubsOfATurn {
    QString turn;
    // A turn is a text, but the program records each turn it loads as seen: orders of the turn
    // seen last, found beside the sheets of another, were given before that turn came.
    bool earlier = false;
    QList<const HeldClubOrders*> clubs;
};

// The held clubs of `held` whose orders are not of the turn loaded now, by turn, each turn and
// its clubs in the file's order.
QList<ClubsOfATurn> clubsOfOtherTurns(const HeldOrdersRec& held, const LoadedTurn& loaded) {
    QList<ClubsOfATurn> others;
    std::optional<QString> seen;
    for (const HeldClubOrders& club : held.clubs) {
        if (loaded.isOf(HeldTurnRecord(held, club))) {
            continue;
        }
        const QString turn = HeldTurn(held, club).trimmed();
        const auto same = std::find_if(others.begin(), others.end(),
                                       [&](const ClubsOfATurn& o) { return o.turn == turn; });
        if (same == others.end()) {
            if (!seen) {
                seen = TurnSeenInPreferencesFile().trimmed();
            }
            others << ClubsOfATurn{turn, turn == *seen, {&club}};
        } else {
            same->clubs << &club;
        }
    }
    return others;
}

// The held clubs sorted by what the offer does with them, in the file's order.
struct HeldClubsSorted {
    QString loaded;  // the turn loaded now, as the sentences on the other turns name it
    QList<ClubsOfATurn> otherTurns;
    QList<ClubToWrite> toWrite;
    QList<const HeldClubOrders*> savedSince;    // their forms changed after the orders were held
    QList<const HeldClubOrders*> withoutSheet;  // no squad sheet the load reads is theirs
    // The orders of matches the sheets no longer list, given for the clubs to write, which their
    // orderforms do not keep: one line each.
    QStringList fixturesNotKept;

    QList<const HeldClubOrders*> written() const {
        QList<const HeldClubOrders*> clubs;
        for (const ClubToWrite& c : toWrite) {
            clubs << c.club;
        }
        return clubs;
    }
};

// The name the held orders give a club other than its sheet's, in the entry or in the
// orderform's "Club Name:" lines (the form's reader passes over the line after that key, but the
// game master reads it); none when they name no other.
std::optional<QString> otherClubNamed(const HeldClubOrders& club, const QString& sheetName) {
    if (club.name.trimmed() != sheetName) {
        return club.name.trimmed();
    }
    for (qsizetype i = 0; i + 1 < club.lines.size(); ++i) {
        if (OrderformKey(club.lines[i]) == u"Club Name:" &&
            club.lines[i + 1].trimmed() != sheetName) {
            return club.lines[i + 1].trimmed();
        }
    }
    return std::nullopt;
}

// Whether a club's orderform was saved, changed or removed after the orders were held. A file of
// the first version took no digest: a form last modified after the orders were held counts. A
// form that Load Turn of the week loaded, sent again, wrote anew from the one the orders were
// held against (`formsWrittenAnew`, of the swap this start finished) is the program's own.
bool savedSince(const HeldOrdersRec& held, const HeldClubOrders& club, const QString& path,
                const QList<WeekSwapRecord::FormWrittenAnew>& formsWrittenAnew) {
    if (club.formSavedSince) {
        return true;
    }
    if (held.formsRecorded) {
        const QByteArray now = OrderformDigest(path);
        if (now == club.formDigest) {
            return false;
        }
        const QString name = QFileInfo(path).fileName();
        return std::none_of(
            formsWrittenAnew.begin(), formsWrittenAnew.end(), [&](const auto& form) {
                return QFileInfo(form.path).fileName().compare(name, Qt::CaseInsensitive) == 0 &&
                       form.after == now && form.before == club.formDigest;
            });
    }
    const QFileInfo form(path);
    return form.exists() && form.lastModified() > HeldAt(held, club);
}

// Sorts the held clubs against the turn loaded now, whose clubs of other turns are `otherTurns`,
// and the clubs the squad sheets give; none, with what is wrong in `why`, when the name of a held
// club of this turn is not its sheet's: the file is then not what this program wrote for that
// club.
std::optional<HeldClubsSorted> sortHeldClubs(
    const HeldOrdersRec& held, const LoadedTurn& loaded, const QList<ClubsOfATurn>& otherTurns,
    const QList<WeekSwapRecord::FormWrittenAnew>& formsWrittenAnew, QString* why) {
    const QList<SquadSheetClub> sheets =
        SquadSheetsClubs(platform::programPath(QStringLiteral("Squadsheets")));
    HeldClubsSorted sorted;
    sorted.loaded = loaded.id;
    sorted.otherTurns = otherTurns;
    for (const HeldClubOrders& club : held.clubs) {
        if (!loaded.isOf(HeldTurnRecord(held, club))) {
            continue;
        }
        const QString key = ClubCodeKey(club.code);
        const auto sheet = std::find_if(sheets.begin(), sheets.end(), [&](const SquadSheetClub& c) {
            return ClubCodeKey(c.code) == key;
        });
        if (sheet == sheets.end()) {
            sorted.withoutSheet << &club;
            continue;
        }
        if (const std::optional<QString> other = otherClubNamed(club, sheet->name)) {
            *why = QStringLiteral("the club %1 is named %2 in it, and %3 by its squad sheet")
                       .arg(platform::quoted(club.code), platform::quoted(*other),
                            platform::quoted(sheet->name));
            return std::nullopt;
        }
        if (savedSince(held, club, OrderformPath(sheet->code), formsWrittenAnew)) {
            sorted.savedSince << &club;
            continue;
        }
        ClubToWrite write{&club, sheet->code, club.lines};
        if (club.fixtures && !SameFixtureList(*club.fixtures, sheet->club.Fixtures)) {
            // A squad sheet sent again lists other fixtures: each fixture's orders go with their
            // match, as Load Turn reads the orders it carries.
            ClubRec form = sheet->club;
            std::vector<FixtureRec> notKept;
            ReadOrderformForFixtures(form, platform::TextLines(club.lines), *club.fixtures,
                                     notKept);
            write.lines = OrderformLines(form);
            for (const FixtureRec& fixture : notKept) {
                sorted.fixturesNotKept << FixtureOrdersNotKeptLine(sheet->name, fixture);
            }
        }
        sorted.toWrite << std::move(write);
    }
    return sorted;
}

// "an earlier turn ("turn")" or "another turn ("turn")".
QString turnSaid(const ClubsOfATurn& other) {
    return (other.earlier ? QStringLiteral("an earlier turn (%1)")
                          : QStringLiteral("another turn (%1)"))
        .arg(platform::quoted(other.turn));
}

// The sentences on the clubs the offer leaves out, each after a blank line; `asking` when they
// stand in the question.
QString leftOutSentences(const HeldClubsSorted& sorted, bool asking) {
    QString otherTurns;
    for (const ClubsOfATurn& other : sorted.otherTurns) {
        otherTurns +=
            kCrLf + kCrLf +
            QStringLiteral(
                "The orders of %1 were given in %2, not in the turn loaded "
                "now (%3): they are left out")
                .arg(clubNames(other.clubs), turnSaid(other), platform::quoted(sorted.loaded)) +
            (asking ? QStringLiteral(" whatever the answer.") : QStringLiteral("."));
    }
    // The sentence of `one` club or of `many`, with its ending.
    const auto sentence = [](const QList<const HeldClubOrders*>& clubs, const QString& one,
                             const QString& many, const QString& endOne, const QString& endMany) {
        if (clubs.isEmpty()) {
            return QString();
        }
        const bool single = clubs.size() == 1;
        return kCrLf + kCrLf + (single ? one : many).arg(clubNames(clubs)) +
               (single ? endOne : endMany);
    };
    const QString dot = QStringLiteral(".");
    return otherTurns +
           sentence(sorted.savedSince,
                    QStringLiteral("The orderform of %1 has been saved, changed or removed since "
                                   "then"),
                    QStringLiteral("The orderforms of %1 have been saved, changed or removed "
                                   "since then"),
                    asking ? QStringLiteral(": Yes leaves it as it is.") : dot,
                    asking ? QStringLiteral(": Yes leaves them as they are.") : dot) +
           sentence(sorted.withoutSheet,
                    QStringLiteral("%1 has no squad sheet loaded from Squadsheets now: its orders "
                                   "are left out"),
                    QStringLiteral("%1 have no squad sheet loaded from Squadsheets now: their "
                                   "orders are left out"),
                    asking ? QStringLiteral(" whatever the answer.") : dot,
                    asking ? QStringLiteral(" whatever the answer.") : dot);
}

QString endedFromOutside(const HeldOrdersRec& held) {
    QList<const HeldClubOrders*> clubs;
    for (const HeldClubOrders& club : held.clubs) {
        clubs << &club;
    }
    return QStringLiteral(
               "The program was ended from outside %1 while it held orders that were "
               "not saved. They were kept aside for %2.")
               .arg(heldWhen(held), clubNames(clubs)) +
           (held.autoTurnCutShort
                ? kCrLf + kCrLf +
                      QStringLiteral("Auto Turn was running then and was cut short: none of its "
                                     "choices is among these orders, which are as they stood "
                                     "before it began. Run Auto Turn again.")
                : QString());
}

// The file says only that an auto turn was cut short, of the orders of this turn: nothing was
// unsaved before it began.
void tellAutoTurnCutShort(HeldOrdersRec held) {
    // Clubs of another turn were held at other ends.
    held.clubs.clear();
    clientModel().prompter().inform(
        QStringLiteral("The program was ended from outside %1 while Auto Turn was running. The "
                       "Auto Turn was cut short and none of its choices was kept: the "
                       "orderforms hold the orders they held before it began.")
                .arg(heldWhen(held)) +
            kCrLf + kCrLf + QStringLiteral("Run Auto Turn again."),
        platform::Icon::Information, QStringLiteral("Auto Turn cut short"));
}

// No held club is left to write: the box says why.
void tellNoneLeft(const HeldOrdersRec& held, const HeldClubsSorted& sorted) {
    clientModel().prompter().inform(
        endedFromOutside(held) + leftOutSentences(sorted, false) + kCrLf + kCrLf +
            QStringLiteral("None of these orders is left to become an orderform: they have been "
                           "removed, and the orderforms are left as they are."),
        platform::Icon::Information, QStringLiteral("Unsaved orders left out"));
}

// The question whether the held orders of the clubs left to write become their orderforms.
platform::Answer askToWrite(const HeldOrdersRec& held, const HeldClubsSorted& sorted) {
    const bool allOffered =
        sorted.otherTurns.isEmpty() && sorted.savedSince.isEmpty() && sorted.withoutSheet.isEmpty();
    const QString question =
        allOffered ? QStringLiteral("Do you want them to become your orderforms?")
        : sorted.toWrite.size() == 1
            ? QStringLiteral("Do you want the orders of %1 to become its orderform?")
                  .arg(clubNames(sorted.written()))
            : QStringLiteral("Do you want the orders of %1 to become their orderforms?")
                  .arg(clubNames(sorted.written()));
    const QString notKept = sorted.fixturesNotKept.isEmpty()
                                ? QString()
                                : kCrLf + kCrLf + FixtureOrdersNotKeptText(sorted.fixturesNotKept);
    return clientModel().prompter().ask(
        endedFromOutside(held) + leftOutSentences(sorted, true) + notKept + kCrLf + kCrLf +
            question +
            QStringLiteral(" With No they are discarded, and the orderforms keep the orders they "
                           "held before."),
        platform::Buttons::YesNo, platform::Icon::Question, QStringLiteral("Unsaved orders"));
}

// Removes the file of held orders; a file that cannot be removed is told, since every start
// would find it again.
void removeHeld(const QString& path) {
    QFile file(path);
    if (file.remove()) {
        return;
    }
    clientModel().prompter().inform(
        QStringLiteral("The file %1 of orders held aside could not be removed: %2")
            .arg(QDir::toNativeSeparators(path), file.errorString()),
        platform::Icon::Warning, QStringLiteral("Unsaved orders"));
}

void tellUnreadable(const QString& why) {
    clientModel().prompter().inform(
        QStringLiteral("The orders held aside when the program was last ended from outside (%1 in "
                       "the game folder) cannot be read: %2.")
                .arg(QLatin1StringView(HeldOrders::kFileName), why) +
            kCrLf + kCrLf +
            QStringLiteral("They have been removed; the orderforms keep the orders they held "
                           "before."),
        platform::Icon::Warning, QStringLiteral("Unsaved orders not read"));
}

// No held club's orders were given in the turn loaded now: they were given in `others`.
void tellOfAnotherTurn(const HeldOrdersRec& held, const QList<ClubsOfATurn>& others,
                       const QString& loaded) {
    QStringList turns;
    for (const ClubsOfATurn& other : others) {
        turns << turnSaid(other);
    }
    clientModel().prompter().inform(
        QStringLiteral("The orders held aside when the program was ended %1 were given in %2, "
                       "not in the turn loaded now (%3).")
                .arg(heldWhen(held), listed(turns), platform::quoted(loaded)) +
            kCrLf + kCrLf +
            QStringLiteral("They are not this week's orders and have been removed."),
        platform::Icon::Information, QStringLiteral("Unsaved orders of another turn"));
}

// Yes: each club's orderform written whole, as the orderform writer writes one. The failures, each
// as "path: why".
QStringList writeOrderforms(const QList<ClubToWrite>& clubs) {
    const QString folder = platform::programPath(QStringLiteral("Orderform"));
    QString folderError;
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        folderError = QStringLiteral("the folder %1 cannot be made").arg(folder);
    }
    QStringList failures;
    for (const ClubToWrite& club : clubs) {
        const QString path = OrderformPath(club.code);
        QString error;
        if (!platform::writeLines(path, club.lines, &error)) {
            failures << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path),
                                                     folderError.isEmpty() ? error : folderError);
        }
    }
    return failures;
}

// The orders that wait from an earlier end (`waiting`) stay in `held`, the hold of this end, for
// every club whose orders this run left as they were, each with the marks of the end that held
// it: its time, its turn, how its form stood then, a save since. A club this run changed takes
// the orders of now, the manager's latest. An auto turn cut short then is still cut short: its
// mark stays, with the time and turn of that end. The orders of a turn other than this end's
// stay too: while a journal holds the week back the sheets in place may carry a week the start
// has not taken in, and only the start that offers them can tell which week is this week's.
void keepWaitingOrders(HeldOrdersRec& held, const OrdersHeldWaiting& waiting) {
    const HeldOrdersRec& earlier = waiting.held;
    const RecordedTurn heldTurn = held.recordedTurn();
    for (HeldClubOrders& club : held.clubs) {
        club.heldAt = held.heldAt;
        SetHeldTurn(club, heldTurn);
    }
    bool kept = false;
    for (const HeldClubOrders& club : earlier.clubs) {
        const QString key = ClubCodeKey(club.code);
        const auto now = std::find_if(held.clubs.begin(), held.clubs.end(),
                                      [&](const auto& c) { return ClubCodeKey(c.code) == key; });
        const auto unchanged = waiting.unchangedLines.constFind(key);
        if (now != held.clubs.end() &&
            (unchanged == waiting.unchangedLines.cend() || *unchanged != now->lines)) {
            continue;
        }
        HeldClubOrders keep = club;
        keep.heldAt = HeldAt(earlier, club);
        SetHeldTurn(keep, HeldTurnRecord(earlier, club));
        if (now != held.clubs.end()) {
            *now = std::move(keep);
        } else {
            held.clubs.append(std::move(keep));
        }
        kept = true;
    }
    // A form's digest taken of one club and its time of another would say nothing.
    if (kept && !earlier.formsRecorded) {
        held.formsRecorded = false;
    }
    if (earlier.autoTurnCutShort && !held.autoTurnCutShort) {
        held.autoTurnCutShort = true;
        held.heldAt = earlier.heldAt;
        if (!isTurn(heldTurn, earlier.recordedTurn())) {
            SetHeldTurn(held, earlier.recordedTurn());
        }
    }
    // Turns that differ only in the blanks around them are one turn, as the start reads them.
    for (HeldClubOrders& club : held.clubs) {
        if (club.turn && isTurn(HeldTurnRecord(held, club), held.recordedTurn())) {
            SetHeldTurn(club, held.recordedTurn());
        }
    }
}

// Marks the held clubs among `keys` (by ClubCodeKey) as having their forms saved since; true
// when any was not marked yet.
bool markSavedSince(HeldOrdersRec& held, const QSet<QString>& keys) {
    bool noted = false;
    for (HeldClubOrders& club : held.clubs) {
        if (!club.formSavedSince && keys.contains(ClubCodeKey(club.code))) {
            club.formSavedSince = true;
            noted = true;
        }
    }
    return noted;
}

bool gHoldAtExit = false;

// Qt's xcb plugin calls exit() when the connection to the display breaks: the windows are gone,
// but the model is whole.
void holdAtExit() {
    if (gHoldAtExit) {
        gHoldAtExit = false;
        HoldOrdersAside();
    }
}

// While a load rebuilds the clubs, the orders not yet saved that it carries through are the
// manager's. Orders that wait from an earlier end stay beside them: the load's own offer of them
// has put them out of the model while its question waits, but not yet out of their file.
bool holdOrdersCarried(const HeldOrdersRec& carried) {
    const ProgramState& s = state();
    HeldOrdersRec held = carried;
    held.heldAt = QDateTime::currentDateTime();
    for (HeldClubOrders& club : held.clubs) {
        club.formDigest = formDigest(club.code);
    }
    const QString path = HeldOrdersPath();
    if (s.HeldWaiting) {
        keepWaitingOrders(held, *s.HeldWaiting);
    } else if (platform::entryExists(path)) {
        const std::optional<HeldOrdersRec> earlier = ReadHeldOrders(path);
        if (!earlier) {
            return false;  // the start names what is wrong with it
        }
        keepWaitingOrders(held, OrdersHeldWaiting{*earlier, {}});
    }
    return WriteHeldOrders(path, held);
}

}  // namespace

bool HoldOrdersAside() {
    const ProgramState& s = state();
    if (s.Rebuilding && s.OrdersCarried) {
        return holdOrdersCarried(*s.OrdersCarried);
    }
    // A run of the auto turn is whole or not at all: while one goes, the clubs as it found them
    // are the orders, and the file says that it was cut short, even with nothing else to keep.
    const std::optional<AutoTurnStart>& run = autoTurnSettings().RunStart;
    const bool changed = run ? run->OrdersChanged : s.OrdersChanged;
    if ((!changed && !run) || s.ClubCount() == 0 || s.Rebuilding) {
        return false;
    }
    HeldOrdersRec held;
    SetHeldTurn(held, {s.TurnId, s.Week, true});
    held.heldAt = QDateTime::currentDateTime();
    held.autoTurnCutShort = run.has_value();
    if (changed) {
        for (const ClubRec& club : run ? run->Clubs : s.ManagedClubs) {
            HeldClubOrders& orders = held.clubs.emplace_back(
                HeldClubOrders{club.Code, club.Name, OrderformLines(club), formDigest(club.Code)});
            orders.fixtures = club.Fixtures;
        }
    }
    // Held in memory since the start: this path reads nothing more than the forms' digests.
    if (s.HeldWaiting) {
        keepWaitingOrders(held, *s.HeldWaiting);
    }
    return WriteHeldOrders(HeldOrdersPath(), held);
}

void NoteOrderformsSavedSince(const QStringList& codes) {
    QSet<QString> keys;
    for (const QString& code : codes) {
        keys.insert(ClubCodeKey(code));
    }
    // The orders that wait for a later end to keep take the mark too, and the club's orders as
    // saved are the ones this run left as they were: the form is the manager's latest choice
    // until they change again.
    ProgramState& s = state();
    if (s.HeldWaiting) {
        markSavedSince(s.HeldWaiting->held, keys);
        for (const ClubRec& club : s.ManagedClubs) {
            if (keys.contains(ClubCodeKey(club.Code))) {
                s.HeldWaiting->unchangedLines.insert(ClubCodeKey(club.Code), OrderformLines(club));
            }
        }
    }
    const QString path = HeldOrdersPath();
    if (codes.isEmpty() || !platform::entryExists(path)) {
        return;
    }
    std::optional<HeldOrdersRec> held = ReadHeldOrders(path);
    if (!held) {
        return;  // the start names what is wrong with it
    }
    // A file that cannot take the mark goes: the forms just saved are newer than its orders, and
    // its orders must not come back over them.
    if (markSavedSince(*held, keys) && !WriteHeldOrders(path, *held)) {
        removeHeld(path);
    }
}

void NoteOrdersAsLoaded(const QSet<QString>& givenSince) {
    ProgramState& s = state();
    if (!s.HeldWaiting) {
        return;
    }
    s.HeldWaiting->unchangedLines.clear();
    for (const ClubRec& club : s.ManagedClubs) {
        if (!givenSince.contains(ClubCodeKey(club.Code))) {
            s.HeldWaiting->unchangedLines.insert(ClubCodeKey(club.Code), OrderformLines(club));
        }
    }
}

void OfferOrdersHeldAside(bool weekHeldBack, const RecordedTurn& weekLoadedAgain,
                          const QList<WeekSwapRecord::FormWrittenAnew>& formsWrittenAnew) {
    std::optional<OrdersHeldWaiting>& waiting = state().HeldWaiting;
    waiting.reset();
    const QString path = HeldOrdersPath();
    if (!platform::entryExists(path)) {
        return;
    }
    QString why;
    std::optional<HeldOrdersRec> held = ReadHeldOrders(path, &why);
    // Orders left in the file wait for a later start; an end from outside before it keeps them.
    const auto wait = [&] { waiting = OrdersHeldWaiting{*held, {}}; };
    if (weekHeldBack) {
        if (held) {
            wait();
        }
        return;
    }
    if (!held) {
        tellUnreadable(why);
        removeHeld(path);
        return;
    }
    // The sheets' turn and the orderforms are read and written in the game's code page.
    EnsureGameSettings();
    const SquadSheetTurn sheets =
        SquadSheetsTurn(platform::programPath(QStringLiteral("Squadsheets")));
    const LoadedTurn loaded{sheets.turnId.trimmed(), sheets.turn()};
    if (loaded.id.isEmpty()) {
        // No sheet to be read (a disk the folder links to not there): no turn to hold them
        // against, and none of their clubs would be loaded. They wait for a start that has one.
        wait();
        return;
    }
    // The turn recorded as seen may be cut from a line spelt otherwise than the sheets' now, and
    // name no week of theirs; only Load Turn could tell. Written before the turn is recorded as
    // the sheets carry it, so that orders kept for a later start are still of its week. A file
    // that cannot be written offers them all the same.
    if (carryTurn(*held, weekLoadedAgain, {sheets.turnId, sheets.week, true})) {
        WriteHeldOrders(path, *held);
    }
    HeldOrdersRec offered = *held;
    // An auto turn cut short in a week gone by left nothing to run again now.
    offered.autoTurnCutShort = held->autoTurnCutShort && loaded.isOf(held->recordedTurn());
    const QList<ClubsOfATurn> otherTurns = clubsOfOtherTurns(offered, loaded);
    qsizetype ofOtherTurns = 0;
    for (const ClubsOfATurn& other : otherTurns) {
        ofOtherTurns += other.clubs.size();
    }
    if (ofOtherTurns == offered.clubs.size()) {
        if (!otherTurns.isEmpty()) {
            tellOfAnotherTurn(*held, otherTurns, loaded.id);
        }
        if (offered.autoTurnCutShort) {
            tellAutoTurnCutShort(offered);
        }
        removeHeld(path);
        return;
    }
    const std::optional<HeldClubsSorted> sorted =
        sortHeldClubs(offered, loaded, otherTurns, formsWrittenAnew, &why);
    if (!sorted) {
        tellUnreadable(why);
        removeHeld(path);
        return;
    }
    if (sorted->toWrite.isEmpty()) {
        tellNoneLeft(offered, *sorted);
        removeHeld(path);
        return;
    }

    ClientModel& model = clientModel();
    const platform::Answer answer = askToWrite(offered, *sorted);
    if (answer == platform::Answer::Yes) {
        const QStringList failures = writeOrderforms(sorted->toWrite);
        if (!failures.isEmpty()) {
            model.prompter().inform(
                QStringLiteral("These orderforms could not be written:") + kCrLf + kCrLf +
                    failures.join(kCrLf) + kCrLf + kCrLf +
                    QStringLiteral("The orders held aside are kept: the next start offers them "
                                   "again."),
                platform::Icon::Critical, QStringLiteral("Orderform not saved"));
            wait();
            return;
        }
        removeHeld(path);
    } else if (answer == platform::Answer::No) {
        removeHeld(path);
    } else {
        // No button chosen: they stay, and the next start asks again.
        wait();
    }
}

OutsideEndsHoldOrders::OutsideEndsHoldOrders() {
    platform::handleEndSignals([](int) { HoldOrdersAside(); });
    // Registered after the model came to be, so that it runs before the model is destroyed.
    static const bool registered = std::atexit(holdAtExit) == 0;
    gHoldAtExit = registered;
}

OutsideEndsHoldOrders::~OutsideEndsHoldOrders() {
    gHoldAtExit = false;
    platform::stopHandlingEndSignals();
}
