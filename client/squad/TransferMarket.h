#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "client/model/ClubRecords.h"
#include "client/squad/SquadOrders.h"

struct ExportPlayerRec;

// The transfer market's orders of the current club: bids and loan approaches for other clubs'
// players, which take the shared move slots, and scout requests, which take the four scout
// slots. The scouting screen and the detailed player search give them from the player last
// clicked in their lists; each check stops at the first refusal and a refused order leaves the
// club record as it was.

inline constexpr int kBidLimit = 2;   // bids and loan approaches together, a week
inline constexpr int kScoutCost = 3;  // allowance points a scout request takes
inline constexpr int kIncentiveCap = 500000;

// The player last clicked in a market list, every field the text of his row's column exactly
// as the list shows it (numbers with their leading blanks).
struct MarketSelection {
    bool ClubChosen = false;  // a line of the scouting screen's club list is selected
    QString Club;             // his club: that line's text, or the search row's "Team"
    QString Player;
    QString MinValue;
    QString MaxValue;
    QString Sign;
    QString LoanWeeks;
    QString LoanClub;
    QString Managed;
};

// The bid boxes as typed, and the incentive limit the last player click set.
struct BidBoxes {
    QString amount;
    QString contract;
    QString incentive;
    qint64 incentiveLimit = 0;
};

// What a bid or loan approach came to: the warnings shown on the way (they never stop it), then
// the refusal when there is one. A loan approach that got as far as its fee gives the fee, which
// stands in the amount box from then on, refused or not.
struct MarketOutcome {
    QList<Refusal> warnings;
    Outcome refusal;
    std::optional<qint64> loanFee;
};

// Where an order is given: the scouting screen first checks its club list, the search window's
// rows always carry their club.
enum class MarketScreen { Scouting, Search };

// 20 % of a maximum value rounded to the nearest whole number, at most 500000: the incentive
// limit, on which the loan fee is built.
qint64 IncentiveLimit(const QString& maxValue);

// The loan fee of `weeks` weeks: from 25 % of the limit at 4 weeks to all of it at 12, rounded
// down.
qint64 LoanFee(qint64 weeks, qint64 incentiveLimit);

int BidCount(const ClubRec& club);
int ScoutRequestCount(const ClubRec& club);

// A bid or loan approach stored marks the orders changed at once, before its warnings are shown.
MarketOutcome GiveBid(ClubRec& club, MarketScreen screen, const MarketSelection& selected,
                      const BidBoxes& boxes);
MarketOutcome GiveLoan(ClubRec& club, MarketScreen screen, const MarketSelection& selected,
                       const BidBoxes& boxes);

// A scout request. When the scout history file names the player the manager is asked through
// the model's prompter whether to go on; a No stores nothing and gives no refusal. True when
// the request was stored.
struct ScoutOutcome {
    Outcome refusal;
    bool stored = false;
};
ScoutOutcome GiveScoutRequest(ClubRec& club, MarketScreen screen, const MarketSelection& selected,
                              bool aggressive, const QString& scoutFile);

// True when a whole record of the scout history file names the player, letter case counting.
// A missing or unreadable file names nobody and is never created.
bool ScoutedBefore(const QString& scoutFile, const QString& player);

// Frees every bid and loan approach slot holding the player. The other moves stay.
void RemoveBid(ClubRec& club, const QString& player);
// Frees every scout request slot of the player at the club.
void RemoveScoutRequest(ClubRec& club, const QString& player, const QString& playerClub);

// The key a bid line carries for its removal: the player of each bid or loan approach, in the
// order of BidLines. Scout request lines carry the player and club of each request, in the order
// of ScoutRequestLines.
QStringList BidLinePlayers(const ClubRec& club);
QList<QStringList> ScoutLineKeys(const ClubRec& club);
