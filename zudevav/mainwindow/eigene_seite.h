#pragma once
// Which addresses the viewer may show while the internet lock is closed: the program's own pages,
// i.e. an address that, in lower case, holds the data folder followed somewhere by ".htm"
// (kalender.htm#121, hilfe.htm#Musik). Only file addresses count: a web address that merely
// contains the folder's name in its path is no page of the program.
#include <string>
#include <string_view>

namespace zudevav {

bool istEigeneSeite(std::string_view adresse, std::string_view datenordner);

// The address with its %XX escapes decoded (UTF-8), as the viewer may report it either way.
std::string prozentDekodiert(std::string_view adresse);

}  // namespace zudevav
