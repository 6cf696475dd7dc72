/*
 * Copies an HTML page line by line with the search words marked. Lines up to the '>' of the body
 * tag are gathered unchanged in sammlung_. Once that '>' is found they go to ausgabe_, followed by
 * a header table. Each later line is then matched against the words on a folded copy (UTF-8 or
 * Windows-1252, after the page) and every occurrence is wrapped in a yellow link to the next mark.
 * A footer goes in before "</body". Lines come through zeile() and the page ends with ende().
 * Marking stops for good once the bytes it adds would pass budget_.
 */
#include "zudevav/search/seiten_markierer.h"

#include <algorithm>
#include <cstdio>

#include "common/case_fold.h"
#include "common/cp1252.h"
#include "common/html_page.h"
#include "common/utf8.h"
#include "zudevav/search/listen_suche.h"
#include "zudevav/search/text_fold.h"

namespace zudevav::suche {

namespace {

// Quote markers: kZitatAnfang is put in front of a search text that has a quote, and kZitatBlank
// stands for a blank inside quotes, so the split at blanks keeps a quoted phrase as one word.
constexpr std::string_view kZitatAnfang = "#%1";
constexpr std::string_view kZitatBlank = "#%2";

// Windows-1252 bytes of the text, or false when a character has no byte (such a word can never
// occur in the page).
bool encodeStrict(std::string_view utf8Text, std::string& out) {
    out.clear();
    std::size_t pos = 0;
    while (pos < utf8Text.size()) {
        const char32_t cp = common::utf8::nextCodePoint(utf8Text, pos);
        const int byte = common::cp1252::fromUnicode(cp);
        if (byte < 0) {
            return false;
        }
        out.push_back(static_cast<char>(byte));
    }
    return true;
}

// Undoes the markers: each "#%2" becomes a blank again and each "#%1" is dropped.
std::string ohneZitatzeichen(std::string_view wort) {
    return replaceAll(replaceAll(wort, kZitatBlank, " "), kZitatAnfang, "");
}

}  // namespace

// Example: the text "Dr Mayer" arzt (with its quotes) becomes #%1Dr#%2Mayer arzt. That splits into
// #%1Dr#%2Mayer and arzt, giving the pairs (Dr Mayer, dr mayer) and (Arzt, arzt).
std::vector<Markierwort> markierwoerter(std::string_view suchtext) {
    std::string t;
    if (suchtext.find('"') != std::string_view::npos) {
        t = kZitatAnfang;
        bool inZitat = false;
        for (const char c : suchtext) {
            if (c == '"') {
                inZitat = !inZitat;
            } else if (c == ' ' && inZitat) {
                t += kZitatBlank;
            } else {
                t.push_back(c);
            }
        }
    } else {
        t = suchtext;
    }
    std::vector<Markierwort> woerter;
    for (const auto& wort : suchwoerter(t)) {
        std::string gross;
        // Only a word holding the start marker (with a quote, the first word) and an empty word
        // keep their case as typed; every other word gets its first code point upper-cased.
        if (wort.find(kZitatAnfang) != std::string::npos || wort.empty()) {
            gross = wort;
        } else {
            std::size_t pos = 0;
            const char32_t erstes = common::utf8::nextCodePoint(wort, pos);
            common::utf8::appendCodePoint(gross, common::toUpperChar(erstes));
            gross.append(wort, pos);
        }
        const std::string klein = common::toLower(gross);
        woerter.push_back({ohneZitatzeichen(gross), ohneZitatzeichen(klein)});
    }
    return woerter;
}

// At least three digits: 7 gives "007", 1234 gives "1234".
std::string anker(std::size_t x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%03zu", x);
    return buf;
}

// Anchor suchen n, then a link to suchen n+1, so each mark leads on to the next one.
std::string marke(std::size_t n, std::string_view x) {
    std::string m;
    m.reserve(150 + x.size());
    m += "<a name=suchen";
    m += anker(n);
    m += "></a><b style=color:black;background-color:yellow><nobr><a href=#suchen";
    m += anker(n + 1);
    m += " title=weiter>";
    m += x;
    m += "</a></nobr></b>";
    return m;
}

// The header holds anchor 0, whose links lead to the first mark (anchor 1).
std::string kopftext(const Kopfangaben& k) {
    std::string h;
    h += "<table width=100% border=1 cellspacing=1 cellpadding=10 bordercolor=White><tr><td bgcolor=#ccffcc>"
         "<font face=arial size=6><a name=suchen" +
         anker(0) + "></a><nobr>";
    h += "<font color=RoyalBlue><b>Weiter: </b></font><b style=color:black;background-color:yellow><a href=#suchen" +
         anker(1) + " title=weiter><font size=4>" + k.suchtextHtml +
         "</font></a></b>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<a href=#suchen" + anker(1) +
         " title=weiter><font size=5 color=RoyalBlue>&#187;</font></a></nobr></font><br>";
    h += "<font face=arial color=RoyalBlue size=2>Markierungen anklicken oder Vor-Zurück-Schalter. Tipp: Mehrere "
         "Eingaben mit Leertaste trennen. ''A'' wird auch im Quellcode markiert, ''Arzt'' wahrscheinlich nicht. "
         "Genaue Zitat-Suche in Anführungszeichen ''...'' setzen.";
    // The paths are text: a folder or file name cannot add markup to the header.
    h += "<br>Datei: " + common::htmlEscape(k.ziel) + "\r\n";
    h += "<br>Kopie von: " + common::htmlEscape(k.quelle);
    h += "<br>Suchen-Kopie erstellt: " + k.erstellt + " mit " + k.produkt + "</font></td></tr></table><p>";
    return h;
}

// The footer holds anchor n+1, one past the last mark number, and links back to anchor 0, which
// closes the loop of marks.
std::string fusstext(std::size_t n, std::string_view suchtextHtml) {
    std::string f;
    f += "<p><table width=100%><tr><td bgcolor=#ccffcc><font face=arial size=4><nobr><font color=RoyalBlue><b>"
         "Anfang: </b></font><a name=suchen" +
         anker(n + 1) + "></a><b style=color:black;background-color:yellow><a href=#suchen" + anker(0) +
         " title=weiter><font size=4>";
    f += suchtextHtml;
    f += "</font></a></b>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<a href=#suchen" + anker(0) +
         " title=weiter><font size=5 color=RoyalBlue>&#171;</font></a></nobr></b></font><br>";
    return f;
}

SeitenMarkierer::SeitenMarkierer(std::string_view suchtext, Seitenkodierung kodierung, const Kopfangaben& kopf,
                                 std::size_t budget)
    : kodierung_(kodierung), suchtextHtml_(kopf.suchtextHtml), budget_(budget) {
    for (const auto& w : markierwoerter(suchtext)) {
        Wort wort;
        if (kodierung_ == Seitenkodierung::Utf8) {
            wort.gross = w.gross;
            wort.klein = w.klein;
        } else {
            // A word with a character that has no Windows-1252 byte becomes empty: an empty klein
            // drops the word, and an empty gross only skips the first pass.
            if (!encodeStrict(w.klein, wort.klein)) {
                wort.klein.clear();
            }
            if (!encodeStrict(w.gross, wort.gross)) {
                wort.gross.clear();
            }
        }
        // An empty word (two blanks in a row, a blank at an end, only blanks) marks nothing.
        if (!wort.klein.empty()) {
            woerter_.push_back(std::move(wort));
        }
    }
    kopf_ = zuSeite(kopftext(kopf));
}

std::string SeitenMarkierer::zuSeite(std::string_view utf8) const {
    return kodierung_ == Seitenkodierung::Utf8 ? std::string(utf8) : common::encodePageCp1252(utf8);
}

void SeitenMarkierer::falte(std::string_view text) {
    if (kodierung_ == Seitenkodierung::Utf8) {
        foldUtf8(text, gefaltet_);
    } else {
        foldCp1252(text, gefaltet_);
    }
}

void SeitenMarkierer::markiereZeile(std::string& zeile) {
    for (const auto& wort : woerter_) {
        if (gekuerzt_) {
            break;
        }
        // Folded again for each word, because the replacements for the previous word changed the
        // line; this test decides, regardless of case, whether the word occurs at all.
        falte(zeile);
        if (gefaltet_.find(wort.klein) == std::string::npos) {
            continue;
        }
        const std::size_t vorkommen = countOccurrences(gefaltet_, wort.klein);
        // All marks of one word in one line share the number n; n_ only moves on once the word has
        // been marked.
        const std::size_t n = n_ + 1;

        // The growth of each replacement is known before the text is built, so the budget holds
        // even for a line of many megabytes.
        std::string neu = zeile;
        std::size_t zugabe = 0;
        if (!wort.gross.empty()) {
            const std::string m = marke(n, wort.gross);
            const std::size_t anzahl = countOccurrences(neu, wort.gross);
            zugabe += anzahl * (m.size() - wort.gross.size());
            // Past the budget nothing more is marked on this page, and the line keeps its text
            // from before this word.
            if (zugabe_ + zugabe > budget_) {
                gekuerzt_ = true;
                break;
            }
            if (anzahl > 0) {
                neu = replaceAll(neu, wort.gross, m);
            }
        }
        // With C equal to L every occurrence is marked already; a second pass would only mark
        // the word again inside its own marks.
        if (wort.klein != wort.gross) {
            const std::string m = marke(n, wort.klein);
            const std::size_t anzahl = countOccurrences(neu, wort.klein);
            zugabe += anzahl * (m.size() - wort.klein.size());
            if (zugabe_ + zugabe > budget_) {
                gekuerzt_ = true;
                break;
            }
            if (anzahl > 0) {
                neu = replaceAll(neu, wort.klein, m);
            }
        }
        zugabe_ += zugabe;
        treffer_ += vorkommen;
        n_ = n;
        zeile = std::move(neu);
    }

    const std::size_t ende = findAsciiNoCase(zeile, "</body");
    if (ende != std::string::npos) {
        const std::string fuss = zuSeite(fusstext(n_, suchtextHtml_));
        std::string neu;
        neu.reserve(zeile.size() + fuss.size() + 20);
        neu.append(zeile, 0, ende);
        neu += fuss;
        neu.append(zeile, ende);
        neu += "</td></tr></table>";
        // 18 is the length of "</td></tr></table>", the closing tags appended just above.
        zugabe_ += fuss.size() + 18;
        zeile = std::move(neu);
    }
}

void SeitenMarkierer::suchKoerper() {
    if (koerperPos_ == std::string::npos) {
        // The search starts four bytes before the end of the text searched last time, so a "<body"
        // that began at that end is still found.
        koerperPos_ = findAsciiNoCase(sammlung_, "<body", suchAb_);
        suchAb_ = sammlung_.size() >= 4 ? sammlung_.size() - 4 : 0;
        if (koerperPos_ == std::string::npos) {
            return;
        }
        // The '>' closing the tag is looked for after the five bytes of "<body".
        klammerAb_ = koerperPos_ + 5;
    }
    const std::size_t klammer = sammlung_.find('>', klammerAb_);
    if (klammer == std::string::npos) {
        // No '>' yet: the next call searches only the text added after this point.
        klammerAb_ = sammlung_.size();
        return;
    }
    // The '>' lies in the line just added (an earlier line would have shown it before): the rest
    // of that line, without the CR LF added to it, goes in front of the next line.
    koerper_ = true;
    // sammlung_ ends with the CR LF appended in zeile(), so the rest of the line stops two bytes
    // before the end.
    const std::size_t zeilenende = sammlung_.size() - 2;
    rest_ = sammlung_.substr(klammer + 1, zeilenende - (klammer + 1));
    hatRest_ = true;
    sammlung_.resize(klammer + 1);
    ausgabe_ = std::move(sammlung_);
    sammlung_.clear();
    ausgabe_ += "\r\n";
    ausgabe_ += kopf_;
}

void SeitenMarkierer::zeile(std::string_view zeile) {
    if (!koerper_) {
        sammlung_.append(zeile);
        sammlung_ += "\r\n";
        suchKoerper();
        return;
    }
    std::string text;
    if (hatRest_) {
        text.reserve(rest_.size() + zeile.size());
        text = std::move(rest_);
        rest_.clear();
        hatRest_ = false;
    }
    text.append(zeile);
    markiereZeile(text);
    ausgabe_ += text;
    ausgabe_ += "\r\n";
}

void SeitenMarkierer::ende() {
    if (!koerper_) {
        // No body tag at all: the page is passed on unchanged, without header, marks or footer.
        ausgabe_ = std::move(sammlung_);
        sammlung_.clear();
        return;
    }
    // The part of the body line after '>' that no later line took up is marked and written on its
    // own.
    if (hatRest_ && !rest_.empty()) {
        std::string text = std::move(rest_);
        hatRest_ = false;
        markiereZeile(text);
        ausgabe_ += text;
        ausgabe_ += "\r\n";
    }
    rest_.clear();
    hatRest_ = false;
}

}  // namespace zudevav::suche
