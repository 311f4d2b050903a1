#include "client/orders/OrdersHeldAside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

#include "client/files/GameSettings.h"
#include "client/files/HeldOrders.h"
#include "client/files/OrderformFile.h"
#include "client/files/PreferencesFile.h"
#include "client/files/SquadSheet.h"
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

// When the orders were held, as the boxes say it.
QString heldWhen(const HeldOrdersRec& held) {
    const QDateTime local = held.heldAt.toLocalTime();
    return QStringLiteral("on %1 at %2")
        .arg(platform::shortDate(local.date()), local.time().toString(QStringLiteral("hh:mm")));
}

QString clubNames(const QList<HeldClubOrders>& clubs) {
    QStringList named;
    for (qsizetype i = 0; i < clubs.size() && i < kClubsNamed; ++i) {
        named << platform::quoted(clubs[i].name.trimmed()) + QStringLiteral(" (") +
                     platform::quoted(clubs[i].code) + u')';
    }
    if (clubs.size() > kClubsNamed) {
        return named.join(QStringLiteral(", ")) +
               QStringLiteral(" and %1 more").arg(clubs.size() - kClubsNamed);
    }
    if (named.size() == 1) {
        return named.first();
    }
    const QString last = named.takeLast();
    return named.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// Each held club's code as a squad sheet of Squadsheets spells it, so that its orderform is the
// one the sheet's club reads back; none, with the first club that has no sheet in `why`, when a
// club has none. Until matched, a code from the file names no path.
std::optional<QStringList> codesOfSheets(const QList<HeldClubOrders>& clubs, QString* why) {
    const QStringList sheetCodes =
        SquadSheetsClubCodes(platform::programPath(QStringLiteral("Squadsheets")));
    QStringList codes;
    for (const HeldClubOrders& club : clubs) {
        const auto match = std::find_if(
            sheetCodes.begin(), sheetCodes.end(),
            [&](const QString& c) { return c.compare(club.code, Qt::CaseInsensitive) == 0; });
        if (match == sheetCodes.end()) {
            *why = QStringLiteral("the club %1 has no squad sheet in Squadsheets")
                       .arg(platform::quoted(club.code));
            return std::nullopt;
        }
        codes << *match;
    }
    return codes;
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

void tellOfAnotherTurn(const HeldOrdersRec& held, const QString& loaded) {
    // A turn is a text, but the program records each turn it loads as seen: orders of the turn
    // seen last, found beside the sheets of another, were given before that turn came.
    const bool earlier = held.turn.trimmed() == TurnSeenInPreferencesFile().trimmed();
    clientModel().prompter().inform(
        QStringLiteral("The orders held aside when the program was ended %1 were given in %2 "
                       "(%3), not in the turn loaded now (%4).")
                .arg(heldWhen(held),
                     earlier ? QStringLiteral("an earlier turn") : QStringLiteral("another turn"),
                     platform::quoted(held.turn.trimmed()), platform::quoted(loaded)) +
            kCrLf + kCrLf +
            QStringLiteral("They are not this week's orders and have been removed."),
        platform::Icon::Information, QStringLiteral("Unsaved orders of another turn"));
}

// Yes: each club's orderform written whole, as the orderform writer writes one. The failures, each
// as "path: why".
QStringList writeOrderforms(const HeldOrdersRec& held, const QStringList& codes) {
    const QString folder = platform::programPath(QStringLiteral("Orderform"));
    QString folderError;
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        folderError = QStringLiteral("the folder %1 cannot be made").arg(folder);
    }
    QStringList failures;
    for (qsizetype i = 0; i < held.clubs.size(); ++i) {
        const QString path = OrderformPath(codes[i]);
        QString error;
        if (!platform::writeLines(path, held.clubs[i].lines, &error)) {
            failures << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path),
                                                     folderError.isEmpty() ? error : folderError);
        }
    }
    return failures;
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

}  // namespace

bool HoldOrdersAside() {
    const ProgramState& s = state();
    if (!s.OrdersChanged || s.ClubCount() == 0 || s.Rebuilding) {
        return false;
    }
    HeldOrdersRec held;
    held.turn = s.TurnId;
    held.heldAt = QDateTime::currentDateTime();
    for (const ClubRec& club : s.ManagedClubs) {
        held.clubs.append({club.Code, club.Name, OrderformLines(club)});
    }
    return WriteHeldOrders(HeldOrdersPath(), held);
}

void OfferOrdersHeldAside() {
    const QString path = HeldOrdersPath();
    if (!platform::entryExists(path)) {
        return;
    }
    // The sheets' turn and the orderforms are read and written in the game's code page.
    EnsureGameSettings();
    QString why;
    const std::optional<HeldOrdersRec> held = ReadHeldOrders(path, &why);
    if (!held) {
        tellUnreadable(why);
        removeHeld(path);
        return;
    }
    const QString loaded =
        SquadSheetsTurnId(platform::programPath(QStringLiteral("Squadsheets"))).trimmed();
    if (loaded.isEmpty()) {
        // No sheet to be read (a disk the folder links to not there): no turn to hold them
        // against, and none of their clubs would be loaded. They wait for a start that has one.
        return;
    }
    if (held->turn.trimmed() != loaded) {
        tellOfAnotherTurn(*held, loaded);
        removeHeld(path);
        return;
    }
    const std::optional<QStringList> codes = codesOfSheets(held->clubs, &why);
    if (!codes) {
        tellUnreadable(why);
        removeHeld(path);
        return;
    }

    ClientModel& model = clientModel();
    const platform::Answer answer = model.prompter().ask(
        QStringLiteral("The program was ended from outside %1 while it held orders that were not "
                       "saved. They were kept aside for %2.")
                .arg(heldWhen(*held), clubNames(held->clubs)) +
            kCrLf + kCrLf +
            QStringLiteral("Do you want them to become your orderforms? With No they are "
                           "discarded, and the orderforms keep the orders they held before."),
        platform::Buttons::YesNo, platform::Icon::Question, QStringLiteral("Unsaved orders"));
    if (answer == platform::Answer::Yes) {
        const QStringList failures = writeOrderforms(*held, *codes);
        if (!failures.isEmpty()) {
            model.prompter().inform(
                QStringLiteral("These orderforms could not be written:") + kCrLf + kCrLf +
                    failures.join(kCrLf) + kCrLf + kCrLf +
                    QStringLiteral("The orders held aside are kept: the next start offers them "
                                   "again."),
                platform::Icon::Critical, QStringLiteral("Orderform not saved"));
            return;
        }
        removeHeld(path);
    } else if (answer == platform::Answer::No) {
        removeHeld(path);
    }
    // No button chosen: they stay, and the next start asks again.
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
