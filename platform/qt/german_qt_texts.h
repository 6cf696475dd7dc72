#pragma once
// Qt's own texts (standard buttons, file, print, colour and font dialogs, text fields' context
// menus, the viewer's menus) in German. The user interface is German on every machine, so the
// catalogs are chosen by name, never by the machine's locale. A catalog that is missing or
// unreadable is left out and its texts stay English.
#include <QString>

class QCoreApplication;

namespace platform::qt {

// Installs Qt's German catalogs from `folder` into `app`; returns how many were installed.
int installGermanQtTexts(QCoreApplication& app, const QString& folder);

// The same from the folder Qt keeps its translations in.
int installGermanQtTexts(QCoreApplication& app);

}  // namespace platform::qt
