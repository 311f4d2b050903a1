#include "client/orders/OrderViews.h"

#include <QListWidget>

#include "client/fixtures/FixtureList.h"
#include "client/fixtures/FixtureView.h"
#include "client/loading/model/ProgramState.h"
#include "client/orders/AdminEntryLoader.h"
#include "client/orders/LastWeekSummary.h"
#include "client/orders/SkillNames.h"
#include "client/squad/Scout.h"
#include "client/squad/SearchResults.h"
#include "client/squad/SquadScr.h"

namespace {

QString number(qint64 value) {
    return QString::number(value);
}

// The text after the player's name, by coaching slot.
const char* const kCoachingSlotText[CoachingSlotCount] = {
    " (AGK) - Senior Coaching ", " (DEF) - Senior Coaching ", " (MID) - Senior Coaching ",
    " (ATT) - Senior Coaching ", " (AGK) - Youth Coaching ",  " (DEF) - Youth Coaching ",
    " (MID) - Youth Coaching ",  " (ATT) - Youth Coaching ",
};

void append(QListWidget* list, const OrderLine& line) {
    auto* item = new QListWidgetItem(line.text, list);
    if (line.kind != 0) {
        item->setData(Qt::UserRole, line.kind);
    }
}

void appendAll(QListWidget* list, const QList<OrderLine>& lines) {
    for (const OrderLine& line : lines) {
        append(list, line);
    }
}

const ClubRec* currentClubOrNull() {
    return state().hasCurrentClub() ? &state().currentClub() : nullptr;
}

}  // namespace

QList<OrderLine> CoachingLines(const ClubRec& club) {
    QList<OrderLine> lines;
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
            const QString manner = club.ScoutAggressive[i] == 1 ? QStringLiteral("Aggressive")
                                                                : QStringLiteral("Non Aggressive");
            lines.append({club.ScoutClub[i] + QStringLiteral(" - ") + club.ScoutPlayer[i] +
                              QStringLiteral(" (") + manner + u')',
                          0});
        }
    }
    return lines;
}

void AddCoachingLines() {
    if (const ClubRec* club = currentClubOrNull()) {
        appendAll(SquadScr::instance().lstActions, CoachingLines(*club));
    }
}

void AddPhysioLines() {
    if (const ClubRec* club = currentClubOrNull()) {
        appendAll(SquadScr::instance().lstActions, PhysioLines(*club));
    }
}

void AddPlayerMoveLines() {
    if (const ClubRec* club = currentClubOrNull()) {
        appendAll(SquadScr::instance().lstActions, PlayerMoveLines(*club));
    }
}

void AddOneToOneLine() {
    const ClubRec* club = currentClubOrNull();
    if (!club) {
        return;
    }
    // The instruction's text is the row of the screen's list; an order number that names no
    // row (a hand-edited orderform) keeps its line, with no instruction text.
    QListWidget* instructions = SquadScr::instance().lstOneToOne;
    const QListWidgetItem* row = instructions->item(club->OneToOneOrder - 1);
    appendAll(SquadScr::instance().lstActions, OneToOneLines(*club, row ? row->text() : QString()));
}

void AddBidLines() {
    QListWidget* lists[] = {Scout::instance().lstBidPlayers,
                            SearchResults::instance().lstBidPlayers};
    for (QListWidget* list : lists) {
        list->clear();
    }
    if (const ClubRec* club = currentClubOrNull()) {
        for (const OrderLine& line : BidLines(*club)) {
            for (QListWidget* list : lists) {
                append(list, line);
            }
        }
    }
}

void AddScoutRequestLines() {
    QListWidget* lists[] = {Scout::instance().lstScoutedPlayers,
                            SearchResults::instance().lstScoutedPlayers};
    for (QListWidget* list : lists) {
        list->clear();
    }
    if (const ClubRec* club = currentClubOrNull()) {
        for (const OrderLine& line : ScoutRequestLines(*club)) {
            for (QListWidget* list : lists) {
                append(list, line);
            }
        }
    }
}

void RefreshOrderViews() {
    SquadScr::instance().lstActions->clear();
    AddCoachingLines();
    AddPhysioLines();
    AddBidLines();
    AddPlayerMoveLines();
    AddOneToOneLine();
    AddScoutRequestLines();
    if (state().SameClub) {
        ShowFixtureOrders();
    } else {
        FillFixtureList();
    }
    RedrawPitch();
    ShowLastWeekSummary();
    LoadAdminRecord();
}
