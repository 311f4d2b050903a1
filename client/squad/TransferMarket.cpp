/*
 * Checks and stores the market orders on the club record. Bids and loan approaches share the
 * weekly bid limit and the six move slots: FreeActionSlot finds the slot and takeSlot resets and
 * fills it. Scout requests fill the ScoutPlayer, ScoutClub and ScoutAggressive arrays at a shared
 * index, and an empty ScoutPlayer entry marks a free slot. Both order kinds read their limits from
 * the selected row's column text through lead. They take their amounts from the boxes through
 * BoxNumber. The removal and line-key functions walk the same arrays, so their order matches the
 * stored orders.
 */
#include "client/squad/TransferMarket.h"

#include <QFile>

#include <limits>

#include "client/files/HistoryFiles.h"
#include "client/files/TextHelpers.h"
#include "client/model/ClientModel.h"
#include "client/model/WeeklyRecords.h"
#include "platform/Numbers.h"
#include "platform/Prompt.h"

namespace {

// The largest Long as a qint64: every box value is held to it, so the Long fields of an action can
// take any accepted number.
constexpr qint64 kLargestBox = std::numeric_limits<Long>::max();

// The leading number of a list column or a box, 0 when it has none.
qint64 lead(const QString& text) {
    // Text with no number that leadingNumber accepts within these bounds counts as 0, so a blank
    // column reads as 0.
    return platform::leadingNumber(text, std::numeric_limits<qint64>::min() / 2,
                                   std::numeric_limits<qint64>::max() / 2)
        .value_or(0);
}

// A box's number from 0 to `max` (at most the largest Long).
std::optional<qint64> boxNumber(const QString& text, qint64 max) {
    // BoxNumber takes Long bounds, so `max` is first brought down to the largest Long, and the
    // result is widened back to qint64.
    const auto value = BoxNumber(text, 0, static_cast<Long>(std::min(max, kLargestBox)));
    return value ? std::optional<qint64>(*value) : std::nullopt;
}

// For example, ("Incorrect contract value", "Contract", N, " of months") gives the text "The
// Contract box must hold a whole number of months from 0 to N".
Refusal boxRefusal(const QString& title, const QString& box, qint64 max, const QString& unit) {
    return {title, QStringLiteral("The %1 box must hold a whole number%2 from 0 to %3")
                       .arg(box, unit, QString::number(max))};
}

Refusal noClub(const char* action) {
    return {QStringLiteral("No club selected"),
            QStringLiteral("Please select a club and player before ") + QLatin1String(action)};
}

Refusal bidLimit() {
    return {QStringLiteral("Maximum bids reached"),
            QStringLiteral("You only have a limit of %1 bids or loans per week").arg(kBidLimit)};
}

Refusal noFreeMove(const QString& title) {
    return {title, QStringLiteral("You are only allowed %1 player movements per week.\r\n\r\n"
                                  "You are attempting to buy and sell more than this number")
                       .arg(kMoveSlots)};
}

// The warnings both orders give before the slot is taken.
QList<Refusal> warningsFor(const MarketSelection& s) {
    // Managed comes before loan, so a managed player on loan gives the managed warning first.
    // Warnings never stop the order.
    QList<Refusal> warnings;
    if (s.Managed == u"Y") {
        warnings.append({QStringLiteral("Warning"),
                         QStringLiteral("Careful. This player is from a managed team")});
    }
    // "   3" gives 3 and a warning. A blank or "0" column gives 0 and no warning.
    if (lead(s.LoanWeeks) != 0) {
        warnings.append({QStringLiteral("Warning"),
                         QStringLiteral("Warning. This player is on loan for ") + s.LoanWeeks +
                             QStringLiteral(" more weeks from ") + s.LoanClub});
    }
    return warnings;
}

// The whole record is reset first, so no field left by an earlier order in this slot carries over.
// The caller fills Contract, Fee and Incentive through the returned reference.
ActionRec& takeSlot(ClubRec& club, int slot, Integer kind, const MarketSelection& s) {
    // Marked as it is stored, before the screen shows the order's warnings: an end from outside
    // while one of them waits holds the order aside.
    state().OrdersChanged = true;
    ActionRec& a = club.action(slot);
    a = ActionRec{};
    a.Kind = kind;
    a.Player = s.Player;
    a.Club = s.Club;
    return a;
}

}  // namespace

qint64 IncentiveLimit(const QString& maxValue) {
    const qint64 max = lead(maxValue);
    // A fifth, to the nearest: a fifth of a whole number is never exactly half way.
    const qint64 fifth = max >= 0 ? (max + 2) / 5 : -((-max + 2) / 5);
    // Example: "  1000003" gives (1000003 + 2) / 5 = 200001, the nearest to 200000.6; a maximum of
    // 3000000 gives 600000, which is capped to 500000.
    return std::min<qint64>(fifth, kIncentiveCap);
}

qint64 LoanFee(qint64 weeks, qint64 incentiveLimit) {
    // ((w - 4) x 9.375 + 25) % of the limit, in eighths of a per cent so that it stays exact.
    const qint64 eighths = (weeks - 4) * 75 + 200;
    const qint64 product = eighths * incentiveLimit;
    // Division rounds down for either sign. Example: 6 weeks on a limit of 100000 gives 350
    // eighths, 35000000 / 800 = 43750, that is 43.75 %. At 12 weeks it is 800 eighths, the whole
    // limit.
    return product >= 0 ? product / 800 : -((-product + 799) / 800);
}

// Counts every slot holding a bid or a loan approach. Other moves in the same slots do not count
// toward kBidLimit.
int BidCount(const ClubRec& club) {
    int n = 0;
    for (const ActionRec& a : club.Actions) {
        n += a.Kind == ActionBid || a.Kind == ActionLoanApproach ? 1 : 0;
    }
    return n;
}

int ScoutRequestCount(const ClubRec& club) {
    int n = 0;
    for (const QString& p : club.ScoutPlayer) {
        n += p.isEmpty() ? 0 : 1;
    }
    return n;
}

// The checks run in this order: club line (scouting screen only), player, bid limit, amount box,
// amount against the row's limits, contract box, contract length, incentive box, then a free slot.
MarketOutcome GiveBid(ClubRec& club, MarketScreen screen, const MarketSelection& s,
                      const BidBoxes& boxes) {
    MarketOutcome out;
    if (screen == MarketScreen::Scouting && !s.ClubChosen) {
        out.refusal = noClub("bidding");
        return out;
    }
    if (s.Player.isEmpty()) {
        out.refusal = Refusal{QStringLiteral("No player selected"),
                              QStringLiteral("Please select a player to bid for")};
        return out;
    }
    if (BidCount(club) >= kBidLimit) {
        out.refusal = bidLimit();
        return out;
    }
    // Any whole number up to the largest Long passes here. The player's own range is checked next.
    const auto amount = boxNumber(boxes.amount, kLargestBox);
    if (!amount) {
        out.refusal = boxRefusal(QStringLiteral("Incorrect amount"), QStringLiteral("Amount"),
                                 kLargestBox, QString());
        return out;
    }
    // Both bounds come from the row's text. With "  50000" and " 80000", the bids 50000 and 80000
    // pass and 80001 is refused. Columns with no number make both bounds 0.
    if (*amount < lead(s.MinValue) || *amount > lead(s.MaxValue)) {
        out.refusal =
            Refusal{QStringLiteral("Amount is under or over the limits for this player"),
                    QStringLiteral("The bid must be between ") + s.MinValue +
                        QStringLiteral(" and ") + s.MaxValue + QStringLiteral(" for this player")};
        return out;
    }
    const auto months = boxNumber(boxes.contract, kLargestBox);
    if (!months) {
        out.refusal =
            boxRefusal(QStringLiteral("Incorrect contract value"), QStringLiteral("Contract"),
                       kLargestBox, QStringLiteral(" of months"));
        return out;
    }
    // Only these four lengths are accepted, even though the box took any whole number.
    if (*months != 6 && *months != 12 && *months != 18 && *months != 24) {
        out.refusal = Refusal{QStringLiteral("Incorrect contract value"),
                              QStringLiteral("Contracts must be either 6, 12, 18 or 24 months")};
        return out;
    }
    // A negative limit becomes 0, which leaves 0 as the only accepted incentive. The refusal names
    // this clamped value.
    const qint64 limit = std::clamp<qint64>(boxes.incentiveLimit, 0, kLargestBox);
    const auto incentive = boxNumber(boxes.incentive, limit);
    if (!incentive) {
        out.refusal = boxRefusal(QStringLiteral("Incorrect incentive"), QStringLiteral("Incentive"),
                                 limit, QString());
        return out;
    }
    // The warnings are set before the slot check, so a refusal for a full week still comes with
    // them.
    out.warnings = warningsFor(s);
    const int slot = FreeActionSlot(club);
    if (slot == 0) {
        out.refusal = noFreeMove(QStringLiteral("Invalid bid"));
        return out;
    }
    ActionRec& a = takeSlot(club, slot, ActionBid, s);
    // Each value was bounded by the largest Long, so the casts keep it whole.
    a.Contract = static_cast<Long>(*months);
    a.Fee = static_cast<Long>(*amount);
    a.Incentive = static_cast<Long>(*incentive);
    return out;
}

// Shares GiveBid's first three checks. It then needs a Sign of at least 3 and a length of 4 to 12
// weeks. No amount or incentive box is read: the fee is worked out from the incentive limit.
MarketOutcome GiveLoan(ClubRec& club, MarketScreen screen, const MarketSelection& s,
                       const BidBoxes& boxes) {
    MarketOutcome out;
    if (screen == MarketScreen::Scouting && !s.ClubChosen) {
        out.refusal = noClub("attempting to loan");
        return out;
    }
    if (s.Player.isEmpty()) {
        out.refusal = Refusal{QStringLiteral("No player selected"),
                              QStringLiteral("Please select a player to approach for loan")};
        return out;
    }
    if (BidCount(club) >= kBidLimit) {
        out.refusal = bidLimit();
        return out;
    }
    // A blank Sign column reads as 0 and is refused.
    if (lead(s.Sign) < 3) {
        out.refusal = Refusal{
            QStringLiteral("Invalid loan approach"),
            QStringLiteral("You can only attempt to loan players with a Sign figure of 3 or more")};
        return out;
    }
    const auto weeks = boxNumber(boxes.contract, kLargestBox);
    if (!weeks) {
        out.refusal =
            boxRefusal(QStringLiteral("Incorrect loan contract value"), QStringLiteral("Contract"),
                       kLargestBox, QStringLiteral(" of weeks"));
        return out;
    }
    if (*weeks < 4 || *weeks > 12) {
        out.refusal = Refusal{QStringLiteral("Incorrect loan contract value"),
                              QStringLiteral("Loan length must be between 4 and 12 weeks")};
        return out;
    }
    out.warnings = warningsFor(s);
    // The limit is at most 500000, so the fee always fits the slot.
    const qint64 fee = LoanFee(*weeks, std::clamp<qint64>(boxes.incentiveLimit, 0, kIncentiveCap));
    // Set before the slot check, so a refusal for no free slot still hands back the fee.
    out.loanFee = fee;
    const int slot = FreeActionSlot(club);
    if (slot == 0) {
        out.refusal = noFreeMove(QStringLiteral("Invalid loan approach"));
        return out;
    }
    ActionRec& a = takeSlot(club, slot, ActionLoanApproach, s);
    a.Contract = static_cast<Long>(*weeks);
    a.Fee = static_cast<Long>(fee);
    // A loan approach carries no incentive.
    a.Incentive = 0;
    return out;
}

// Only the stored name is trimmed; `player` is compared as given, letter case counting.
bool ScoutedBefore(const QString& scoutFile, const QString& player) {
    // Read only: a missing file means no earlier report, and asking must never create one.
    if (scoutFile.isEmpty() || !QFile::exists(scoutFile)) {
        return false;
    }
    for (const ScoutRec& rec : readScoutFile(scoutFile)) {
        if (rec.Name.trimmed() == player) {
            return true;
        }
    }
    return false;
}

ScoutOutcome GiveScoutRequest(ClubRec& club, MarketScreen screen, const MarketSelection& s,
                              bool aggressive, const QString& scoutFile) {
    ScoutOutcome out;
    if (screen == MarketScreen::Scouting && !s.ClubChosen) {
        out.refusal = noClub("scouting");
        return out;
    }
    if (s.Player.isEmpty()) {
        out.refusal = Refusal{QStringLiteral("No player selected"),
                              QStringLiteral("Please select player to scout")};
        return out;
    }
    // Each request costs kScoutCost allowance points, the new one included. With ScoutLevel 10, a
    // third request needs 9 and passes; a fourth needs 12 and is refused.
    if ((ScoutRequestCount(club) + 1) * kScoutCost > club.ScoutLevel) {
        out.refusal = Refusal{QStringLiteral("Scout action limit reached"),
                              QStringLiteral("You have reached the maximum number of scout "
                                             "actions that you can perform this week")};
        return out;
    }
    if (ScoutedBefore(scoutFile, s.Player)) {
        const platform::Answer answer = clientModel().prompter().ask(
            QStringLiteral("You have scouted a player called ") + s.Player +
                QStringLiteral(" before. Do you still want to scout ?"),
            platform::Buttons::YesNo, platform::Icon::Information,
            QStringLiteral("Player already scouted"));
        // Any answer but Yes returns with no refusal and stored false, and leaves the club record
        // unchanged.
        if (answer != platform::Answer::Yes) {
            return out;
        }
    }
    // The first empty player entry takes the request. Its club and aggressive flag go at the same
    // index, overwriting whatever an earlier request left there.
    for (std::size_t i = 0; i < club.ScoutPlayer.size(); ++i) {
        if (club.ScoutPlayer[i].isEmpty()) {
            club.ScoutPlayer[i] = s.Player;
            club.ScoutClub[i] = s.Club;
            club.ScoutAggressive[i] = aggressive ? 1 : 0;
            out.stored = true;
            return out;
        }
    }
    // A generous allowance still has four slots only: say so rather than drop the request.
    out.refusal = Refusal{QStringLiteral("Scout action limit reached"),
                          QStringLiteral("You can only make %1 scout requests per week")
                              .arg(club.ScoutPlayer.size())};
    return out;
}

void RemoveBid(ClubRec& club, const QString& player) {
    for (ActionRec& a : club.Actions) {
        // Every matching slot is freed, so duplicates go too. Only Kind changes; takeSlot resets
        // the rest when the slot is reused.
        if (a.Player == player && (a.Kind == ActionBid || a.Kind == ActionLoanApproach)) {
            a.Kind = ActionFree;
        }
    }
}

void RemoveScoutRequest(ClubRec& club, const QString& player, const QString& playerClub) {
    for (std::size_t i = 0; i < club.ScoutPlayer.size(); ++i) {
        // Both player and club must match. Only the name is cleared, because an empty name alone
        // marks the slot free.
        if (club.ScoutPlayer[i] == player && club.ScoutClub[i] == playerClub) {
            club.ScoutPlayer[i].clear();
        }
    }
}

QStringList BidLinePlayers(const ClubRec& club) {
    QStringList players;
    for (const ActionRec& a : club.Actions) {
        // The same filter as BidCount, so the list's length equals BidCount and follows the slot
        // order.
        if (a.Kind == ActionBid || a.Kind == ActionLoanApproach) {
            players << a.Player;
        }
    }
    return players;
}

QList<QStringList> ScoutLineKeys(const ClubRec& club) {
    QList<QStringList> keys;
    for (std::size_t i = 0; i < club.ScoutPlayer.size(); ++i) {
        // Empty entries are skipped, so the key's position counts stored requests only, not slot
        // indexes.
        if (!club.ScoutPlayer[i].isEmpty()) {
            keys.append({club.ScoutPlayer[i], club.ScoutClub[i]});
        }
    }
    return keys;
}
