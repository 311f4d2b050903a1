#pragma once

#include <QHash>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

#include "client/model/ClubRecords.h"
#include "client/model/HeldOrdersRec.h"
#include "client/model/SquadSheetRecords.h"

// Orders held aside at an earlier end from outside that still wait to be offered (the week held
// back, or the question closed without an answer), as the load found them, and the orderform
// lines of each managed club as the load left them or as its form was last saved since, by
// ClubCodeKey. An end from outside now keeps the waiting orders of each club whose orders this
// run left as they were.
struct OrdersHeldWaiting {
    HeldOrdersRec held;
    QHash<QString, QStringList> unchangedLines;
};

// The state every client screen shares. It is rebuilt on each load of the week's files; the
// screens edit the current club's record in place.
struct ProgramState {
    std::vector<ClubRec> ManagedClubs;  // row i of every screen's club list
    int CurClub = 0;
    int CurFixture = 1;
    int LastClub = -1;  // -1 makes the next selection refresh everything
    bool SameClub = false;
    bool Filling = false;
    bool OrdersChanged = false;
    // A load of the week's files is under way: the clubs are being rebuilt, and what they hold
    // is not the manager's orders.
    bool Rebuilding = false;
    // While such a load carries orders not yet saved through the rebuild (Load Turn of the week
    // loaded, sent again), the clubs whose orders those are, with their orderform lines and the
    // turn they were given in: the manager's orders until the load has put them back.
    std::optional<HeldOrdersRec> OrdersCarried;
    bool SaveAsked = false;  // the save question answered at an exit that went ahead
    bool SameTurn = true;
    QString TurnId;
    // The end of the turn line TurnId was cut from, as it stands (blanks after it kept).
    QString TurnLineEnd;
    // The week TurnId names, read as values from its sheet's turn line; none when no sheet's can
    // be read.
    std::optional<TurnWeek> Week;
    std::optional<OrdersHeldWaiting> HeldWaiting;
    // While Load Turn swaps the week's files: each managed club's orderform digest as it stood
    // when Load Turn began, by ClubCodeKey. The swap may have a form aside or written anew at any
    // moment, and either puts that form back or writes the new one from it: orders held aside
    // meanwhile are held against it.
    std::optional<QHash<QString, QByteArray>> FormsAtLoadTurn;
    // The clubs the last load found no orderform for, as it loaded them (their orders the
    // sheet's defaults), by ClubCodeKey: what they hold until orders are given. Their players are
    // left out.
    QHash<QString, ClubRec> ClubsLoadedWithoutOrderform;
    // The clubs, by name, whose orders not yet saved the last load could not carry through a
    // Load Turn of the week loaded, sent again: the archives held no squad sheet of theirs.
    QStringList OrdersNotCarried;
    // The orders of the orderforms the last load read that named players their clubs' squad
    // sheets no longer list, which it left out: one line each, naming the club, the order and
    // the player.
    QStringList OrdersOfPlayersGone;
    // The orders of fixtures whose match a squad sheet sent again no longer lists, which the last
    // load could not keep: one line each, naming the club and the match.
    QStringList FixtureOrdersNotKept;
    // The load after Load Turn's swap of the week loaded, sent again, left the swap's journal,
    // which names the orders of matches no longer listed, for Load Turn's closing box: until that
    // box has named them, a start after a crash or an end from outside makes the load's last
    // steps again and names them.
    bool JournalWaitsForLoadTurnBox = false;
    Integer InjuryLimit = 10;
    Integer SuspLimit = 1;
    QString TickerText;
    int TickerPos = 0;
    QString TodayDate;
    bool Closing = false;  // set by the exit routine, cleared again only when it stays
    // Where the pitch grid's team-sheet markers 0 to 12 stand now, in twips, once it has placed
    // them: the default positions of a fixture without orders are taken from here.
    std::array<std::optional<QPoint>, 13> MarkerPositions;
    // The two kit colours of the club last drawn, packed blue * 65536 + green * 256 + red; black
    // until a kit is recognised, and kept through kits that are not.
    Long KitColour1 = 0;
    Long KitColour2 = 0;
    // The player a squad order acts on, as the squad screen last named him.
    QString ActPlayer;
    // The move the player action dialog was opened for: 2 sale to a club, 3 secret listing,
    // 4 contract offer.
    Integer ActMode = 0;

    // By club index, the clubs whose orders may differ from their orderforms: those handed out
    // for change since the load or the last save wrote them. Screens change only the current
    // club's orders, which they reach through currentClub(); an auto turn marks the clubs it runs
    // for.
    std::vector<bool> OrdersTouched;

    SheetsTurn sheetsTurn() const { return {TurnId, TurnLineEnd, Week}; }
    int ClubCount() const { return static_cast<int>(ManagedClubs.size()); }
    bool hasCurrentClub() const { return CurClub >= 0 && CurClub < ClubCount(); }
    ClubRec& currentClub() {
        ClubRec& club = ManagedClubs.at(CurClub);
        touchOrders(CurClub);
        return club;
    }
    void touchOrders(int club) {
        if (club >= 0 && club < ClubCount()) {
            OrdersTouched.resize(ManagedClubs.size());
            OrdersTouched[size_t(club)] = true;
        }
    }
    bool ordersTouched(int club) const {
        return club >= 0 && size_t(club) < OrdersTouched.size() && OrdersTouched[size_t(club)];
    }
    // The current fixture of the current club, or nothing when the club has no such fixture.
    FixtureRec* currentFixture();
};

// The running program's state, kept by the client model.
ProgramState& state();

// Filling set for one scope, as while code fills controls, and back to what it was after.
class FillingScope {
public:
    FillingScope() : was_(state().Filling) { state().Filling = true; }
    ~FillingScope() { state().Filling = was_; }
    FillingScope(const FillingScope&) = delete;
    FillingScope& operator=(const FillingScope&) = delete;

private:
    bool was_;
};
