/*
 * Builds the entry bar's three pick lists as plain strings and turns a chosen string back into a
 * field value. The lists are laid out so that the text before the first blank carries the meaning.
 * chooseDateExample reads that head. The time and note choices take the item itself, or its first
 * five characters. kAbbrechen opens and closes each list and is recognised again by its text when
 * chosen.
 */
#include "zudevav/entrybar/example_lists.h"

#include <algorithm>
#include <optional>

#include "common/case_fold.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/utf8.h"

namespace zudevav {

// Its two leading blanks give it an empty head, so chooseDateExample returns None for it; the time
// and note choices spot it by the word abbrechen.
const std::string kAbbrechen = "  [Abbrechen]";

std::vector<std::string> dateExamples(const common::Date& today, const std::vector<common::AppointmentRecord>& rows) {
    std::vector<std::string> items = {
        kAbbrechen,
        "  Extra Fenster (größer)",
        "*  =*Jedes Jahr (Geburtstag...)",
        "{  =Zeitraum Anfang {Schule, Urlaub...}",
        "}  =Zeitraum Ende {Schule, Urlaub...}",
    };
    const std::string year = std::to_string(common::yearOf(today));
    static const std::pair<const char*, const char*> kPatterns[] = {
        {"+40T", "=Timer+ Nach 40 Tagen "},
        {"+40T+1Fr", "=Nach 40 Tagen 1.Freitag"},
        {"+2W", "=Alle 2 Wochen"},
        {"+2W+Fr", "=Nach 2 Wochen 1.Freitag"},
        {"+1M+3So", "=In jedem Monat 3.Sonntag"},
        {"+6M+So", "=Im 6 Monat 1.Sonntag"},
        {"+12M+1So", "=Im 12 Monat 1.Sonntag (Zeitraum-Ende evtl. vergrößern)"},
        {"+Q+Fr", "=In jedem Quartal 1.Freitag"},
        {"+3Q+3Fr", "=Im 3 Quartal 3.Freitag"},
    };
    for (const auto& [pattern, description] : kPatterns) {
        // Each pattern starts with '+', so the item reads year, pattern, two blanks, description,
        // and its head is year plus pattern, e.g. "Y+2W".
        items.push_back(year + pattern + "  " + description);
    }
    items.push_back("MoDiMiDoFr =Timer-  WOCHENPLANUNG");
    for (const char* day : {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"}) {
        items.push_back(std::string(day) + "        =Timer-");
    }
    items.push_back("SaSo        =Timer- WOCHENENDE");
    const common::Date first = common::makeDate(common::yearOf(today), 1, 1);
    // 367 days from 1 January cover even a leap year and reach into the next year, so the item for
    // today, marked Heute, is among them.
    for (int i = 0; i < 367; ++i) {
        const common::Date d = common::addDays(first, i);
        std::string item = common::formatYmd(d) + " " + common::formatDdd(d);
        if (d == today) {
            item += " Heute";
        }
        items.push_back(std::move(item));
    }
    items.push_back(kAbbrechen);
    for (const auto& row : rows) {
        std::string item(row.date());
        item += "   ";
        item.append(row.note());
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<std::string> timeExamples(const common::Time& now) {
    std::vector<std::string> items = {kAbbrechen};
    // m runs to 1440 inclusive, which is 49 values; 1440 gives hour 24 % 24 = 0, so 00:00 appears
    // again at the end.
    for (int m = 0; m <= 24 * 60; m += 30) {
        items.push_back(common::formatHhNn(common::Time{(m / 60) % 24, m % 60, 0}));
    }
    items.push_back(common::formatHhNn(now) + " Jetzt");
    items.push_back(kAbbrechen);
    return items;
}

std::vector<std::string> noteExamples(const std::vector<common::AppointmentRecord>& rows) {
    std::vector<std::string> items = {kAbbrechen, kAbbrechen};
    for (const auto& row : rows) {
        items.emplace_back(row.note());
    }
    // A sorted list box orders by text ignoring case.
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(items.size());
    for (auto& item : items) {
        // std::move only casts, so the key is taken from the intact string before the pair is
        // built and the move happens.
        keyed.emplace_back(common::toLower(item), std::move(item));
    }
    // Stable, so equal keys such as "Arzt" and "arzt" keep row order, and the two cancel items end
    // up side by side.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    items.clear();
    for (auto& [key, item] : keyed) {
        items.push_back(std::move(item));
    }
    return items;
}

DateChoice chooseDateExample(std::string_view item) {
    DateChoice choice;
    const std::string_view head = item.substr(0, item.find(' '));
    if (head == "*") {
        choice.kind = DateChoice::Kind::Yearly;
    } else if (head == "{") {
        choice.kind = DateChoice::Kind::PeriodStart;
    } else if (head == "}") {
        choice.kind = DateChoice::Kind::PeriodEnd;
    } else if (common::containsIgnoreCase(item, "fenster")) {
        // Tested before the empty-head case because the window item begins with blanks, so its
        // head, and with it text, is empty.
        choice.kind = DateChoice::Kind::RecurrenceWindow;
        choice.text = std::string(head);
    } else if (!head.empty()) {
        choice.kind = DateChoice::Kind::Text;
        choice.text = std::string(head);
    }
    return choice;
}

std::optional<std::string> chooseTimeExample(std::string_view item) {
    if (item.empty() || common::containsIgnoreCase(item, "abbrechen")) {
        return std::nullopt;
    }
    // utf8::left counts characters, not bytes, so "07:30 Jetzt" gives "07:30".
    return std::string(common::utf8::left(item, 5));
}

std::optional<std::string> chooseNoteExample(std::string_view item) {
    if (item.empty() || common::containsIgnoreCase(item, "abbrechen")) {
        return std::nullopt;
    }
    return std::string(item);
}

}  // namespace zudevav
