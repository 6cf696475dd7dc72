#pragma once
// The viewer's address and the page file behind it.
#include <string>
#include <string_view>

namespace zudevav::suche {

// Adresspfadkorrektur: the local path of the page that the address names. The part from the
// first "#" on is cut, the scheme "file://" (or "http://", "https://") is removed and the percent
// escapes are decoded: a UTF-8 sequence of escapes gives its character, any other escaped byte
// is a Windows-1252 character (so "%E4" is "ä" and "%20" a blank). Letters keep their case:
// file names on Linux are case-sensitive.
//   "file:///home/u/zindor/kalender.htm#5"        -> "/home/u/zindor/kalender.htm"
//   "file:///home/u/zindor/K%C3%BCche%20alt.htm"  -> "/home/u/zindor/Küche alt.htm"
std::string Adresspfadkorrektur(std::string_view adresse);

// SucheRefresh after a search in the viewer: the address searched, unless the address shown is
// the copy "suche.htm" itself, which keeps the page searched before.
std::string neueSucheRefresh(std::string_view adresse, std::string_view bisher);

}  // namespace zudevav::suche
