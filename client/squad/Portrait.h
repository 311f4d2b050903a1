#pragma once

#include <array>
#include <optional>

#include "client/matchorders/KitColours.h"
#include "client/model/ClubRecords.h"

struct ExportPlayerRec;

// A player's portrait as layers of part pictures, stacked back to front: layer 0 is the
// portrait box's own picture, layers 1 to 7 the pictures Portrait(1) to Portrait(7) in front
// of it. Pictures are numbered from 1 in the main menu's portrait list; 0 is an empty layer.
struct PortraitLayers {
    std::array<int, 8> picture{};
    std::array<bool, 8> shown{};
    bool operator==(const PortraitLayers&) const = default;
};

// The colour the body pictures draw the shirt in, replaced by the club's first kit colour.
inline constexpr Long kPortraitShirtPlaceholder = PackedColour(189, 134, 215);

// The three mouths the portraits choose by sign figure without a part code.
inline constexpr int kPortraitPartPictures = 102;
inline constexpr int kPortraitPictures = 105;

// The mouth picture of a sign figure: 0 47, 1 42, 2 44, 3 41, 4 103, 5 104, else 105.
int MouthPicture(Long sign);

// A squad player's layers: part 8 the back, then parts 3, 2, 1, 4, 5 (hidden when 0), the mouth
// of his sign figure and part 7. Part 6 is not drawn.
PortraitLayers SquadPortrait(const PlayerRec& player);

// A player of the club squads file, whose seven codes stand for squad parts 1, 2, 3, 4, 5, 7
// and 8; nothing when his last code is 0, so that the portrait shown stays.
std::optional<PortraitLayers> ScoutPortrait(const ExportPlayerRec& player);
