/*
 * Decides whether an address may be shown as the program's own page. lokalerPfad turns a "file:"
 * address into a normalized absolute path or rejects it, aufgeloest resolves links on both that
 * path and the data folder, and liegtIn compares the two lexically before the extension is
 * checked.
 */
#include "zudevav/mainwindow/eigene_seite.h"

#include <system_error>

#include "common/case_fold.h"
#include "common/percent_escape.h"

namespace zudevav {

namespace fs = std::filesystem;

std::string prozentDekodiert(std::string_view adresse) {
    return common::percentDecodeBytes(adresse);
}

std::optional<fs::path> lokalerPfad(std::string_view adresse) {
    constexpr std::string_view kSchema = "file:";
    if (adresse.size() < kSchema.size() || common::toLower(adresse.substr(0, kSchema.size())) != kSchema) {
        return std::nullopt;
    }
    std::string_view rest = adresse.substr(kSchema.size());
    // The query and fragment are cut off before decoding, so an escaped "%3F" or "%23" stays part
    // of the name.
    rest = rest.substr(0, rest.find_first_of("?#"));
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        const std::size_t schraeg = rest.find('/');
        const std::string_view host = rest.substr(0, schraeg);
        if (!host.empty() && common::toLower(host) != "localhost") {
            return std::nullopt;
        }
        if (schraeg == std::string_view::npos) {
            return std::nullopt;
        }
        rest.remove_prefix(schraeg);
    }
    const std::string pfad = common::percentDecodeBytes(rest);
    if (pfad.empty() || pfad.front() != '/' || pfad.find('\0') != std::string::npos ||
        pfad.find('\\') != std::string::npos || rest.find('\\') != std::string_view::npos) {
        return std::nullopt;
    }
    // "/home/u/zindor/../../etc/x" becomes "/etc/x" here, before any folder test.
    return fs::path(pfad).lexically_normal();
}

namespace {

// The path with its links resolved as far as it exists, without a trailing "/".
fs::path aufgeloest(const fs::path& p) {
    std::error_code ec;
    fs::path r = fs::weakly_canonical(p, ec);
    if (ec) {
        r = p.lexically_normal();
    }
    // A trailing "/" leaves an empty filename, so "/a/b/" becomes "/a/b", while the root "/" stays
    // as it is.
    if (!r.has_filename() && r.has_parent_path() && r != r.root_path()) {
        r = r.parent_path();
    }
    return r;
}

bool liegtIn(const fs::path& pfad, const fs::path& ordner) {
    const fs::path rel = pfad.lexically_relative(ordner);
    // An empty result, "." (the folder itself) and a leading ".." all count as outside; "/a/bc"
    // against "/a/b" gives "../bc".
    return !rel.empty() && rel != "." && *rel.begin() != "..";
}

}  // namespace

bool istEigeneSeite(std::string_view adresse, std::string_view datenordner) {
    const auto pfad = lokalerPfad(adresse);
    if (!pfad || datenordner.empty()) {
        return false;
    }
    const fs::path ordner(datenordner);
    if (!ordner.is_absolute()) {
        return false;
    }
    // The file the viewer would read: every link on the way resolved.
    const fs::path echt = aufgeloest(*pfad);
    if (!liegtIn(echt, aufgeloest(ordner))) {
        return false;
    }
    const std::string endung = common::toLower(echt.extension().string());
    return endung == ".htm" || endung == ".html";
}

}  // namespace zudevav
