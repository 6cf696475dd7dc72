#pragma once
// Event arguments as the windows receive them: key codes, the shift state, mouse buttons and
// positions in twips relative to the control.
namespace ui {

constexpr int kTwipsPerPixel = 15;

// Shift state of key and mouse events (sums of these).
constexpr int kShiftMask = 1;
constexpr int kCtrlMask = 2;
constexpr int kAltMask = 4;

// Mouse buttons.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

// Key codes (letters and digits are their upper-case ASCII codes: 'A' = 65, '0' = 48).
namespace key {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Menu = 18;  // Alt
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int F1 = 112;
constexpr int F2 = 113;
constexpr int F3 = 114;
constexpr int F4 = 115;
constexpr int F5 = 116;
constexpr int F6 = 117;
constexpr int F7 = 118;
constexpr int F8 = 119;
constexpr int F9 = 120;
constexpr int F10 = 121;
constexpr int F11 = 122;
constexpr int F12 = 123;
}  // namespace key

struct MouseArgs {
    int button = 0;  // kLeftButton, kRightButton, kMiddleButton (0 for a move without button)
    int shift = 0;
    int x = 0;  // twips from the control's left edge
    int y = 0;  // twips from the control's top edge
};

// Mouse pointers of a form (the system's values).
constexpr int kDefaultPointer = 0;
constexpr int kHourglassPointer = 11;

}  // namespace ui
