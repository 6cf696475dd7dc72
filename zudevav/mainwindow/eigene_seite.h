#pragma once
// Which addresses the viewer may show while the internet lock is closed: the program's own pages.
// An own page is a local file address ("file:", no host or "localhost") whose path, with its
// escapes decoded, its "." and ".." steps and its links resolved, lies inside the data folder
// (resolved the same way) and ends in ".htm" or ".html" (any case). What follows "?" or "#" is
// no part of the path:
//   file:///home/u/zindor/kalender.htm#121             own page
//   file:///etc/passwd?/home/u/zindor/x.htm             /etc/passwd: no
//   file:///home/u/zindor/../../etc/x#.htm              /etc/x: no
//   file:///srv/evil/home/u/zindor/evil.htm             outside the folder: no
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zudevav {

bool istEigeneSeite(std::string_view adresse, std::string_view datenordner);

// The local path a "file:" address names, as the viewer opens it: the part between the host and
// the first "?" or "#", escapes decoded, "." and ".." steps removed. nullopt for any other
// address, a host other than "localhost", a NUL byte or a backslash (the viewer reads "\" as "/",
// an escaped one as part of a name: such a path is never taken for a page of the program).
std::optional<std::filesystem::path> lokalerPfad(std::string_view adresse);

// The address with its %XX escapes decoded (UTF-8), as the viewer may report it either way.
std::string prozentDekodiert(std::string_view adresse);

}  // namespace zudevav
