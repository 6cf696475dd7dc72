#pragma once
// Writes a note as RTF that word processors read back:
//   {\rtf1\ansi\ansicpg1252\deff0\uc1{\fonttbl{\f0\fnil\fcharset0 Arial;}}{\colortbl ;\red31\green11\blue143;}
//   \pard\ql\f0\fs24\cf1 Text\par ...}
// Characters of Windows-1252 beyond ASCII as "\'hh", all others as "\uN?" (beyond the basic plane
// as two of them). Reading the result back gives the same text and formats.
#include <string>

#include "notepad/rtf/document.h"

namespace notepad::rtf {

// Formats without a face or size take these.
struct WriteDefaults {
    std::string font = "Arial";
    double size = 12;
};

std::string writeRtf(const Document& doc, const WriteDefaults& defaults = {});

}  // namespace notepad::rtf
