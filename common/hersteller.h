#pragma once
// The maker's name and web address as the generated pages show them (help page, link page).
namespace common {
inline constexpr const char* kHerstellerName = "Zindor-Team";
inline constexpr const char* kHerstellerSeite = "zindor.example.org";
inline constexpr const char* kHerstellerAdresse = "https://zindor.example.org/";
}  // namespace common
