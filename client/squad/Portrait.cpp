/*
 * Turns a player's portrait codes into picture layers for the portrait box. SquadPortrait and
 * ScoutPortrait reorder their different code layouts into one common seven-part order, and
 * layered() places those parts on layers 0 to 5 and 7, with the sign figure's mouth on layer 6.
 */
#include "client/squad/Portrait.h"

#include "client/matchorders/PortraitIndex.h"
#include "client/model/WeeklyRecords.h"
#include "platform/Numbers.h"

int MouthPicture(Long sign) {
    switch (sign) {
        case 0:
            return 47;
        case 1:
            return 42;
        case 2:
            return 44;
        case 3:
            return 41;
        case 4:
            return 103;
        case 5:
            return 104;
        default:
            return 105;
    }
}

namespace {

// Layers from the parts in the order back, Portrait(1) to Portrait(5), Portrait(7); the mouth
// by sign figure goes between.
PortraitLayers layered(const std::array<Long, 7>& parts, Long sign) {
    PortraitLayers layers;
    // Part i goes to layer layerOf[i], which leaves layer 6 free for the mouth.
    const std::array<int, 7> layerOf = {0, 1, 2, 3, 4, 5, 7};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto layer = static_cast<std::size_t>(layerOf[i]);
        layers.picture[layer] = PicIndex(parts[i]);
        layers.shown[layer] = true;
    }
    // A zero sixth part hides layer 5 and clears its picture, whatever PicIndex made of it.
    layers.shown[5] = parts[5] != 0;
    if (!layers.shown[5]) {
        layers.picture[5] = 0;
    }
    layers.picture[6] = MouthPicture(sign);
    layers.shown[6] = true;
    return layers;
}

}  // namespace

PortraitLayers SquadPortrait(const PlayerRec& player) {
    const auto& p = player.PortraitParts;  // part n at n - 1
    // PortraitParts[n - 1] holds squad part n, so the back layer is part 8 and the front layer is
    // part 7.
    return layered({p[7], p[2], p[1], p[0], p[3], p[4], p[6]}, player.Sign);
}

std::optional<PortraitLayers> ScoutPortrait(const ExportPlayerRec& player) {
    const auto& p = player.PortraitParts;  // squad parts 1, 2, 3, 4, 5, 7, 8
    // Returning nothing here leaves the portrait on screen as it was.
    if (p[6] == 0) {
        return std::nullopt;
    }
    // The sign text's leading number picks the mouth; a sign text with no number counts as 0,
    // which gives mouth picture 47.
    return layered({p[6], p[2], p[1], p[0], p[3], p[4], p[5]},
                   platform::leadingNumber<Long>(player.Sign).value_or(0));
}
