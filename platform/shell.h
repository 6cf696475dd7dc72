#pragma once
// Starting programs and opening documents. Programs are always started with an argument list;
// no text is ever handed to a command interpreter, so a path or an address can never change what
// is run.
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

enum class ShowMode { Normal, Minimized, MinimizedNoFocus, Hidden };

class Shell {
  public:
    virtual ~Shell() = default;
    // Starts program with the arguments, detached; false when it could not be started.
    virtual bool start(const std::filesystem::path& program, const std::vector<std::string>& arguments = {},
                       ShowMode show = ShowMode::Normal, const std::filesystem::path& workingDir = {}) = 0;
    // Opens a document, folder or address with the program the desktop associates with it.
    virtual bool open(const std::string& pathOrUrl) = 0;
    // Shows the file selected in the file manager (its folder when selecting is not offered).
    virtual bool showInFileManager(const std::filesystem::path& path, bool focus) = 0;
    // Opens a text file in the user's text editor: $VISUAL, else $EDITOR, else the desktop's editor
    // for text files.
    virtual bool openInTextEditor(const std::filesystem::path& file) = 0;
};

}  // namespace platform
