#pragma once
// The icon in the desktop's notification area. Events carry the system's codes: 513 left button
// down, 515 left double click, 517 right button up.
#include <functional>
#include <string>

namespace platform {

constexpr int kTrayLeftDown = 513;
constexpr int kTrayLeftDoubleClick = 515;
constexpr int kTrayRightUp = 517;

class Tray {
  public:
    virtual ~Tray() = default;
    // Whether the desktop shows tray icons at all.
    virtual bool available() = 0;
    // Code 1: removes any icon of this program and adds it anew.
    virtual void add(const std::string& picture, const std::string& toolTip) = 0;
    // Code 2: changes the shown icon's picture and tip.
    virtual void modify(const std::string& picture, const std::string& toolTip) = 0;
    // Code 3: removes the icon.
    virtual void remove() = 0;
    virtual bool shown() const = 0;

    // Receives kTrayLeftDown, kTrayLeftDoubleClick or kTrayRightUp.
    std::function<void(int code)> onEvent;
};

}  // namespace platform
