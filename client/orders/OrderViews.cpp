/*
 * Turns a club's orders into the display lines of the order lists, each paired with a kind code,
 * and refreshes the order views when the current club changes. Each *Lines function reads one
 * group of ClubRec fields and appends one OrderLine per filled entry, so a club with no such
 * orders gives an empty list. Texts join fixed separators around player, club and number fields.
 * RefreshOrderViews redoes the fixture display, takes up the stored administration entry, then
 * emits ordersChanged last.
 */
#include "client/orders/OrderViews.h"

#include "client/files/AdminRecord.h"
#include "client/model/ClientModel.h"
#include "client/orders/FixtureList.h"
#include "client/orders/FixtureShowing.h"
#include "client/orders/SkillNames.h"

namespace {

// Plain base-ten text with no grouping or padding: 1500 gives "1500".
QString number(qint64 value) {
    return QString::number(value);
}

// The text after the player's name, by coaching slot.
const char* const kCoachingSlotText[CoachingSlotCount] = {
    " (AGK) - Senior Coaching ", " (DEF) - Senior Coaching ", " (MID) - Senior Coaching ",
    " (ATT) - Senior Coaching ", " (AGK) - Youth Coaching ",  " (DEF) - Youth Coaching ",
    " (MID) - Youth Coaching ",  " (ATT) - Youth Coaching ",
};

}  // namespace

QList<OrderLine> CoachingLines(const ClubRec& club) {
    QList<OrderLine> lines;
    // Slots 0 to 3 are senior and 4 to 7 youth, each in AGK, DEF, MID, ATT order as
    // kCoachingSlotText holds them; slot 5 with player P gives P + " (DEF) - Youth Coaching " +
    // the skill name.
    for (int slot = 0; slot < CoachingSlotCount; ++slot) {
        const CoachingOrder& order = club.Coaching[slot];
        if (!order.Player.isEmpty()) {
            lines.append(
                {order.Player + QLatin1String(kCoachingSlotText[slot]) + SkillName(order.Skill),
                 CoachingOrderLine});
        }
    }
    return lines;
}

QList<OrderLine> PhysioLines(const ClubRec& club) {
    QList<OrderLine> lines;
    // PhysioPoints is read at the same index as PhysioPlayer, so it must be at least as long; 5
    // points gives "<player> - Physio to treat with 5 points".
    for (std::size_t i = 0; i < club.PhysioPlayer.size(); ++i) {
        if (!club.PhysioPlayer[i].isEmpty()) {
            lines.append({club.PhysioPlayer[i] + QStringLiteral(" - Physio to treat with ") +
                              number(club.PhysioPoints[i]) + QStringLiteral(" points"),
                          PhysioOrderLine});
        }
    }
    return lines;
}

QList<OrderLine> BidLines(const ClubRec& club) {
    QList<OrderLine> lines;
    for (const ActionRec& a : club.Actions) {
        // A loan approach reads Contract as the loan's length in weeks: Fee 0 and Contract 4 end
        // the line "Fee 0, 4 week loan".
        if (a.Kind == ActionBid) {
            lines.append({a.Club + QStringLiteral(" - ") + a.Player + QStringLiteral(" Fee ") +
                              number(a.Fee) + QStringLiteral(", Contract ") + number(a.Contract) +
                              QStringLiteral(", Incentive ") + number(a.Incentive),
                          ActionBid});
        } else if (a.Kind == ActionLoanApproach) {
            lines.append({a.Club + QStringLiteral(" - ") + a.Player + QStringLiteral(" Fee ") +
                              number(a.Fee) + QStringLiteral(", ") + number(a.Contract) +
                              QStringLiteral(" week loan"),
                          ActionLoanApproach});
        }
    }
    return lines;
}

QList<OrderLine> PlayerMoveLines(const ClubRec& club) {
    QList<OrderLine> lines;
    for (const ActionRec& a : club.Actions) {
        QString text;
        // Each listed case fills `text` and reaches the append; only the default skips, so an
        // unlisted kind gives no line. The double blanks in the contract and sale texts are part
        // of the exact text.
        switch (a.Kind) {
            case ActionSellToCrap:
                text = a.Player + QStringLiteral(" - Sell To CRAP for ") + number(a.Fee);
                break;
            case ActionOfferContract:
                text = a.Player + QStringLiteral(" - Contract ") + number(a.Contract) +
                       QStringLiteral(" Months  - Incentive ") + number(a.Incentive);
                break;
            case ActionTransferList:
                text = a.Player + QStringLiteral(" - Transfer List");
                break;
            case ActionSecretListing:
                text = a.Player + QStringLiteral(" - Secretly List For ") + number(a.Fee);
                break;
            case ActionSellToClub:
                text = a.Player + QStringLiteral(" - Sell Player To ") + a.Club +
                       QStringLiteral("  - For ") + number(a.Fee);
                break;
            default:  // free slots; bids and loan approaches are on the bid lists
                continue;
        }
        lines.append({text, a.Kind});
    }
    return lines;
}

QList<OrderLine> OneToOneLines(const ClubRec& club, const QString& instruction) {
    // Zero means no talk is given; otherwise the instruction shows, followed by the player only
    // when one is named.
    if (club.OneToOneOrder == 0) {
        return {};
    }
    QString text = QStringLiteral("1 To 1 - ") + instruction;
    if (!club.OneToOnePlayer.isEmpty()) {
        text += QStringLiteral(" - ") + club.OneToOnePlayer;
    }
    return {{text, OneToOneOrderLine}};
}

QList<OrderLine> ScoutRequestLines(const ClubRec& club) {
    QList<OrderLine> lines;
    for (std::size_t i = 0; i < club.ScoutPlayer.size(); ++i) {
        if (!club.ScoutPlayer[i].isEmpty()) {
            // Only 1 reads as aggressive; any other value, including the 0 left by
            // ClearNewWeekOrders, reads "Non Aggressive".
            const QString manner = club.ScoutAggressive[i] == 1 ? QStringLiteral("Aggressive")
                                                                : QStringLiteral("Non Aggressive");
            lines.append({club.ScoutClub[i] + QStringLiteral(" - ") + club.ScoutPlayer[i] +
                              QStringLiteral(" (") + manner + u')',
                          0});
        }
    }
    return lines;
}

void RefreshOrderViews() {
    // The same club shows its current fixture again; another club's fixture lists are refilled,
    // and its fixture is shown once one is chosen. Either way the markers follow the current
    // fixture, and the club's stored administration entry is taken up.
    if (state().SameClub) {
        ShowCurrentFixture();
    } else if (const FixtureRec* fixture = ShownFixture()) {
        PlaceMarkers(*fixture);
    }
    // Runs on both branches, so the administration entry is taken up whether or not a fixture is
    // shown.
    TakeStoredAdminEntry();
    // Emitted after the model updates above, so listeners see the refreshed state.
    emit clientModel().ordersChanged();
}
