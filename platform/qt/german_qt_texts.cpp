#include "platform/qt/german_qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>

namespace platform::qt {

int installGermanQtTexts(QCoreApplication& app, const QString& folder) {
    // One catalog per Qt module the programs use; each stands on its own, so one missing file
    // leaves the others in place.
    static constexpr std::array catalogs = {"qtbase_de", "qtmultimedia_de", "qtwebengine_de"};
    int installed = 0;
    for (const char* name : catalogs) {
        auto* translator = new QTranslator(&app);
        if (translator->load(QString::fromLatin1(name), folder) && QCoreApplication::installTranslator(translator)) {
            ++installed;
        } else {
            delete translator;
        }
    }
    return installed;
}

int installGermanQtTexts(QCoreApplication& app) {
    return installGermanQtTexts(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace platform::qt
