#pragma once
// Fast lower-casing and plain substring work for the searches. The folding is the same as
// common::toLower (German letters included) but reuses a buffer and copies ASCII by table, so a
// search over a million rows or a page of many megabytes stays quick. Folding never changes the
// byte length, so positions in the folded text are positions in the original.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace zudevav::suche {

// out = the lower-cased UTF-8 text (out is overwritten).
void foldUtf8(std::string_view text, std::string& out);
// Appends the lower-cased UTF-8 text to out.
void appendFoldedUtf8(std::string_view text, std::string& out);
// The same, leaving out every TAB (cells joined without separator).
void appendFoldedUtf8WithoutTabs(std::string_view text, std::string& out);
// Appends the first cells of a TAB-joined text, lower-cased and without separator; returns the
// position of the TAB after them (or the text's size).
std::size_t appendFoldedCells(std::string_view joined, std::size_t cells, std::string& out);

// Whether needle occurs in haystack (an empty needle always does).
bool contains(std::string_view haystack, std::string_view needle);

// out = the lower-cased Windows-1252 bytes, byte for byte (out is overwritten).
void foldCp1252(std::string_view bytes, std::string& out);

// Number of non-overlapping occurrences of needle, from left to right; 0 for an empty needle.
std::size_t countOccurrences(std::string_view haystack, std::string_view needle);

// Every non-overlapping occurrence of from (left to right, exact comparison) replaced by to.
// An empty from leaves the text as it is.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

// Position of the first "needle" in text from pos, comparing ASCII letters without regard to case
// (needle must be lower-case ASCII); npos when missing.
std::size_t findAsciiNoCase(std::string_view text, std::string_view needle, std::size_t pos = 0);
// The same for Windows-1252 bytes: needle is lower-cased by foldCp1252, and text is compared as
// foldCp1252 would lower-case it, without a lower-cased copy of it.
std::size_t findCp1252NoCase(std::string_view text, std::string_view needle, std::size_t pos = 0);
// Every place of needle from pos, in one pass, left to right (overlapping places too); found
// returns false to stop.
void eachCp1252NoCase(std::string_view text, std::string_view needle, std::size_t pos,
                      const std::function<bool(std::size_t)>& found);

}  // namespace zudevav::suche
