/*
 * Turns a picked line-up into the fixture's team sheet. PlaceTeamSheet picks substitutes with
 * PickSubstitutes and orders each line left to right with LeftToRight. It then numbers slots 2 to
 * 11 from defence to attack. When asked to write, it also names the markers and places them on
 * each line's row with the LineColumns positions. The slot table it returns, player numbers by
 * slot, is what the set-piece and substitution code reads.
 */
#include "client/autoturn/TeamSheetPlacement.h"

#include <algorithm>

namespace {

// Slots past 11 belong to the substitutes, so an outfield line that would run past it stops there.
constexpr int kLastOutfieldSlot = 11;

// The pitch row of each line, in twips: the defence at the bottom ("A"), the attack at the top
// ("E").
constexpr std::array<Long, 3> kLineRow = {4920, 2760, 600};

// The line sizes the eleven formations use, smallest and largest. A line of another size (a
// squad without enough fit players for it) is no formation's line and has no place of its own
// on the pitch: its markers stay where they were.
constexpr std::array<int, 3> kFewestInLine = {3, 2, 1};
constexpr std::array<int, 3> kMostInLine = {5, 5, 5};

}  // namespace

std::array<int, 2> PickSubstitutes(const ClubRec& club, const Ranking& ranking,
                                   const LineUp& team) {
    std::array<int, 2> subs{};
    // The first pass fills substitute 1. The second tells itself apart by address and skips that
    // player. A pass that finds no one leaves 0.
    for (int& sub : subs) {
        for (int p : ranking.SortedIdx) {
            if (SquadPlayer(club, p).Position == u"AGKP" || team.holdsAnywhere(p) ||
                (&sub == &subs[1] && p == subs[0])) {
                continue;
            }
            sub = p;
            break;
        }
    }
    return subs;
}

std::vector<Long> LineColumns(int count) {
    switch (count) {
        case 1:
            // Columns are in twips. For example, four players take 600, 2400, 6000 and 7800,
            // leaving the centre 4200 unused.
            return {4200};
        case 2:
            return {2400, 6000};
        case 3:
            return {2400, 4200, 6000};
        case 4:
            return {600, 2400, 6000, 7800};
        case 5:
            return {600, 2400, 4200, 6000, 7800};
        default:
            return {};
    }
}

std::vector<int> LeftToRight(const ClubRec& club, const std::vector<int>& line) {
    // A working copy: taken players are set to 0 so that later passes skip them.
    std::vector<int> left = line;
    std::vector<int> ordered;
    const auto pass = [&](auto takes) {
        for (int& p : left) {
            if (p != 0 && takes(SquadPlayer(club, p).Position)) {
                ordered.push_back(p);
                p = 0;
            }
        }
    };
    pass([](const QString& position) { return position.endsWith(u'L'); });
    pass([](const QString& position) { return position.endsWith(u'C'); });
    // The last pass takes everyone still left in pick order. For example, DEFR, DEFL, DEFC comes
    // out as DEFL, DEFC, DEFR.
    pass([](const QString&) { return true; });
    // Zeros are never pushed, so the resize pads the end with 0 back to the line's original
    // length.
    ordered.resize(line.size(), 0);
    return ordered;
}

SlotTable PlaceTeamSheet(const ClubRec& club, const Ranking& ranking, const LineUp& team,
                         FixtureRec& fixture, bool write) {
    const std::array<int, 2> subs = PickSubstitutes(club, ranking, team);
    SlotTable slotIdx{};

    const auto give = [&](int n, int player) {
        slotIdx[static_cast<size_t>(n - 1)] = player;
        if (write) {
            fixture.slot(n).Label = SquadPlayer(club, player).Name;
        }
    };

    // Slot 1 is the keeper, so the first line starts at slot 2 and each later line starts right
    // after the previous one.
    int first = 2;  // the first slot of the line
    for (Line line : {Defence, Midfield, Attack}) {
        const std::vector<int> ordered = LeftToRight(club, team.Lines[line]);
        const int size = static_cast<int>(ordered.size());
        // Only a formation-sized line gets columns. An empty column list leaves that line's X1 and
        // Y1 untouched.
        const std::vector<Long> columns = size >= kFewestInLine[line] && size <= kMostInLine[line]
                                              ? LineColumns(size)
                                              : std::vector<Long>{};
        for (size_t i = 0; i < ordered.size(); ++i) {
            const int n = first + static_cast<int>(i);
            if (n > kLastOutfieldSlot) {
                break;
            }
            give(n, ordered[i]);
            if (write && i < columns.size()) {
                fixture.slot(n).X1 = columns[i];
                fixture.slot(n).Y1 = kLineRow[line];
            }
        }
        // Advances by the full line length, so a 0 place in the line still uses up a slot number.
        first += static_cast<int>(ordered.size());
    }

    if (write) {
        fixture.slot(1).Label = team.Keeper;
        // Clears the arrow ends of every slot, including the keeper's and the substitutes'.
        for (PitchSlot& slot : fixture.Slots) {
            slot.X2 = 0;
            slot.Y2 = 0;
        }
    }
    // The keeper is found by name: the first squad player with that name gets slot 1. An empty
    // name, or no match, leaves 0.
    if (!team.Keeper.isEmpty()) {
        for (int p = 1; p <= club.playerCount(); ++p) {
            if (club.player(p).Name == team.Keeper) {
                slotIdx[0] = p;
                break;
            }
        }
    }
    // The substitutes' labels are written when write is set, but their positions are not.
    give(12, subs[0]);
    give(13, subs[1]);
    return slotIdx;
}
