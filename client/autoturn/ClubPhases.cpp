/*
 * Gives a club its physio, contract and one-to-one orders after its fixtures, then hands over to
 * scouting and coaching. RunClubPhases calls the phases in a fixed order, each switched on by its
 * option. AutoPhysio works from the last fixture's team sheet and then the squad. AutoWarnings
 * asks the manager through the prompter and writes the answers into the club's actions and
 * one-to-one order.
 */
#include "client/autoturn/ClubPhases.h"

#include <QCoreApplication>

#include <algorithm>

#include "client/autoturn/AutoCoaching.h"
#include "client/autoturn/AutoScouting.h"
#include "client/autoturn/AutoTurnRun.h"
#include "platform/Prompt.h"

namespace {

constexpr int kPhysioOrders = 3;
constexpr Long kAffordableBalance = 300000;
constexpr int kContractOffers = 6;
constexpr Integer kShortContract = 6;
constexpr Integer kRenewalMonths = 12;
constexpr Long kRenewalIncentive = 300000;
constexpr Integer kUnhappySign = 3;
constexpr Integer kMoneyTalks = 1;  // first entry of the one-to-one list, plus 1

const QString kWarningTitle = QStringLiteral("Contract Renewal Warning");

// Player 0, and any number past the squad, is nobody: no injury, no name.
const PlayerRec& playerOrNobody(const ClubRec& club, int n) {
    // A single static default record is returned for slot 0 and for numbers past the squad, so
    // callers can read it like any player.
    static const PlayerRec nobody;
    return n >= 1 && n <= club.playerCount() ? club.player(n) : nobody;
}

bool treated(const ClubRec& club, const QString& name) {
    for (const QString& given : club.PhysioPlayer) {
        if (given == name) {
            return true;
        }
    }
    return false;
}

// A capital after the first letter: the test the warnings pass before anything is asked.
bool passesNameTest(const QString& name) {
    const QString rest = name.mid(1);
    return rest != rest.toLower();
}

}  // namespace

void AutoPhysio(ClubRec& club, const SlotTable& sheet) {
    int count = 0;
    int left = club.PhysioLevel;
    // Earlier orders are cleared first, so leftover names cannot mark a player as already treated.
    club.PhysioPlayer.fill(QString());
    club.PhysioPoints.fill(0);
    auto give = [&](const PlayerRec& p) {
        // Example: level 10 with team-sheet players injured 4 and 8: the first gets 4, the second
        // the remaining 6, and PhysioLeft ends at 0.
        const int points = std::min<int>(p.INJ, left);
        club.PhysioPlayer[static_cast<size_t>(count)] = p.Name;
        club.PhysioPoints[static_cast<size_t>(count)] = static_cast<Integer>(points);
        left -= points;
        ++count;
    };
    for (int player : sheet) {
        const PlayerRec& p = playerOrNobody(club, player);
        if (p.INJ > 0 && count < kPhysioOrders && left > 0) {
            give(p);
        }
    }
    // The team sheet's players never get a second order: their names are already given.
    while (count < kPhysioOrders && left > 0) {
        const PlayerRec* next = nullptr;
        // Each round rescans the squad from the start; `treated` skips players already named, so
        // the first untreated injured player is taken.
        for (const PlayerRec& p : club.Players) {
            if (p.INJ > 0 && !treated(club, p.Name)) {
                next = &p;
                break;
            }
        }
        if (!next) {
            break;
        }
        give(*next);
    }
    club.PhysioLeft = static_cast<Integer>(left);
}

void AutoWarnings(ClubRec& club, platform::Prompter& questions) {
    if (!passesNameTest(club.Name)) {
        return;
    }
    // Clearing happens only after the name test passes, so a club that fails it keeps its earlier
    // actions.
    club.Actions.fill(ActionRec{});
    int offers = 0;
    for (const PlayerRec& p : club.Players) {
        // Balance does not change in the loop, so a club at or below 300000 gets no questions at
        // all. After six offers every remaining player is skipped, including his money-talks
        // question.
        if (club.Balance <= kAffordableBalance || offers >= kContractOffers) {
            continue;
        }
        // Asked only for a contract under 6 months with TLFigure below 1; a yes takes the next of
        // the six action slots.
        if (p.ContractMonths < kShortContract && p.TLFigure < 1) {
            const QString text = p.Name + QStringLiteral(" for ") + club.Name +
                                 QStringLiteral(" has ") + QString::number(p.ContractMonths) +
                                 QStringLiteral(" months left on his contract.\r\n\r\n") +
                                 QStringLiteral("Do you want to renew his contract ?");
            if (questions.ask(text, platform::Buttons::YesNo, platform::Icon::Question,
                              kWarningTitle) == platform::Answer::Yes) {
                ActionRec& offer = club.Actions[static_cast<size_t>(offers++)];
                offer.Kind = ActionOfferContract;
                offer.Player = p.Name;
                offer.Contract = kRenewalMonths;
                offer.Incentive = kRenewalIncentive;
            }
        }
        if (p.Sign > kUnhappySign) {
            const QString text =
                p.Name + QStringLiteral(" for ") + club.Name +
                QStringLiteral(" is unhappy, and other managers may be able to sign him.\r\n\r\n") +
                QStringLiteral("Do you want to try a money talks action for this player ?") +
                QStringLiteral("\n\r\n\r") +
                QStringLiteral(
                    "Money talks gives a player money to try and bring his signing figure down") +
                QStringLiteral("\r\n") +
                QStringLiteral("It can only be used for one player per week");
            if (questions.ask(text, platform::Buttons::YesNo, platform::Icon::Question,
                              kWarningTitle) == platform::Answer::Yes) {
                // Each yes overwrites the one-to-one order, so among several unhappy players the
                // last one agreed to keeps it.
                club.OneToOnePlayer = p.Name;
                club.OneToOneOrder = kMoneyTalks;
            }
        }
    }
}

void RunClubPhases(ClubRec& club, const SlotTable& sheet, const AutoTurnOptions& options,
                   AutoTurnServices& services) {
    if (options.Physio) {
        AutoPhysio(club, sheet);
    }
    if (options.Warn) {
        AutoWarnings(club, services.Questions);
    }
    if (options.Scout) {
        // Scouting gets a callback that processes pending application events.
        AutoScouting(club, weeklyData().ClubExports, services.Random,
                     [] { QCoreApplication::processEvents(); });
    }
    if (options.Coach) {
        AutoCoaching(club, sheet, ReadPotentialReached(club));
    }
}
