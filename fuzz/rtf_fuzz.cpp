// Fuzzes the note's RTF reader and writer: any bytes read without a crash or a hang, and what the
// writer makes of the result reads back to a document the writer reproduces exactly.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "notepad/rtf/document.h"
#include "notepad/rtf/reader.h"
#include "notepad/rtf/writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const notepad::rtf::Document first = notepad::rtf::readNote(bytes);
    if (first.paragraphs.empty()) {
        __builtin_trap();
    }
    const auto second = notepad::rtf::readRtf(notepad::rtf::writeRtf(first));
    if (!second) {
        __builtin_trap();
    }
    const auto third = notepad::rtf::readRtf(notepad::rtf::writeRtf(*second));
    if (!third || !(*third == *second)) {
        __builtin_trap();
    }
    // Editing positions stay inside the document.
    notepad::rtf::Document edited = *second;
    const std::size_t length = notepad::rtf::editorLength(edited);
    notepad::rtf::applyFormat(edited, length / 3, length / 2, notepad::rtf::CharFormat{}, {true, true, true});
    notepad::rtf::removeRange(edited, length / 4, length / 4);
    notepad::rtf::insertText(edited, notepad::rtf::editorLength(edited) / 2, "a\nb");
    return 0;
}
