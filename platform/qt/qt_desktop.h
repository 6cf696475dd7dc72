#pragma once
// The desktop services as Qt gives them: clipboard, starting programs and documents, and the
// user's special folders.
#include "platform/clipboard.h"
#include "platform/shell.h"
#include "platform/special_folders.h"

namespace platform::qt {

class QtClipboard final : public Clipboard {
  public:
    std::string text() override;
    void setText(const std::string& text) override;
    void clear() override;
    bool savePicture(const std::filesystem::path& file) override;
};

// Starts programs with argument lists only (never through a command interpreter).
class QtShell final : public Shell {
  public:
    bool start(const std::filesystem::path& program, const std::vector<std::string>& arguments, ShowMode show,
               const std::filesystem::path& workingDir) override;
    bool open(const std::string& pathOrUrl) override;
    bool showInFileManager(const std::filesystem::path& path, bool focus) override;
    bool openInTextEditor(const std::filesystem::path& file) override;
    bool showProperties(const std::filesystem::path& path) override;
    std::filesystem::path findProgram(const std::string& name) override;
    std::optional<std::string> output(const std::filesystem::path& program,
                                      const std::vector<std::string>& arguments) override;
};

class QtSpecialFolders final : public SpecialFolders {
  public:
    std::filesystem::path path(SpecialFolder folder, bool create) override;
};

}  // namespace platform::qt
