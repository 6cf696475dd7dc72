#pragma once
// The update information page: its "==" entries (name "=" program file "=" version), the version
// arithmetic, and the page with its "=@" + name placeholders and its "@@@" summary filled in.
//
//   "==Almarek=zudevav=1.07.0310<"  with the running version 1.07.0305:
//   difference 5 -> "Ein Update auf eine neuere Version ist möglich."
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_types.h"

namespace zudevav::web {

struct Version {
    long long major = 0;
    long long minor = 0;
    long long revision = 0;  // the third and fourth parts added
    std::string normal() const;
};

// "1.07.0305" -> 1, 7, 305; blanks are ignored, missing or non-numeric parts count 0.
Version versionLesen(std::string_view text);

// 10^d * 100 * (V.major - L.major) + 10^d * 10 * (V.minor - L.minor) + (V.revision - L.revision),
// d the number of digits of V's revision.
long long versionsDifferenz(const Version& remote, const Version& lokal);

std::string urteil(long long differenz);

struct UpdateEintrag {
    std::string name;
    std::string datei;
    std::string version;
};

// The "==" entries of the page (at most 10000), each running to the next "<".
std::vector<UpdateEintrag> updateEintraege(std::string_view seite);

struct UpdateUmgebung {
    std::string produkt;          // "Almarek"
    std::string laufendeVersion;  // the running program's version
    std::string programmordner;   // where the running program lies
    std::string tempordner;       // where update_info.htm and the package lie
    common::DateTime jetzt{};
    // The installed version of a program by its entry: its folder and version; nullopt when not
    // installed.
    std::function<std::optional<std::pair<std::string, std::string>>(const UpdateEintrag&)> installiert;
    // The package already in the temporary folder: its date ("ddd dd.mm.yyyy") and name, when there.
    std::optional<std::pair<std::string, std::string>> paket;
};

struct UpdateSeite {
    bool geaendert = false;  // false: the page does not name the product, nothing was done
    std::string seite;
    long long differenz = 0;  // of the running program
};

UpdateSeite updateSeiteAufbereiten(std::string_view seite, const UpdateUmgebung& u);

}  // namespace zudevav::web
