#pragma once
// Small fakes of the platform services for tests: they record what the windows asked for and
// answer as a test sets them up. Nothing here touches the desktop.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/clock.h"
#include "platform/clipboard.h"
#include "platform/instance_registry.h"
#include "platform/shell.h"
#include "platform/special_folders.h"
#include "platform/system_clock_setter.h"
#include "platform/tray.h"

namespace platform::fake {

class FakeClipboard final : public Clipboard {
  public:
    std::string content;
    std::vector<std::filesystem::path> picturesSaved;
    bool hasPicture = false;

    std::string text() override { return content; }
    void setText(const std::string& text) override { content = text; }
    void clear() override { content.clear(); }
    bool savePicture(const std::filesystem::path& file) override {
        if (!hasPicture) {
            return false;
        }
        picturesSaved.push_back(file);
        return true;
    }
};

// Records every start; a program counts as startable unless it is listed in failing.
class RecordingShell final : public Shell {
  public:
    struct Start {
        std::filesystem::path program;
        std::vector<std::string> arguments;
        ShowMode show = ShowMode::Normal;
        std::filesystem::path workingDir;
    };
    std::vector<Start> starts;
    std::vector<std::string> opened;
    std::vector<std::pair<std::filesystem::path, bool>> shownInFileManager;
    std::vector<std::filesystem::path> editedFiles;
    std::set<std::string> failing;  // programs or documents whose start fails

    bool start(const std::filesystem::path& program, const std::vector<std::string>& arguments, ShowMode show,
               const std::filesystem::path& workingDir) override {
        starts.push_back(Start{program, arguments, show, workingDir});
        return failing.count(program.string()) == 0;
    }
    bool open(const std::string& pathOrUrl) override {
        opened.push_back(pathOrUrl);
        return failing.count(pathOrUrl) == 0;
    }
    bool showInFileManager(const std::filesystem::path& path, bool focus) override {
        shownInFileManager.emplace_back(path, focus);
        return true;
    }
    bool openInTextEditor(const std::filesystem::path& file) override {
        editedFiles.push_back(file);
        return failing.count(file.string()) == 0;
    }
    std::vector<std::filesystem::path> propertiesShown;
    bool showProperties(const std::filesystem::path& path) override {
        propertiesShown.push_back(path);
        return true;
    }
    // Programs "installed" for findProgram, found as programDir/<name>.
    std::set<std::string> installed;
    std::filesystem::path programDir{"/usr/bin"};
    // What a program writes when run (by its path), e.g. its version for "--version".
    std::map<std::string, std::string> outputs;
    std::optional<std::string> output(const std::filesystem::path& program,
                                      const std::vector<std::string>& arguments) override {
        starts.push_back(Start{program, arguments, ShowMode::Hidden, {}});
        const auto it = outputs.find(program.string());
        return it == outputs.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::filesystem::path findProgram(const std::string& name) override {
        return installed.count(name) != 0 ? programDir / name : std::filesystem::path();
    }
};

// Special folders below one root folder: root/Desktop, root/Programs ...
class FakeSpecialFolders final : public SpecialFolders {
  public:
    explicit FakeSpecialFolders(std::filesystem::path root) : root_(std::move(root)) {}
    std::filesystem::path path(SpecialFolder folder, bool create) override;

  private:
    std::filesystem::path root_;
};

class FakeInstanceRegistry final : public InstanceRegistry {
  public:
    std::set<std::string> runningPrograms;  // programs other processes hold
    std::set<std::string> windows;          // captions published by other processes
    std::vector<std::string> activated;
    std::string publishedCaption;

    bool claim(const std::string& program) override {
        if (runningPrograms.count(program) != 0) {
            return false;
        }
        claimed_.insert(program);
        return true;
    }
    bool isRunning(const std::string& program) override {
        return runningPrograms.count(program) != 0 || claimed_.count(program) != 0;
    }
    void publishWindow(const std::string& caption, std::function<void()>) override { publishedCaption = caption; }
    bool findWindow(const std::string& caption) override { return windows.count(caption) != 0; }
    bool activateWindow(const std::string& caption) override {
        if (windows.count(caption) == 0) {
            return false;
        }
        activated.push_back(caption);
        return true;
    }

  private:
    std::set<std::string> claimed_;
};

class FakeTray final : public Tray {
  public:
    bool isAvailable = true;
    std::string picture;
    std::string toolTip;
    std::vector<int> operations;  // 1 add, 2 modify, 3 remove

    bool available() override { return isAvailable; }
    void add(const std::string& pic, const std::string& tip) override {
        operations.push_back(1);
        picture = pic;
        toolTip = tip;
        shown_ = true;
    }
    void modify(const std::string& pic, const std::string& tip) override {
        operations.push_back(2);
        picture = pic;
        toolTip = tip;
    }
    void remove() override {
        operations.push_back(3);
        shown_ = false;
    }
    bool shown() const override { return shown_; }
    // A test clicks the icon.
    void raise(int code) {
        if (onEvent) {
            onEvent(code);
        }
    }

  private:
    bool shown_ = false;
};

// Records every request; an accepted one sets the clock given (the fake services' clock), so the
// windows read the new time as they would from the system.
class FakeSystemClockSetter final : public SystemClockSetter {
  public:
    std::vector<common::DateTime> requests;
    bool refuse = false;
    common::FixedClock* clock = nullptr;
    common::Status setLocalDateTime(const common::DateTime& when) override {
        requests.push_back(when);
        if (refuse) {
            return common::Status::failure("refused");
        }
        if (clock != nullptr) {
            clock->set(when);
        }
        return {};
    }
};

}  // namespace platform::fake
