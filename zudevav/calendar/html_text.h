#pragma once
// Small text helpers of the page writers.
#include <string>
#include <string_view>

namespace zudevav {

// "&", "<" and ">" as HTML entities, so a note shows as typed: "Termin <Zahnarzt>" ->
// "Termin &lt;Zahnarzt&gt;", "Tom && Jerry" -> "Tom &amp;&amp; Jerry".
std::string HtmlMaskieren(std::string_view text);

// A folder path as the target of a page link: "file://" + the path with a trailing "/", and
// blanks and the characters that would end an unquoted attribute or the address percent-encoded
// ("/home/a b/" -> "file:///home/a%20b/").
std::string DateiUrl(std::string_view folderWithSlash);
// The same encoding without "file://", for paths that pages use as they stand.
std::string UrlPfad(std::string_view path);

// Replaces every occurrence of from (non-empty) in s, left to right.
void AlleErsetzen(std::string& s, std::string_view from, std::string_view to);

// Number of occurrences of a character.
std::size_t Anzahl(std::string_view s, char c);

// Whether the text holds "müll" in any case ("Müll", "MÜLL", "müll").
bool EnthaeltMuell(std::string_view utf8);

}  // namespace zudevav
