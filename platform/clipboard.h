#pragma once
// The clipboard: plain text, and a picture saved to a file (the window snapshot).
#include <filesystem>
#include <string>

namespace platform {

class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual std::string text() = 0;
    // Replaces the clipboard content by the text.
    virtual void setText(const std::string& text) = 0;
    virtual void clear() = 0;
    // Saves a picture on the clipboard as a file; false when there is none or the write failed.
    virtual bool savePicture(const std::filesystem::path& file) = 0;
};

}  // namespace platform
