/*
 * Builds the real service objects as members and a Services aggregate referring to them; services
 * is declared last, so every member it names is already constructed.
 */
#include "platform/qt/qt_services.h"

#include <QCoreApplication>

#include "common/data_folder.h"

namespace platform::qt {

QtServices::QtServices(const std::string& programName)
    : settings(common::SettingsStore::defaultFolder()),
      dialogs(programName),
      services{clock,
               settings,
               dialogs,
               clipboard,
               shell,
               events,
               folders,
               shortcuts,
               instances,
               tray,
               systemClock,
               nullptr,
               common::dataFolderPath(),
               std::filesystem::path(QCoreApplication::applicationFilePath().toStdString())} {
    // The network state and downloader are linked here, outside the braced list.
    services.network = &network;
    services.downloader = &downloader;
}

}  // namespace platform::qt
