#pragma once

// Positions and sizes stay in twips in the model; the screen has 15 twips to the pixel.
namespace platform {
inline constexpr int kTwipsPerPixel = 15;
constexpr int twipsToPixels(int twips) { return twips / kTwipsPerPixel; }
constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }
}  // namespace platform
