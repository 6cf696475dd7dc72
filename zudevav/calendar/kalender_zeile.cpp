/*
 * Turns the rows of a Tagestabelle into the page's HTML, one table row per call of schreiben, with
 * r counting from 1. Each day piece is rendered on first use into a cache indexed by its id, which
 * keeps the encoded text and flags (hash, percent, waste word, star, closing brace) that schreiben
 * combines for each day. Some state carries from one row to the next: the waste counter per DIN
 * week, the period colour, and the frame switch written back into the shared Seitenwerte, so the
 * output depends on rows being written in table order. Today and the selected day are built in a
 * separate string and then patched with AlleErsetzen.
 */
#include "zudevav/calendar/kalender_zeile.h"

#include <array>
#include <cstdio>

#include "common/case_fold.h"
#include "common/cp1252.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/utf8.h"
#include "zudevav/calendar/html_text.h"
#include "zudevav/calendar/sonnenzeit.h"

namespace zudevav {

namespace {

constexpr std::string_view kGlocke = "<font face=Wingdings>  %</font>";
constexpr std::string_view kPilcrow = "\xC2\xB6";
constexpr std::string_view kWeisserPunkt = "<font color=white>.</font>";
constexpr std::string_view kHinweis1583 =
    "<font color=red> Hinweis: </font>Kalender ungültig. Der gregorianische Kalender (Sonne) wurde 1583 n. Chr. "
    "eingeführt und löste den julianischen Kalender ab.";
constexpr std::array<std::string_view, 7> kPeriodenfarben = {"red", "blue", "gold", "lime", "aqua", "orange", "bisque"};
constexpr std::array<std::string_view, 4> kMuellMarken = {
    "<font color=LightGreen face=Wingdings> l</font>1", "<font color=darkgray face=Wingdings> l</font>2",
    "<font color=blue face=Wingdings> l</font>3", "<font color=yellow face=Wingdings> l</font>4"};

// A zero-padded two-digit number, e.g. 7 gives "07"; the buffer holds any int.
std::string ZweiStellen(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

}  // namespace

// The folder URL, the missing-file note and the 1583 notice are encoded once here because any row
// may use them; both cache vectors are sized to the table's pieces, so every piece id indexes
// them.
Kalenderzeilen::Kalenderzeilen(Seitenwerte& werte, const Tagestabelle& tabelle, std::function<void()> geburtstagsklang)
    : werte_(werte),
      tabelle_(tabelle),
      klang_(std::move(geburtstagsklang)),
      ordnerUrl_(common::cp1252::encode(werte.ordnerUrl)),
      dateiFehlt_(common::cp1252::encode(werte.dateiFehlt)),
      hinweis1583_(common::cp1252::encode(kHinweis1583)),
      cache_(tabelle.teile.size()),
      fertig_(tabelle.teile.size(), false) {}

// A piece of the day text as the page shows it: an entry at 00:00 shows no time, a timer gets the
// bell, a pilcrow breaks the line, and the "&&" that ends the piece becomes "<br>" unless the
// piece is the day's last.
const Kalenderzeilen::Gerendert& Kalenderzeilen::gerendert(std::uint32_t id) {
    Gerendert& g = cache_[id];
    if (fertig_[id]) {
        return g;
    }
    // Set before rendering, so each id is built at most once.
    fertig_[id] = true;
    const Tagesteil& teil = tabelle_.teile[id];
    // A rest piece is a single blank, with or without a break.
    if (teil.rest) {
        g.mitUmbruch = " ";
        g.ohneLaenge = 1;
        return g;
    }
    text_.assign(" ");
    if (teil.timer) {
        text_ += kGlocke;
    }
    // Only the exact text "00:00" is hidden; any other zeit is shown as it stands.
    if (teil.zeit != "00:00") {
        text_ += teil.zeit;
    }
    text_ += " ";
    // The note with each pilcrow as a line break.
    std::string_view notiz = teil.notiz;
    // Each pilcrow is cut out and replaced by "<br>", so "a¶b" becomes "a<br>b".
    for (std::size_t p = notiz.find(kPilcrow); p != std::string_view::npos; p = notiz.find(kPilcrow)) {
        text_ += notiz.substr(0, p);
        text_ += "<br>";
        notiz.remove_prefix(p + kPilcrow.size());
    }
    text_ += notiz;
    // The flags are read from the UTF-8 text before encoding, time and bell included, so the
    // bell's '%' makes every timer piece set prozent.
    g.raute = text_.find('#') != std::string::npos;
    g.rauteKlammer = text_.find("#(") != std::string::npos;
    g.prozent = text_.find('%') != std::string::npos;
    g.muell = EnthaeltMuell(text_);
    g.stern = text_.find('*') != std::string::npos;
    g.zu = text_.find('}') != std::string::npos;
    g.mitUmbruch.reserve(text_.size() + 4);
    common::cp1252::encodeAppend(text_, g.mitUmbruch);
    // ohneLaenge is the length before "<br>" is added; the day's last piece is written through
    // ohneUmbruch instead of mitUmbruch.
    g.ohneLaenge = g.mitUmbruch.size();
    g.mitUmbruch += "<br>";
    return g;
}

// The day text: the pieces, then the waste marker; a day without entries keeps its height with a
// white dot.
void Kalenderzeilen::tagestextAnhaengen(const Tageszeile& zeile, std::string_view marke, std::string& out) {
    const std::size_t n = zeile.teile.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Gerendert& g = gerendert(zeile.teile[i]);
        out += (i + 1 == n) ? g.ohneUmbruch() : std::string_view(g.mitUmbruch);
    }
    out += marke;
    // A day with no pieces and no marker shows only the white dot.
    if (n == 0 && marke.empty()) {
        out += kWeisserPunkt;
    }
}

std::string Kalenderzeilen::sonnenzeile() const {
    const common::Date& d = werte_.auswahl;
    // Only the last four characters of the first two Sonnenzeit results are shown.
    const auto letzteVier = [](const std::string& s) { return std::string(common::utf8::right(s, 4)); };
    return " <nobr><b><font color=yellow face=Wingdings> l</font><font color=silver>SA " +
           letzteVier(Sonnenzeit(2, d)) + " - " + letzteVier(Sonnenzeit(1, d)) + " ... " + Sonnenzeit(-1, d) + " - " +
           Sonnenzeit(-2, d) + " SU</font><font color=darkgray face=Wingdings>l</font></b></nobr>";
}

void Kalenderzeilen::schreiben(std::size_t r, std::string& out) {
    const Tageszeile& zeile = tabelle_.zeilen[r - 1];
    const common::Date& d = zeile.datum;
    const std::string& w = zeile.wochentag;
    const int m = zeile.tiefe;
    const bool heute = werte_.mitTerminen && d == werte_.heute;
    const bool ausgewaehlt = d == werte_.auswahl;

    // 1. What the day text holds.
    bool raute = false;
    bool rauteKlammer = false;
    bool prozent = false;
    bool muell = false;
    bool stern = false;
    bool zu = false;
    // The day's flags are the OR of the flags of its pieces.
    for (const auto id : zeile.teile) {
        const Gerendert& g = gerendert(id);
        raute = raute || g.raute;
        rauteKlammer = rauteKlammer || g.rauteKlammer;
        prozent = prozent || g.prozent;
        muell = muell || g.muell;
        stern = stern || g.stern;
        zu = zu || g.zu;
    }

    // 2. Waste collection: a counter 1 to 4 that advances with every DIN week written.
    const int din = common::dinWeek(d);
    // The counter moves once for each new DIN week reached and cycles 1, 2, 3, 4, 1 (4 % 4 + 1 =
    // 1); rows skipped on a month page never reach here, so only that month's weeks advance it.
    if (din != muellWoche_) {
        muellWoche_ = din;
        muellZaehler_ = muellZaehler_ % 4 + 1;
    }
    // A marker appears only when the day text holds both '%' and the waste word.
    const std::string_view marke =
        (prozent && muell) ? kMuellMarken[static_cast<std::size_t>(muellZaehler_ - 1)] : std::string_view{};

    // 4. A frame picture switches the table frame on.
    if (common::containsIgnoreCase(werte_.hintergrund, "rahmen")) {
        werte_.rahmen = true;
    }

    // 5. Today's yearly entries ring.
    if (heute && stern && klang_) {
        klang_();
    }

    // 6. The day cell.
    const std::string tagDdd = ZweiStellen(common::dayOf(d)) + " " + w;
    std::string zelle;
    // The selected day's cell closes the anchor the row opened and opens a second cell that
    // carries kMarkierung.
    if (werte_.mitTerminen && ausgewaehlt) {
        zelle = "<nobr>" + tagDdd + " <font color=red>&#187;&#187;</font></nobr></a></td><td " +
                std::string(kMarkierung) + ">";
    } else if (w == "So") {
        zelle = "<b><nobr>" + tagDdd + "</nobr></b></td><td>";
    } else {
        zelle = "<nobr>" + tagDdd + "</nobr></td><td>";
    }

    // 7. The row colour.
    std::string farbe = werte_.tageHintergrund;
    // A row with '#' takes the Sunday colour unless the text holds "#("; Saturday and Sunday then
    // override it, in that order.
    if (raute && !rauteKlammer) {
        farbe = werte_.sonntag;
    }
    if (w == "Sa") {
        farbe = werte_.samstag;
    }
    if (w == "So") {
        farbe = werte_.sonntag;
    }

    // 8. Period bars, a new colour for each period.
    if (m < 1) {
        inPeriode_ = false;
    } else {
        if (!inPeriode_) {
            periode_ = periode_ % 7 + 1;
            inPeriode_ = true;
        }
        // A '}' on a depth-1 day ends the period, so the next day with depth gets the next colour.
        if (m == 1 && zu) {
            inPeriode_ = false;
        }
        zelle += "<font color=#" + werte_.feiertage + "><b> ";
        const std::string balken =
            "<font face=Wingdings color=" + std::string(kPeriodenfarben[static_cast<std::size_t>(periode_ - 1)]) +
            ">|</font>";
        for (int i = 0; i < m; ++i) {
            zelle += balken;
        }
        zelle += " </b></font>";
    }

    // 9. Week labels: the Sunday week on Sundays and on 1 January, the DIN week on Mondays where
    // it differs.
    std::string woche;
    const int ww = common::weekOfYear(d);
    // Sundays and 1 January show weekOfYear; a Monday whose DIN week differs shows the DIN number
    // instead.
    if (w == "So" || (common::monthOf(d) == 1 && common::dayOf(d) == 1)) {
        woche = "<font color=black><b> " + std::to_string(ww) + "KW</b></font>";
    }
    if (w == "Mo" && din != ww) {
        woche = "<font color=silver><b> " + std::to_string(din) + "KW<font size=1> (DIN)</font></b></font>";
    }

    // 14. The month header in front of the month's first day.
    if (common::dayOf(d) == 1) {
        const std::string& p = werte_.praefix;
        // Each month closes the table before it; the page writer adds the final "</table>" after
        // the last row.
        out += "</table><p>\r\n";
        out +=
            "<table align=center width=95% cellpadding=10 cellspacing=3 BorderColor=" + werte_.monatTitelHintergrund +
            " border=" + (werte_.rahmen ? "-1" : "0") + " " + p + werte_.tageHintergrund + " bordercolor=black>\r\n";
        out += "<tr><td align=left width=70 " + p + werte_.monatTitelHintergrund + " ><div><font size=5>" +
               common::formatMmm(d) + ".</font></div></td><td align=left " + p + werte_.monatTitelHintergrund +
               " ><a name=" + common::cp1252::encode(common::toLower(common::formatMmmm(d))) + "><font color=#" +
               werte_.monatTitel + " ><nobr><div><font size=5> " + ZweiStellen(common::monthOf(d)) + "." +
               std::to_string(common::yearOf(d)) + " </font></div></nobr></font></a></td></tr>\r\n";
    }

    // 10. and 12. to 15. An ordinary row goes straight onto the page; a row with holidays links
    // to the holiday page.
    const std::string nr = std::to_string(r);
    const std::string ziel = ordnerUrl_ + "feiertage.htm#" + nr;
    const bool besonders = werte_.mitTerminen && (heute || ausgewaehlt);
    // An ordinary row: an anchor named by the row number, a link to feiertage.htm#r only when the
    // text holds '#', then the cell, the week label and the day text.
    if (!besonders) {
        out += "<tr><td " + werte_.praefix + farbe + "><a name=" + nr + " >";
        out += raute ? "<a noshade title=\"Kurzinfo zum Gedenktag\" href=" + ziel + " >" : std::string("</a>");
        out += zelle;
        out += " ";
        out += woche;
        out += " ";
        tagestextAnhaengen(zeile, marke, out);
        out += raute ? "</a></a></td></tr>\r\n" : "</a></td></tr>\r\n";
        return;
    }

    // 11. Today carries the sun line, the selected day its own look.
    std::string e;
    // The day text is built on its own so that today's notice and the selected day's holiday links
    // can be placed around it.
    tagestextAnhaengen(zeile, marke, e);
    std::string koerper;
    std::string sonne;
    if (heute) {
        sonne = sonnenzeile();
        koerper = "<b>" + zelle + " </b><strong>" + woche + "<font color=#" + werte_.tageText + "> " + dateiFehlt_ + e +
                  " </strong>" + sonne + "</font>";
    } else {
        // Days before 1583 get the Gregorian notice; today's row never does.
        if (common::yearOf(d) < 1583) {
            e += hinweis1583_;
        }
        koerper = "<b>" + zelle + " </b><strong>" + woche + "<font color=#" + werte_.tageText + "> " + e +
                  " </strong></font>";
    }

    // 12. The selected day's holidays become links of their own; the sun line follows them.
    std::string zeilentext;
    // On a selected holiday day each " #" opens a link to the holiday page, and each "<br>" and
    // the end of the text close one. The sun line is cut from the body and placed after the outer
    // link.
    if (raute) {
        std::string nachAnker;
        if (ausgewaehlt) {
            AlleErsetzen(koerper, " #", "<a href=" + ziel + "><nobr> #");
            AlleErsetzen(koerper, "<br>", "</nobr></a><br>");
            AlleErsetzen(koerper, " </strong></font>", "</nobr></a> </strong></font>");
            if (!sonne.empty()) {
                if (const auto pos = koerper.find(sonne); pos != std::string::npos) {
                    koerper.erase(pos, sonne.size());
                }
                nachAnker = sonne;
            }
        }
        zeilentext = "<tr><td " + werte_.praefix + farbe + "><a name=" + nr +
                     " ><a noshade title=\"Kurzinfo zum Gedenktag\" href=" + ziel + " >" + koerper + "</a></a>" +
                     nachAnker + "</td></tr>";
    } else {
        zeilentext = "<tr><td " + werte_.praefix + farbe + "><a name=" + nr + " ></a>" + koerper + "</a></td></tr>";
    }

    // 13. Today's cells get the highlight.
    if (heute) {
        // The first call gives today's cells the highlight instead of their colour. When praefix
        // and colour are both empty it matches every "<td ", so an already marked cell gets
        // kMarkierung twice, and the second call folds that back to one.
        AlleErsetzen(zeilentext, "<td " + werte_.praefix + farbe, "<td " + std::string(kMarkierung));
        AlleErsetzen(zeilentext, "<td " + std::string(kMarkierung) + std::string(kMarkierung),
                     "<td " + std::string(kMarkierung));
    }
    out += zeilentext;
    out += "\r\n";
}

}  // namespace zudevav
