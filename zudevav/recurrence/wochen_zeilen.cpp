/*
 * Keeps the week-rhythm rows and rebuilds them when the cycle length changes. neuAufbauen writes
 * every current note to the settings section under its recentKey, reads the whole section back
 * into a case-insensitive map and builds the new rows from it, so a row number that existed before
 * gets its note back. The setters edit rows, template switch and weekday in place, Wochen_Rhythmus
 * hands rows and weekday to the free function of that name, and fensterSchliessen drops the
 * section.
 */
#include "zudevav/recurrence/wochen_zeilen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "common/case_fold.h"
#include "common/date_parse.h"
#include "zudevav/recurrence/pattern.h"

namespace zudevav::recurrence {

WochenZeilen::WochenZeilen(common::SettingsStore& settings, std::uint32_t farbSaat)
    : settings_(settings), zufall_(farbSaat) {}

std::string WochenZeilen::recentKey(std::size_t zeile) {
    char buf[32];
    // Seven zero-padded digits; the 32-byte buffer also holds the widest size_t value.
    std::snprintf(buf, sizeof buf, "Recent%07zu", zeile);
    return buf;
}

std::uint32_t WochenZeilen::zufallsFarbe() {
    // Each of red, green and blue is 80 plus the whole part of 176 times a random fraction: a light
    // colour from 80 to 255 per channel.
    const auto channel = [this] { return 80u + static_cast<std::uint32_t>((std::uint64_t{zufall_()} * 176u) >> 32); };
    const std::uint32_t red = channel();
    const std::uint32_t green = channel();
    const std::uint32_t blue = channel();
    return red + 256u * green + 65536u * blue;
}

bool WochenZeilen::neuAufbauen(std::string_view wochenR, std::string_view fensterNotiz, platform::Dialogs* dialogs) {
    const double n = common::leadingNumber(wochenR);
    if (n > 100) {
        platform::MessageBox box;
        box.title = kProduktname;
        box.text = numberText(n) + "\r\n\r\nNicht zuviele Wochen?\r\n\r\nWeiter?";
        box.buttons = platform::Buttons::OKCancel;
        box.icon = platform::Icon::Question;
        box.defaultButton = 2;  // Cancel
        if (ask(dialogs, box) == platform::Answer::Cancel) {
            return false;
        }
    }
    // Values below 1 give no rows and fractions are cut: "4.7" gives 4, 5000 gives kMaxWochen. A
    // NaN fails n >= 1 and gives 0.
    const std::size_t count = n >= 1 ? static_cast<std::size_t>(std::floor(std::min<double>(n, kMaxWochen))) : 0;

    // Remember the notes of the rows that go, in one write.
    std::vector<std::pair<std::string, std::string>> notes;
    // The notes are stored before zeilen_ is cleared because the new rows read them back from the
    // store; this serves shrinking and growing alike.
    notes.reserve(zeilen_.size());
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        notes.emplace_back(recentKey(i + 1), zeilen_[i].notiz);
    }
    (void)settings_.saveAll(kProduktname, kAbschnitt, notes);  // a note that cannot be kept is lost, nothing more
    zeilen_.clear();

    std::unordered_map<std::string, std::string> stored;
    for (auto& [key, value] : settings_.getAll(kProduktname, kAbschnitt)) {
        // Keys are lower-cased here and at lookup, so a differing key case still matches.
        stored.emplace(common::toLower(key), std::move(value));
    }
    const std::string vorgabe = fensterNotiz.empty() ? std::string("Notizen") : std::string(fensterNotiz);
    zeilen_.reserve(count);
    for (std::size_t i = 1; i <= count; ++i) {
        WochenZeile z;
        z.an = vorlageAn_;
        z.notiz = vorgabe;
        if (const auto it = stored.find(common::toLower(recentKey(i))); it != stored.end()) {
            z.notiz = it->second;
        }
        // Only the exact default text is numbered: row 3 shows "Notizen3", while a note the user
        // typed stays as it is.
        if (z.notiz == "Notizen") {
            z.notiz += std::to_string(i);
        }
        // Every rebuild draws new colours for all rows, including rows that existed before.
        z.farbe = zufallsFarbe();
        zeilen_.push_back(std::move(z));
    }
    return true;
}

void WochenZeilen::schalten(std::size_t zeile, bool an) {
    if (zeile >= 1 && zeile <= zeilen_.size()) {
        zeilen_[zeile - 1].an = an;
    }
}

void WochenZeilen::setNotiz(std::size_t zeile, std::string notiz) {
    if (zeile >= 1 && zeile <= zeilen_.size()) {
        zeilen_[zeile - 1].notiz = std::move(notiz);
    }
}

void WochenZeilen::alleSchalten(bool an) {
    // The template switch is what rows created by a later neuAufbauen take over.
    vorlageAn_ = an;
    for (auto& z : zeilen_) {
        z.an = an;
    }
}

void WochenZeilen::waehleWochentag(int wochentag) {
    // Values outside 0 to 6 leave the weekday unchanged.
    if (wochentag >= 0 && wochentag <= 6) {
        wochentag_ = wochentag;
    }
}

std::string WochenZeilen::Wochen_Rhythmus(std::string_view FAnfangstag, std::string_view FEndetag,
                                          std::string_view FUhrzeit, const Interruption& unterbrechung) const {
    return recurrence::Wochen_Rhythmus(zeilen_, wochentag_, FAnfangstag, FEndetag, FUhrzeit, unterbrechung);
}

void WochenZeilen::fensterSchliessen() {
    (void)settings_.deleteSection(kProduktname, kAbschnitt);
}

}  // namespace zudevav::recurrence
