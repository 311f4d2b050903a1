#include "client/model/MarkerPositions.h"

#include <array>

#include "client/model/ProgramState.h"

namespace {

// The design positions of the keeper (below the grid) and the outfield markers 1 to 10; the
// substitutes have no picture.
constexpr std::array<QPoint, 13> kDesignPositions = {{
    {4080, 5880},
    {600, 4920},
    {2400, 4920},
    {6000, 4920},
    {7800, 4920},
    {600, 2760},
    {2400, 2760},
    {6000, 2760},
    {7800, 2760},
    {2400, 600},
    {6000, 600},
    {0, 0},
    {0, 0},
}};

}  // namespace

QPoint PlayerPicPosition(int index) {
    if (index < 0 || index >= static_cast<int>(kDesignPositions.size())) {
        return {};
    }
    const auto i = static_cast<std::size_t>(index);
    return state().MarkerPositions[i].value_or(kDesignPositions[i]);
}

void SetPlayerPicPosition(int index, const QPoint& twips) {
    if (index >= 0 && index < static_cast<int>(kDesignPositions.size())) {
        state().MarkerPositions[static_cast<std::size_t>(index)] = twips;
    }
}
