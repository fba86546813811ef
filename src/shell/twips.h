#pragma once
// Sizes and positions in the design are twips; the screen shows them at a
// fixed 15 twips per pixel, whatever its resolution.

inline constexpr int TwipsPerPixel = 15;
inline constexpr int TwipsToPixels(int twips) {
    return twips / TwipsPerPixel;
}
inline constexpr int PixelsToTwips(int pixels) {
    return pixels * TwipsPerPixel;
}
