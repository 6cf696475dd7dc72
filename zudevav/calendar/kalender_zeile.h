#pragma once
// The rows of the year calendar page: the month header in front of each month's first day and
// one line per day, written as Windows-1252 bytes (the page's encoding), so a large page is not
// converted a second time. Holds what runs across the rows of one page: the waste-collection
// cycle and the period colours.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_types.h"
#include "zudevav/calendar/tagestabelle.h"

namespace zudevav {

// The values one page run works with. Without a background picture the colour prefix is
// "bgcolor=#" and the cells are coloured; with one, the prefix and the cell colours are empty so
// the picture shows through.
struct Seitenwerte {
    std::string samstag = "FFFFE1";
    std::string sonntag = "FCFCBC";  // Sundays and holidays
    std::string praefix = "bgcolor=#";
    std::string monatTitel;  // hex codes of farben.txt
    std::string monatTitelHintergrund;
    std::string tageText;
    std::string tageHintergrund;
    std::string feiertage;
    std::string hintergrund;  // path of the prepared picture, or empty
    bool rahmen = true;       // table frame
    std::string ordnerUrl;    // "file://" + data folder + "/"
    std::string dateiFehlt;   // the red note of a missing appointment file, or empty
    bool mitTerminen = true;
    common::Date heute{};
    common::Date auswahl{};
};

inline constexpr std::string_view kMarkierung = "bgcolor=#ccffcc";

class Kalenderzeilen {
  public:
    Kalenderzeilen(Seitenwerte& werte, const Tagestabelle& tabelle, std::function<void()> geburtstagsklang = {});

    // Appends day r (1-based day of year) as Windows-1252, preceded by its month header on the 1st
    // of a month; every line ends with CR LF.
    void schreiben(std::size_t r, std::string& out);

  private:
    struct Gerendert {
        std::string mitUmbruch;      // the piece followed by "<br>" (Windows-1252)
        std::size_t ohneLaenge = 0;  // its length without: the piece as the last one of its day
        std::string_view ohneUmbruch() const { return std::string_view(mitUmbruch).substr(0, ohneLaenge); }
        bool raute = false;         // "#"
        bool rauteKlammer = false;  // "#("
        bool prozent = false;
        bool muell = false;
        bool stern = false;
        bool zu = false;  // "}"
    };
    const Gerendert& gerendert(std::uint32_t id);
    std::string sonnenzeile() const;
    void tagestextAnhaengen(const Tageszeile& zeile, std::string_view marke, std::string& out);

    Seitenwerte& werte_;
    const Tagestabelle& tabelle_;
    std::function<void()> klang_;
    std::string ordnerUrl_;  // Windows-1252 forms of the texts that may hold umlauts
    std::string dateiFehlt_;
    std::string hinweis1583_;
    std::vector<Gerendert> cache_;
    std::string text_;  // the piece being rendered
    std::vector<bool> fertig_;
    int muellWoche_ = -1;
    int muellZaehler_ = 0;
    int periode_ = 0;
    bool inPeriode_ = false;
};

}  // namespace zudevav
