#include "zudevav/mainwindow/page_builder.h"

#include "zudevav/help/hilfe_seite.h"

namespace zudevav {

KalenderErgebnis FilePageBuilder::calendar(const KalenderEingaben& eingaben, common::SettingsStore& settings,
                                           KalenderUmgebung& umgebung) {
    return KalenderAusDateiErstellen(eingaben, settings, umgebung);
}

void FilePageBuilder::help(const std::filesystem::path& dataFolder, const std::filesystem::path& programFolder,
                           const common::Clock& clock) {
    hilfe::HilfeErstellen(dataFolder, programFolder, clock);
}

}  // namespace zudevav
