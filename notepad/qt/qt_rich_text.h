#pragma once
// The note's document in a QTextDocument and back: paragraphs are blocks, spans are fragments
// with their character format.
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>

#include "notepad/rtf/document.h"

namespace notepad::qt {

// A format's Qt form; an empty face or size takes the defaults.
QTextCharFormat toQt(const rtf::CharFormat& format, const rtf::CharFormat& defaults);
rtf::CharFormat fromQt(const QTextCharFormat& format, const rtf::CharFormat& defaults);

// Writes the paragraph into the cursor's (empty) block.
void writeParagraph(QTextCursor& cursor, const rtf::Paragraph& paragraph, const rtf::CharFormat& defaults);
// The paragraph of a block.
rtf::Paragraph readBlock(const QTextBlock& block, const rtf::CharFormat& defaults);

// Replaces the document's content by the note (one edit step).
void fillDocument(QTextDocument& doc, const rtf::Document& note, const rtf::CharFormat& defaults);

}  // namespace notepad::qt
