#pragma once
// The note box on screen: a QTextEdit that shows the note's paragraphs with their formats and
// reports the user's changes as replaced paragraphs. Programs with a NoteBox call enableNoteBox()
// once before their first window.
namespace notepad::qt {

void enableNoteBox();

}  // namespace notepad::qt
