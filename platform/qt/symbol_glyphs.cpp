/*
 * Checks a family in three steps: the font database must list it, Qt must resolve it to that same
 * family with font merging off, and every code point of the symbol needs a glyph.
 */
#include "platform/qt/symbol_glyphs.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QString>

#include "platform/symbol_fonts.h"

namespace platform::qt {

bool drawsSymbol(const std::string& family, const std::string& symbol) {
    const QString name = QString::fromStdString(family);
    if (!QFontDatabase::families().contains(name, Qt::CaseInsensitive)) {
        return false;
    }
    QFont font(name);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid() || raw.familyName().compare(name, Qt::CaseInsensitive) != 0) {
        return false;
    }
    for (const char32_t c : QString::fromStdString(symbol).toUcs4()) {
        if (!raw.supportsCharacter(c)) {
            return false;
        }
    }
    // The raw name table lets symbol_fonts judge whether the installed font is a replacement font
    // lacking this symbol.
    const QByteArray names = raw.fontTable("name");
    return !(replacementLacksSymbol(family, symbol) &&
             isReplacementFont(std::string_view(names.constData(), static_cast<std::size_t>(names.size()))));
}

}  // namespace platform::qt
