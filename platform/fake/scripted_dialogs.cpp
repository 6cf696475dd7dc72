/*
 * Each dialog call takes the next answer from its own queue. When that queue is empty, the call
 * keeps a default and counts it in unscripted, then appends a ShownDialog record before returning.
 * Message boxes default to their preselected button, print defaults to false, and every other
 * dialog defaults to nullopt, which means cancelled.
 */
#include "platform/fake/scripted_dialogs.h"

namespace platform::fake {

namespace {
// Leaves out untouched when the queue is empty, so the caller's preset default survives; the
// return value tells whether an answer was taken.
template <typename T>
bool takeFront(std::deque<T>& queue, T& out) {
    if (queue.empty()) {
        return false;
    }
    out = std::move(queue.front());
    queue.pop_front();
    return true;
}
}  // namespace

// A nullopt path queues a cancelled file dialog; a path queues a choice with the given filter
// index.
void ScriptedDialogs::answerFile(std::optional<std::string> path, int filterIndex) {
    if (path) {
        files_.push_back(FileChoice{*path, filterIndex});
    } else {
        files_.push_back(std::nullopt);
    }
}

std::vector<std::string> ScriptedDialogs::messageTexts() const {
    std::vector<std::string> out;
    for (const auto& d : shown) {
        if (d.kind == "MsgBox") {
            out.push_back(d.text);
        }
    }
    return out;
}

Answer ScriptedDialogs::messageBox(const MessageBox& box) {
    // The default is computed before takeFront so a scripted answer can overwrite it. An
    // unscripted YesNo box with defaultButton 2 therefore answers No.
    Answer a = defaultAnswer(box);
    if (!takeFront(answers_, a)) {
        ++unscripted;
    }
    // Only message boxes record the answer; every other kind leaves answer empty.
    shown.push_back(
        ShownDialog{"MsgBox", box.text, box.title, box.buttons, box.icon, box.defaultButton, box.foreground, {}, a});
    return a;
}

std::optional<std::string> ScriptedDialogs::inputBox(const std::string& prompt, const std::string& title,
                                                     const std::string& defaultText) {
    std::optional<std::string> text;
    if (!takeFront(inputs_, text)) {
        ++unscripted;
    }
    ShownDialog d;
    d.kind = "InputBox";
    d.text = prompt;
    d.title = title;
    d.preset = defaultText;
    shown.push_back(std::move(d));
    return text;
}

std::optional<FileChoice> ScriptedDialogs::file(const char* kind, const FileDialog& dialog) {
    std::optional<FileChoice> choice;
    if (!takeFront(files_, choice)) {
        ++unscripted;
    }
    ShownDialog d;
    d.kind = kind;
    d.text = dialog.filter;
    d.title = dialog.title;
    // preset holds the preset file name, or the initial folder when no name is set, while folder
    // always keeps the initial folder.
    d.preset = dialog.fileName.empty() ? dialog.initialDir : dialog.fileName;
    d.filterIndex = dialog.filterIndex;
    d.folder = dialog.initialDir;
    shown.push_back(std::move(d));
    return choice;
}

std::optional<FileChoice> ScriptedDialogs::openFile(const FileDialog& dialog) {
    return file("OpenFile", dialog);
}
std::optional<FileChoice> ScriptedDialogs::saveFile(const FileDialog& dialog) {
    return file("SaveFile", dialog);
}

std::optional<FontChoice> ScriptedDialogs::chooseFont(const FontChoice& initial) {
    std::optional<FontChoice> font;
    if (!takeFront(fonts_, font)) {
        ++unscripted;
    }
    ShownDialog d;
    d.kind = "Font";
    d.preset = initial.font.name;
    shown.push_back(std::move(d));
    return font;
}

std::optional<common::Color> ScriptedDialogs::chooseColor(common::Color initial) {
    std::optional<common::Color> color;
    if (!takeFront(colors_, color)) {
        ++unscripted;
    }
    ShownDialog d;
    d.kind = "Color";
    // The initial colour is recorded as text through std::to_string.
    d.preset = std::to_string(initial);
    shown.push_back(std::move(d));
    return color;
}

bool ScriptedDialogs::printDialog(const std::string& title) {
    bool print = false;
    if (!takeFront(prints_, print)) {
        ++unscripted;
    }
    ShownDialog d;
    d.kind = "Print";
    d.title = title;
    shown.push_back(std::move(d));
    return print;
}

}  // namespace platform::fake
