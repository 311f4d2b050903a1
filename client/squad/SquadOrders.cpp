/*
 * Checks and records a club's weekly squad orders in its ClubRec: moves go into the numbered
 * action slots, coaching into per-department slots, physio into treatment slots, and one
 * one-to-one choice. Each Give function runs its checks first and returns a Refusal at the first
 * problem, writing to the club only after every check has passed. An empty Outcome means the order
 * was taken. BoxNumber turns the dialogs' box texts into numbers. RemoveOrderLine undoes an order
 * from the text of its order line, using the text before " - " as the player.
 */
#include "client/squad/SquadOrders.h"

#include <limits>

#include "client/orders/OrderViews.h"
#include "client/orders/SkillNames.h"
#include "shared/TextBetween.h"

namespace {

// The refusal messages quote this constant, so the range they state matches the range checked.
constexpr Long kLargestAmount = std::numeric_limits<Long>::max();

Refusal noPlayer() {
    return {QStringLiteral("No player selected"),
            QStringLiteral("Please select a player to action")};
}

Refusal amountRefusal(bool incentive) {
    const QString range =
        QStringLiteral(" a whole number from 0 to ") + QString::number(kLargestAmount);
    if (incentive) {
        return {QStringLiteral("Incorrect incentive"),
                QStringLiteral("The incentive in the Amount box must be") + range};
    }
    return {QStringLiteral("Incorrect amount"), QStringLiteral("The Amount box must hold") + range};
}

// The kinds a move button may not repeat for a player, and the end of its message.
struct Duplicate {
    ActionKind first;
    ActionKind second;
    const char* suffix;
};

// Both sale buttons share one rule covering both sale kinds, so a player cannot be sold both to
// the crap club and to another club in one week. Buttons without a rule skip the repeat check.
std::optional<Duplicate> duplicateRule(int button) {
    switch (button) {
        case MoveTransferList:
            return Duplicate{ActionTransferList, ActionTransferList,
                             " is already actioned to be transfer listed"};
        case MoveSellToCrap:
        case MoveSellToClub:
            return Duplicate{ActionSellToCrap, ActionSellToClub, " is already actioned to be sold"};
        case MoveSecretList:
            return Duplicate{ActionSecretListing, ActionSecretListing,
                             " is already actioned to be secretly listed"};
        case MoveOfferContract:
            return Duplicate{ActionOfferContract, ActionOfferContract,
                             " is already actioned to be offered a contract"};
        default:
            return std::nullopt;
    }
}

// Resets the whole slot so fields left by a removed action do not carry over. Callers reach this
// only after CheckMove has ruled out a full list; FreeActionSlot gives 0 when no slot is free.
ActionRec& fillSlot(ClubRec& club, Integer kind, const QString& player) {
    ActionRec& slot = club.action(FreeActionSlot(club));
    slot = ActionRec{};
    slot.Kind = kind;
    slot.Player = player;
    return slot;
}

// The coaching slot of a department ("AGK", "DEF", "MID" or "STR" as the squad shows it, "ATT"
// as the order line writes attack); -1 for any other text.
int coachingSlot(const QString& department, bool youth) {
    // Each age group has four consecutive slots in department order. For example, youth MID gives
    // CoachGkYouth + 2.
    const int base = youth ? CoachGkYouth : CoachGkSenior;
    if (department == u"AGK") {
        return base;
    }
    if (department == u"DEF") {
        return base + 1;
    }
    if (department == u"MID") {
        return base + 2;
    }
    if (department == u"STR" || department == u"ATT") {
        return base + 3;
    }
    return -1;
}

}  // namespace

std::optional<Long> BoxNumber(const QString& text, Long min, Long max) {
    // Only plain digits pass, so signs, inner blanks and decimals are refused. Allowing at most
    // ten digits keeps toLongLong inside qint64 before the range check. For example, " 12 " gives
    // 12, while "-5" and "1e3" give no value.
    const QString digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 10) {
        return std::nullopt;
    }
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
    }
    const qint64 value = digits.toLongLong();
    if (value < min || value > max) {
        return std::nullopt;
    }
    return static_cast<Long>(value);
}

bool ActionLimitReached(const ClubRec& club) {
    int used = 0;
    // Counts every slot not marked ActionFree, wherever it sits in Actions.
    for (const ActionRec& a : club.Actions) {
        used += a.Kind != ActionFree ? 1 : 0;
    }
    return used >= kMoveSlots;
}

int FreeActionSlot(const ClubRec& club) {
    // Slot numbers are 1-based. The result is 0 when none of the first kMoveSlots slots is free.
    for (int n = 1; n <= kMoveSlots; ++n) {
        if (club.Actions.at(static_cast<std::size_t>(n - 1)).Kind == ActionFree) {
            return n;
        }
    }
    return 0;
}

Long CrapFee(const PlayerRec& player) {
    // Ages outside 18 to 34 give no fee. Otherwise the fee rises with SK: 5 or less gives 500000,
    // 6 gives 1000000, 7 gives 1500000, and 8 or more gives 2000000. For example, an SK 7 player
    // aged 25 gives 1500000.
    if (player.Age < 18 || player.Age > 34) {
        return 0;
    }
    if (player.SK <= 5) {
        return 500000;
    }
    if (player.SK == 6) {
        return 1000000;
    }
    if (player.SK == 7) {
        return 1500000;
    }
    return 2000000;
}

Outcome CheckMove(const ClubRec& club, int button, const QString& player) {
    if (player.isEmpty()) {
        return noPlayer();
    }
    // The limit is checked before repeats, so a full week is reported as the limit even for a
    // repeated action.
    if (ActionLimitReached(club)) {
        return Refusal{QStringLiteral("Action limit reached"),
                       QStringLiteral("You are limited to a maximum of 6 actions per week")};
    }
    if (const auto rule = duplicateRule(button)) {
        for (const ActionRec& a : club.Actions) {
            if (a.Player == player && (a.Kind == rule->first || a.Kind == rule->second)) {
                return Refusal{QStringLiteral("Action already performed"),
                               player + QLatin1String(rule->suffix)};
            }
        }
    }
    return std::nullopt;
}

Outcome GiveMove(ClubRec& club, int button, const PlayerRec& player) {
    if (auto refused = CheckMove(club, button, player.Name)) {
        return refused;
    }
    // Only these two buttons store an action here. Other buttons that pass CheckMove store
    // nothing.
    if (button == MoveTransferList) {
        fillSlot(club, ActionTransferList, player.Name);
    } else if (button == MoveSellToCrap) {
        fillSlot(club, ActionSellToCrap, player.Name).Fee = CrapFee(player);
    }
    return std::nullopt;
}

Outcome GiveDialogMove(ClubRec& club, const DialogMove& move) {
    if (auto refused = CheckMove(club, move.mode, move.player)) {
        return refused;
    }
    switch (move.mode) {
        case MoveOfferContract: {
            const auto months = BoxNumber(move.contract, 6, 24);
            // Months in the range 6 to 24 that divide by 6 leave only 6, 12, 18 and 24; for
            // example, 15 is refused.
            if (!months || *months % 6 != 0) {
                return Refusal{QStringLiteral("Incorrect contract value"),
                               QStringLiteral("Contracts must be either 6, 12, 18 or 24 months")};
            }
            const auto incentive = BoxNumber(move.amount, 0, kLargestAmount);
            if (!incentive) {
                return amountRefusal(true);
            }
            // The slot is taken only after both boxes have been read without fault, so a refused
            // order leaves the club unchanged.
            ActionRec& slot = fillSlot(club, ActionOfferContract, move.player);
            slot.Contract = *months;
            slot.Incentive = *incentive;
            return std::nullopt;
        }
        case MoveSecretList: {
            const auto fee = BoxNumber(move.amount, 0, kLargestAmount);
            if (!fee) {
                return amountRefusal(false);
            }
            fillSlot(club, ActionSecretListing, move.player).Fee = *fee;
            return std::nullopt;
        }
        case MoveSellToClub: {
            // The club is checked before the amount, so a missing club is reported first.
            if (move.club.isEmpty()) {
                return Refusal{QStringLiteral("No Club selected"),
                               QStringLiteral("Please select a club to sell this player to")};
            }
            const auto fee = BoxNumber(move.amount, 0, kLargestAmount);
            if (!fee) {
                return amountRefusal(false);
            }
            ActionRec& slot = fillSlot(club, ActionSellToClub, move.player);
            slot.Club = move.club;
            slot.Fee = *fee;
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

Outcome GiveCoaching(ClubRec& club, bool youth, const PlayerRec& player, const QString& skillHeader,
                     const QString& positionCell) {
    // Senior coaching needs age 18 or more and youth coaching needs 17 or less. These age checks
    // run before the name and skill checks.
    if (!youth && player.Age < 18) {
        return Refusal{QStringLiteral("Youth player selected for senior coach"),
                       QStringLiteral("The senior coach is for players aged over 17 only")};
    }
    if (youth && player.Age > 17) {
        return Refusal{QStringLiteral("Senior player selected for youth coach"),
                       QStringLiteral("The youth coach is for players aged under 18 only")};
    }
    const Integer skill = SkillCode(skillHeader);
    if (player.Name.isEmpty()) {
        return Refusal{
            QStringLiteral("No player selected"),
            QStringLiteral("Please select a player to coach before clicking this button")};
    }
    // A skill code of 0 means the heading named no skill.
    if (skill == 0) {
        return Refusal{
            QStringLiteral("No skill selected"),
            QStringLiteral("Please select a skill to coach before clicking this button")};
    }
    if (player.INJ > 9) {
        return Refusal{QStringLiteral("Injured player selected"),
                       player.Name + QStringLiteral(" is injured and cannot be coached this week")};
    }
    // The department is the first three characters of the position cell; for example, "MIDC" gives
    // "MID".
    const int slot = coachingSlot(positionCell.left(3), youth);
    if (slot < 0) {
        return std::nullopt;  // no department: nothing to store
    }
    CoachingOrder& order = club.Coaching.at(static_cast<std::size_t>(slot));
    // Each department slot takes one player per week. A filled slot refuses the order rather than
    // replacing it.
    if (!order.Player.isEmpty()) {
        static const char* const kDepartments[4] = {"goalkeeping", "defensive", "midfield",
                                                    "attacking"};
        return Refusal{QStringLiteral("Only one departmental coach action allowed per week"),
                       QStringLiteral("The %1 %2 coach has already been used")
                           .arg(youth ? QStringLiteral("youth") : QStringLiteral("senior"),
                                QLatin1String(kDepartments[slot % 4]))};
    }
    order.Player = player.Name;
    order.Skill = skill;
    return std::nullopt;
}

Outcome GivePhysio(ClubRec& club, const QString& player, const QString& pointsText) {
    // A player may hold only one treatment slot, whatever the points.
    for (const QString& treated : club.PhysioPlayer) {
        if (treated == player) {
            return Refusal{QStringLiteral("Player already receiving treatment"),
                           QStringLiteral("The physio is already treating ") + player};
        }
    }
    // A slot is free when its player name is empty.
    int free = -1;
    for (std::size_t i = 0; i < club.PhysioPlayer.size(); ++i) {
        if (club.PhysioPlayer[i].isEmpty()) {
            free = static_cast<int>(i);
            break;
        }
    }
    if (free < 0) {
        return Refusal{QStringLiteral("Too many Physio actions"),
                       QStringLiteral("The Physio can only treat 3 different players a week")};
    }
    // The points left are worked out from PhysioLevel minus the points of occupied slots, not read
    // from PhysioLeft. For example, a level of 10 with slots holding 3 and 4 leaves 3, so a
    // request for 4 is refused.
    int left = club.PhysioLevel;
    for (std::size_t i = 0; i < club.PhysioPlayer.size(); ++i) {
        if (!club.PhysioPlayer[i].isEmpty()) {
            left -= club.PhysioPoints[i];
        }
    }
    const auto points = BoxNumber(pointsText, 1, std::numeric_limits<Integer>::max());
    if (!points) {
        return Refusal{QStringLiteral("Incorrect physio points"),
                       QStringLiteral("The Physio points box must hold a whole number of points "
                                      "from 1 to the points remaining")};
    }
    if (*points > left) {
        return Refusal{
            QStringLiteral("Not enough physio points"),
            QStringLiteral("The Physio cannot perform this action. You only have a total "
                           "of %1 physio points remaining")
                .arg(left)};
    }
    // The club's fields are written only after every check has passed.
    club.PhysioLeft = static_cast<Integer>(left - *points);
    club.PhysioPlayer[static_cast<std::size_t>(free)] = player;
    club.PhysioPoints[static_cast<std::size_t>(free)] = static_cast<Integer>(*points);
    return std::nullopt;
}

Outcome CheckOneToOne(const ClubRec& club) {
    // Any nonzero order means a one-to-one has already been chosen this week.
    if (club.OneToOneOrder != 0) {
        return Refusal{QStringLiteral("One To One already selected"),
                       QStringLiteral("You cannot perform more than a single One To One Option "
                                      "each week")};
    }
    return std::nullopt;
}

Outcome GiveOneToOne(ClubRec& club, int option, const QString& player) {
    if (auto refused = CheckOneToOne(club)) {
        return refused;
    }
    // Options run from 0 to kRousingTalk.
    if (option < 0 || option > kRousingTalk) {
        return Refusal{QStringLiteral("No option selected"),
                       QStringLiteral("Please select a One to One option")};
    }
    if (player.isEmpty() && option != kRousingTalk) {
        return Refusal{QStringLiteral("No player selected"),
                       QStringLiteral("That One to One option needs a player to be selected")};
    }
    // The option is stored plus one so that 0 keeps meaning none; for example, option 0 is stored
    // as 1.
    club.OneToOneOrder = static_cast<Integer>(option + 1);
    // A rousing talk stores no player, even when one was selected.
    club.OneToOnePlayer = option == kRousingTalk ? QString() : player;
    return std::nullopt;
}

void RemoveOrderLine(ClubRec& club, const QString& line, int kind) {
    // The key is the line's text before " - ", which is the player for action and physio lines.
    const QString key = TextBetween(line, QString(), QStringLiteral(" - "));
    // Only the first slot matching both player and kind is freed. Only the kind is reset; fillSlot
    // clears the other fields when the slot is reused.
    if (kind >= ActionSellToCrap && kind <= ActionSellToClub) {
        for (ActionRec& a : club.Actions) {
            if (a.Player == key && a.Kind == kind) {
                a.Kind = ActionFree;
                return;
            }
        }
    } else if (kind == PhysioOrderLine) {
        for (std::size_t i = 0; i < club.PhysioPlayer.size(); ++i) {
            if (club.PhysioPlayer[i] == key) {
                club.PhysioPlayer[i].clear();
                // The slot's points go back to PhysioLeft. Its stale PhysioPoints value is ignored
                // afterwards, because GivePhysio skips slots with empty names.
                club.PhysioLeft = static_cast<Integer>(club.PhysioLeft + club.PhysioPoints[i]);
                return;
            }
        }
    } else if (kind == CoachingOrderLine) {
        const qsizetype bracket = key.indexOf(u'(');
        // The department is the three characters after the first '(' in the key. " - Youth " in
        // the line selects the youth slots.
        const QString department = bracket >= 0 ? key.mid(bracket + 1, 3) : QString();
        const int slot = coachingSlot(department, line.contains(QStringLiteral(" - Youth ")));
        if (slot >= 0) {
            club.Coaching.at(static_cast<std::size_t>(slot)).Player.clear();
        }
    } else if (kind == OneToOneOrderLine) {
        // Clearing both fields lets CheckOneToOne accept a new choice.
        club.OneToOnePlayer.clear();
        club.OneToOneOrder = 0;
    }
}
