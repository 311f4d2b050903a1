#pragma once

#include <QList>
#include <QString>

struct ClubRec;

// The current club's orders as the squad, scouting and player-search screens list them, one line
// per order. The remove buttons find the order again by the line's kind code and the texts
// between its fixed separators, so every text here is exact to the blank.

// Kind codes held with the lines of SquadScr.lstActions and the bid lists: the player-move
// kinds 1 to 7 themselves, and these.
enum OrderLineKind { PhysioOrderLine = 10, CoachingOrderLine = 11, OneToOneOrderLine = 12 };

struct OrderLine {
    QString text;
    int kind = 0;  // 0 for scout requests, which carry none
    bool operator==(const OrderLine&) const = default;
};

QList<OrderLine> CoachingLines(const ClubRec& club);
QList<OrderLine> PhysioLines(const ClubRec& club);
// Bids and loan approaches, as both bid lists show them.
QList<OrderLine> BidLines(const ClubRec& club);
// Sales, contract offers and listings.
QList<OrderLine> PlayerMoveLines(const ClubRec& club);
// The one-to-one talk, `instruction` being the text of its row in SquadScr.lstOneToOne; nothing
// when the club gives none.
QList<OrderLine> OneToOneLines(const ClubRec& club, const QString& instruction);
QList<OrderLine> ScoutRequestLines(const ClubRec& club);

// Rebuilds every view of the current club's orders: the order lists, the fixture view and
// pitch, the last-week panels and the administration entry. What that display does to the
// model happens here, screens or none: the same club's current fixture is shown again
// (ShowCurrentFixture), the pitch grid's markers follow the current fixture and the club's
// stored administration entry is read into AdminBuf. Each screen then rebuilds its own view.
void RefreshOrderViews();
