#pragma once
// Starting programs and opening documents. Programs are always started with an argument list;
// no text is ever handed to a command interpreter, so a path or an address can never change what
// is run.
#include <filesystem>
#include <optional>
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
    // The file manager's properties of the file or folder (the folder itself when the file manager
    // offers none).
    virtual bool showProperties(const std::filesystem::path& path) { return showInFileManager(path, true); }
    // The full path of an installed program found by name on the program path; empty when none.
    virtual std::filesystem::path findProgram(const std::string& /*name*/) { return {}; }
    // Runs the program with the arguments and returns what it wrote to its standard output;
    // nullopt when it could not be run or did not end within a few seconds.
    virtual std::optional<std::string> output(const std::filesystem::path& /*program*/,
                                              const std::vector<std::string>& /*arguments*/) {
        return std::nullopt;
    }
};

}  // namespace platform
