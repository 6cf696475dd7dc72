#pragma once
// The window of a presentation model: caption, size and visibility as the system sets them.
// Sizes are twips (15 per pixel at 96 dpi), as in the window layouts of the system.
#include <string>

namespace ui {

constexpr int kTwipsPerPixel = 15;

class Form {
public:
    explicit Form(std::string name) : name(std::move(name)) {}
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string name;
    std::string caption;
    int left = 0;
    int top = 0;
    int width = 9600;   // twips
    int height = 7200;  // twips
    bool visible = false;

    // Called when the window is about to close; returning false keeps it open.
    virtual bool Form_QueryUnload() { return true; }
};

}  // namespace ui
