// speicher_helfer ORDNER MARKE: loads ORDNER/zindor.txt, says "bereit" on stdout, then saves it
// with one more line ("Lauf MARKE") exactly as the calendar's full save does (lock, undo copy,
// dated backup, atomic replace). The reliability harness kills it at random instants.
#include <cstdio>
#include <string>

#include "common/appointment_file.h"
#include "common/data_folder.h"
#include "common/file_state.h"
#include "zudevav/store/neuer_eintrag.h"
#include "zudevav/store/termindatei.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: speicher_helfer ORDNER MARKE\n");
        return 2;
    }
    const std::filesystem::path ordner = argv[1];
    const auto gelesen = common::readFileWithState(common::appointmentFile(ordner));
    if (!gelesen) {
        std::fprintf(stderr, "%s\n", gelesen.error().c_str());
        return 1;
    }
    common::LoadOptions optionen;
    optionen.entryYear = 2025;
    auto zeilen = common::parseAppointmentBytes(gelesen->bytes.value_or(std::string()), optionen).rows;
    zeilen.push_back(zudevav::store::neueZeile("2025-05-02", "14:30", std::string("Lauf ") + argv[2]));
    std::fputs("bereit\n", stdout);
    std::fflush(stdout);
    common::SystemClock uhr;
    const zudevav::store::WriteTarget ziel{ordner, uhr, nullptr};
    const auto r = zudevav::store::saveRows(
        ziel, zeilen.size(), [&](std::size_t i) { return zeilen[i].joined(); }, &gelesen->state);
    if (!r) {
        std::printf("Speichern fehlgeschlagen: %s\n", r.error().c_str());
        return 1;
    }
    if (r->changedOnDisk) {
        std::printf("Die Datei wurde inzwischen geändert.\n");
        return 1;
    }
    std::printf("gespeichert %zu\n", r->lines);
    return 0;
}
