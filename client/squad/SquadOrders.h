#pragma once

#include <QString>

#include <optional>

#include "client/model/ClubRecords.h"

// The squad orders of the current club's own players: player moves, coaching, physio and the
// one-to-one talk, their checks in order and the removal of a listed order. Each check stops
// at the first refusal; a refused order leaves the club record as it was.

// Why an order was refused: the message box's title and text.
struct Refusal {
    QString title;
    QString text;
    bool operator==(const Refusal&) const = default;
};
using Outcome = std::optional<Refusal>;  // nothing when the order was stored

// The squad screen's order buttons for player moves, by their index.
enum MoveButton {
    MoveTransferList = 0,
    MoveSellToCrap = 1,
    MoveSellToClub = 2,
    MoveSecretList = 3,
    MoveOfferContract = 4,
    MoveEmailDetails = 5,
};

inline constexpr int kMoveSlots = 6;

// A box's text as a whole number from `min` to `max`: digits only, blanks around them allowed.
// Anything else (a fraction, a sign, letters, an empty box) is no number: a manager's typing
// slip must not become an order of a different amount.
std::optional<Long> BoxNumber(const QString& text, Long min, Long max);

// True when all six move slots are in use.
bool ActionLimitReached(const ClubRec& club);
// The first free move slot from 1, 0 when none is free.
int FreeActionSlot(const ClubRec& club);

// The computer buyer's fee for a player by his skill level and age.
Long CrapFee(const PlayerRec& player);

// The checks a move button makes before anything is stored or the action dialog opens: a
// player chosen, a free slot, the same move not given for him already. The dialog makes them
// again when its move is stored, since other screens may have filled slots meanwhile.
Outcome CheckMove(const ClubRec& club, int button, const QString& player);

// Transfer listing (button 0) or a sale to the computer buyer (button 1), checks included.
Outcome GiveMove(ClubRec& club, int button, const PlayerRec& player);

// What the action dialog holds when its OK button is pressed.
struct DialogMove {
    int mode = 0;  // 2 sale to another club, 3 secret listing, 4 contract offer
    QString player;
    QString amount;    // the fee, or the incentive of a contract offer
    QString contract;  // months
    QString club;      // the buying club; empty when none is chosen
};
Outcome GiveDialogMove(ClubRec& club, const DialogMove& move);

// Coaching by the senior or youth coach: `skillHeader` is the heading of the squad table's
// selected column, `positionCell` the player's position as his row shows it.
Outcome GiveCoaching(ClubRec& club, bool youth, const PlayerRec& player, const QString& skillHeader,
                     const QString& positionCell);

// Physio treatment with the points typed in the physio box.
Outcome GivePhysio(ClubRec& club, const QString& player, const QString& pointsText);

// Whether the one-to-one dialog may open: one talk a week.
Outcome CheckOneToOne(const ClubRec& club);
// The one-to-one talk: `option` the chosen instruction's position (-1 none), `player` the player
// named when the dialog opened (empty when none was). The rousing talk (10) takes no player.
Outcome GiveOneToOne(ClubRec& club, int option, const QString& player);
inline constexpr int kRousingTalk = 10;

// Removes the order of a squad order line with its kind code; unknown lines change nothing.
void RemoveOrderLine(ClubRec& club, const QString& line, int kind);
