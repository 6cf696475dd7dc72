#pragma once
// Colours as the system stores them: &HBBGGRR (red in the low byte). Values with the high bit set
// (&H800000xx) name a colour of the desktop theme by its index, e.g. the button face. The windows
// use them as ui::Color (ui/color.h); the dialogs of the platform take them as they are.
#include <cstdint>

namespace common {

using Color = std::uint32_t;

constexpr Color rgb(int red, int green, int blue) {
    return static_cast<Color>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int redOf(Color c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Color c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Color c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kRed = 0x0000FF;
constexpr Color kGreen = 0x00FF00;
constexpr Color kBlue = 0xFF0000;
constexpr Color kYellow = 0x00FFFF;
constexpr Color kMagenta = 0xFF00FF;
constexpr Color kCyan = 0xFFFF00;

// Theme colours (index in the low byte).
constexpr Color kSystemColorFlag = 0x80000000u;
constexpr Color kWindowBackground = 0x80000005u;
constexpr Color kWindowText = 0x80000008u;
constexpr Color kButtonFace = 0x8000000Fu;
constexpr Color kButtonText = 0x80000012u;
constexpr Color kHighlight = 0x8000000Du;
constexpr Color kHighlightText = 0x8000000Eu;
constexpr Color kInfoText = 0x80000017u;
constexpr Color kInfoBackground = 0x80000018u;  // the tool-tip background

constexpr bool isSystemColor(Color c) {
    return (c & kSystemColorFlag) != 0;
}

// A theme colour as RGB on this system (fixed values, so tests and pictures agree everywhere).
constexpr Color resolveColor(Color c) {
    if (!isSystemColor(c)) {
        return c & 0xFFFFFF;
    }
    switch (c & 0xFF) {
        case 0x05:
            return kWhite;
        case 0x08:
        case 0x12:
        case 0x17:
            return kBlack;
        case 0x0D:
            return rgb(0, 120, 215);
        case 0x0E:
            return kWhite;
        case 0x0F:
            return rgb(240, 240, 240);
        case 0x18:
            return rgb(255, 255, 225);
        default:
            return rgb(240, 240, 240);
    }
}

}  // namespace common
