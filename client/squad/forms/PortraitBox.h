#pragma once

#include <array>

#include "client/squad/Portrait.h"

class QLabel;
class QWidget;

// A portrait's controls on a screen: the picture box `PortPic`, whose own picture is the back
// layer, and `Portrait(1)` to `Portrait(7)` stacked inside it in index order.
struct PortraitBox {
    QLabel* PortPic = nullptr;
    std::array<QLabel*, 7> Portrait{};

    // Makes the controls on `screen`, the box hidden, at `left`, `top` in pixels.
    void create(QWidget& screen, int left, int top);
    // Sets every layer and shows the box: the shirt of the back layer takes `kitColour`.
    void draw(const PortraitLayers& layers, Long kitColour);
};
