/*
 * Declares the builders of the long paragraphs of the help page, each returning one HTML piece.
 * koerper in hilfe_seite.cpp appends them in the order listed here, between its own fixed lines.
 * The builders that take HilfeAngaben fill in parts that change, such as the folders, today's
 * date, the product name or the version.
 */
#pragma once
// The long paragraphs of the help page, in page order (UTF-8 HTML pieces).
#include <string>

#include "zudevav/help/hilfe_seite.h"

namespace zudevav::hilfe::absatz {

std::string einleitung(const HilfeAngaben& a);
std::string suche();
std::string tagessaetze(const HilfeAngaben& a);
std::string startseite(const HilfeAngaben& a);
std::string timerMinus();
std::string timerPlus(const HilfeAngaben& a);
std::string zeitraum();
std::string speichern();
std::string dateiNichtGefunden(const HilfeAngaben& a);
std::string hintergrundbilder();
std::string technischeHinweise(const HilfeAngaben& a);
std::string schriftUndSpeicher();
std::string musik();
std::string internet();
std::string kalender();
std::string importieren();
std::string exportieren(const HilfeAngaben& a);
std::string aussortieren();
std::string korrigieren();
std::string feiertage();
std::string symbol();
std::string uhr();

}  // namespace zudevav::hilfe::absatz
