/*
 * Prepares a downloaded update page for showing. Entries of the form "==name=version=rest" are
 * parsed out of the page. For each one the installed version is asked for through a callback, and
 * the entry's "=@name" placeholder is replaced with a folder link and new-or-current mark, or with
 * "-" when it is not installed. The entry named like the product sets differenz, and its summary
 * replaces "@@@". Version strings are reduced to three numbers, and versionsDifferenz weighs them
 * into one signed value.
 */
#include "zudevav/web/update_info.h"

#include "common/case_fold.h"
#include "common/date_format.h"
#include "common/html_page.h"
#include "common/percent_escape.h"

namespace zudevav::web {

namespace {

// Reads only the leading digits: "12a" gives 12, while "a12" and "" give 0.
long long zahl(std::string_view s) {
    long long n = 0;
    bool ziffer = false;
    for (const char c : s) {
        if (c < '0' || c > '9') {
            break;
        }
        n = n * 10 + (c - '0');
        ziffer = true;
    }
    return ziffer ? n : 0;
}

// Stops at 10^15 however many digits are asked for.
long long zehnHoch(std::size_t d) {
    long long p = 1;
    for (std::size_t i = 0; i < d && i < 15; ++i) {
        p *= 10;
    }
    return p;
}

void ersetzen(std::string& text, std::string_view was, std::string_view durch) {
    // The search goes on after the inserted text, so a replacement that contains was is not
    // replaced again.
    for (std::size_t p = text.find(was); p != std::string::npos; p = text.find(was, p + durch.size())) {
        text.replace(p, was.size(), durch);
    }
}

std::string ordnerLink(const std::string& ordner, const std::string& titel, const std::string& text) {
    // titel goes in without quotes, so callers pass it without blanks, as Dateipfad_öffnen.
    return "<a href=\"" + common::fileUrl(ordner) + "\" title=" + titel + ">" + common::htmlEscape(text) + "</a>";
}

}  // namespace

std::string Version::normal() const {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
}

Version versionLesen(std::string_view text) {
    std::string ohneBlanks;
    for (const char c : text) {
        if (c != ' ') {
            ohneBlanks += c;
        }
    }
    std::vector<std::string> teile;
    std::size_t start = 0;
    // At most four parts, and text after a fourth dot is dropped: "1.2.3.4.5" keeps 1, 2, 3 and 4.
    while (teile.size() < 4) {
        const std::size_t punkt = ohneBlanks.find('.', start);
        teile.push_back(ohneBlanks.substr(start, punkt == std::string::npos ? std::string::npos : punkt - start));
        if (punkt == std::string::npos) {
            break;
        }
        start = punkt + 1;
    }
    teile.resize(4);
    // A fourth part is added to the revision: "2. 5.10.3" loses its blank and gives 2.5.13, while
    // "7" gives 7.0.0.
    return Version{zahl(teile[0]), zahl(teile[1]), zahl(teile[2]) + zahl(teile[3])};
}

long long versionsDifferenz(const Version& remote, const Version& lokal) {
    // The weight follows the digit count of the remote revision. For remote 2.5.13 and local
    // 2.4.20, p = 100, giving 0 + 1000·1 + (13 − 20) = 993, which is positive and so newer.
    const long long p = zehnHoch(std::to_string(remote.revision).size());
    return p * 100 * (remote.major - lokal.major) + p * 10 * (remote.minor - lokal.minor) +
           (remote.revision - lokal.revision);
}

std::string urteil(long long differenz) {
    if (differenz > 0) {
        return "Ein Update auf eine neuere Version ist möglich.";
    }
    if (differenz == 0) {
        return "Keine neuere Version vorhanden.";
    }
    return "Ein Update auf eine ältere Version ist möglich.";
}

std::vector<UpdateEintrag> updateEintraege(std::string_view seite) {
    std::vector<UpdateEintrag> eintraege;
    for (std::size_t p = seite.find("=="); p != std::string_view::npos && eintraege.size() < 10000;
         p = seite.find("==", p)) {
        p += 2;
        const std::size_t ende = seite.find('<', p);
        const std::string_view e = seite.substr(p, ende == std::string_view::npos ? std::string_view::npos : ende - p);
        const std::size_t a = e.find('=');
        const std::size_t b = a == std::string_view::npos ? a : e.find('=', a + 1);
        // Two '=' are needed after "==", and the name before the first must not be empty:
        // "==zudevav=2.5.1=x<br>" yields zudevav, 2.5.1 and x.
        if (a != std::string_view::npos && b != std::string_view::npos && a > 0) {
            eintraege.push_back(UpdateEintrag{std::string(e.substr(0, a)), std::string(e.substr(a + 1, b - a - 1)),
                                              std::string(e.substr(b + 1))});
        }
        if (ende == std::string_view::npos) {
            break;
        }
        p = ende;
    }
    return eintraege;
}

UpdateSeite updateSeiteAufbereiten(std::string_view seite, const UpdateUmgebung& u) {
    UpdateSeite r;
    r.seite = std::string(seite);
    // The product name is matched without regard to case; a page that lacks it comes back
    // unchanged, with geaendert false.
    if (common::toLower(seite).find(common::toLower(u.produkt)) == std::string::npos) {
        return r;
    }
    r.geaendert = true;
    std::string zusammenfassung;
    for (const UpdateEintrag& e : updateEintraege(seite)) {
        // Without a callback, every entry counts as not installed and its placeholder becomes "-".
        const auto da = u.installiert ? u.installiert(e) : std::nullopt;
        if (!da) {
            ersetzen(r.seite, "=@" + e.name, "-");
            continue;
        }
        const Version v = versionLesen(e.version);
        const Version l = versionLesen(da->second);
        const long long d = versionsDifferenz(v, l);
        const std::string neu = d > 0 ? "<br><font color=green>Neue Version</font>" : "<br>Aktuell";
        ersetzen(r.seite, "=@" + e.name, ordnerLink(da->first, "Dateipfad_öffnen", e.name) + neu + "=" + l.normal());
        // Only the product's own entry sets differenz and the summary; should it appear twice, the
        // later one wins.
        if (common::toLower(e.name) != common::toLower(u.produkt)) {
            continue;
        }
        r.differenz = d;
        zusammenfassung =
            "<font color=darkblue>" + ordnerLink(u.programmordner, "Dateipfad_öffnen", u.programmordner) +
            "<hr color=Yellow>" + common::htmlEscape(u.produkt) + ": " + common::htmlEscape(u.laufendeVersion) +
            " (benutzte Version)<br>Differenz: <b><font color=green>" + std::to_string(d) + "</font></b><br>" +
            urteil(d) + "<br>Differenz: " + std::to_string(d) + "<br>Update-Version: " + common::htmlEscape(e.version) +
            ": " + common::htmlEscape(u.produkt) + " " + l.normal() +
            "<br>update-info runtergeladen am: " + common::formatDdd(u.jetzt.date) + " " +
            common::formatDdMmYyyy(u.jetzt.date) + " " + common::formatHhNnSs(u.jetzt.time);
        if (u.paket) {
            zusammenfassung += "<br><a href=\"" + common::fileUrl(u.tempordner + "/" + u.paket->second) + "\">(1. " +
                               u.paket->first + " " + common::htmlEscape(u.paket->second) +
                               ") Update-Datei im Temp-Ordner gefunden! Öffnen? (schneller)</a>";
        }
        zusammenfassung += "<br><a href=\"" + common::fileUrl(u.tempordner) +
                           "\" title=Temp_Ordner>Temp-Ordnerpfad öffnen?</a></font>";
    }
    // When no entry matched the product, the summary is empty and "@@@" is simply removed.
    ersetzen(r.seite, "@@@", zusammenfassung);
    return r;
}

}  // namespace zudevav::web
