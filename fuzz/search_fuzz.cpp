// Fuzzes the list search and the line marking of the highlighted page copy. The first byte picks
// the target; the rest is split at the first NUL into a search text and the input (rows as file
// text, or page lines).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/appointment_file.h"
#include "common/cp1252.h"
#include "common/text_file.h"
#include "platform/fake/scripted_event_pump.h"
#include "zudevav/search/adresspfad.h"
#include "zudevav/search/editor_suche.h"
#include "zudevav/search/listen_suche.h"
#include "zudevav/search/seiten_markierer.h"

namespace {

void listenSuche(std::string_view suchtext, std::string_view text) {
    auto loaded = common::parseAppointments(common::cp1252::decode(text), common::LoadOptions{2025, {}});
    platform::fake::ScriptedEventPump pump;
    const std::size_t n = loaded.rows.size();
    const auto r = zudevav::suche::listeDurchsuchen(loaded.rows, common::cp1252::decode(suchtext), pump);
    if (r.reihenfolge.size() != n || r.treffer.size() != n || loaded.rows.size() != n) {
        __builtin_trap();
    }
    // Hits come first and carry their sort key.
    bool unterhalb = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!r.treffer[i]) {
            unterhalb = true;
        } else if (unterhalb) {
            __builtin_trap();
        }
    }
}

void markieren(std::string_view suchtext, std::string_view seite, bool utf8) {
    zudevav::suche::Kopfangaben kopf{"s", "/z/suche.htm", "/z/q.htm", "Fr 02.05.2025 09:05", "Zindor"};
    const auto kodierung = utf8 ? zudevav::suche::Seitenkodierung::Utf8 : zudevav::suche::Seitenkodierung::Cp1252;
    zudevav::suche::SeitenMarkierer m(common::cp1252::decode(suchtext), kodierung, kopf, 1 << 20);
    common::forEachLine(seite, [&](std::string_view zeile) {
        m.zeile(zeile);
        return true;
    });
    m.ende();
    if (m.text().size() < seite.size() / 2) {  // lines only grow (a lone CR may become CR LF)
        __builtin_trap();
    }
}

void editor(std::string_view suchtext, std::string_view text) {
    zudevav::suche::EditorSuchzustand z;
    const std::string t = common::cp1252::decode(text);
    for (int i = 0; i < 4; ++i) {
        const auto r = zudevav::suche::editorDurchsuchen(t, common::cp1252::decode(suchtext), z);
        if (r.gefunden && r.selStart + r.selLength > t.size()) {
            __builtin_trap();
        }
    }
    (void)zudevav::suche::Adresspfadkorrektur(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const std::string_view rest = all.substr(1);
    const std::size_t nul = rest.find('\0');
    const std::string_view suchtext = rest.substr(0, nul == std::string_view::npos ? rest.size() : nul);
    const std::string_view eingabe = nul == std::string_view::npos ? std::string_view{} : rest.substr(nul + 1);
    switch (static_cast<unsigned char>(all[0]) % 4) {
        case 0:
            listenSuche(suchtext, eingabe);
            break;
        case 1:
            markieren(suchtext, eingabe, false);
            break;
        case 2:
            markieren(suchtext, eingabe, true);
            break;
        default:
            editor(suchtext, eingabe);
    }
    return 0;
}
