#pragma once
// The marking of the highlighted page copy "suche.htm": the words taken from the search text, the
// marks chained by anchors, the header after the body tag and the footer before "</body".
//
//   Search text Arzt termin marks Arzt, arzt, Termin and termin; the search text "Zahn arzt" in
//   double quotes marks Zahn arzt and zahn arzt, each as one phrase. Every line that holds a word
//   gets one anchor "suchenNNN" for all hits of that word, and each mark links to the next anchor.
//
// The marker works on the page's raw bytes, in the page's own code (Windows-1252, or UTF-8 for a
// page that is UTF-8), so a short word also matches inside tags and inside marks set before (the
// header's hint says so).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zudevav::suche {

enum class Seitenkodierung { Cp1252, Utf8 };

// One word of the marking in its two forms, UTF-8: the capitalised form C (first character
// upper-cased, the rest as typed; the first word of a quoted search keeps its first character)
// and the lower form L.
struct Markierwort {
    std::string gross;
    std::string klein;
};

// The words of the search text: with a double quote anywhere, blanks between an opening and a
// closing double quote stay inside the word; all double quotes are removed; the rest is split
// at blanks. Empty words are kept here (they mark nothing).
std::vector<Markierwort> markierwoerter(std::string_view suchtext);

// N(x): the number with at least three digits ("000").
std::string anker(std::size_t x);
// The mark M(n, X) around the text X (X in the page's code).
std::string marke(std::size_t n, std::string_view x);

// The text of the header and the footer (UTF-8, before encoding for the page). suchtextHtml is the
// search text already escaped for HTML.
struct Kopfangaben {
    std::string suchtextHtml;
    std::string ziel;      // path of suche.htm
    std::string quelle;    // path of the page copied
    std::string erstellt;  // "Ddd dd.mm.yyyy hh:nn"
    std::string produkt;
};
std::string kopftext(const Kopfangaben& k);
std::string fusstext(std::size_t n, std::string_view suchtextHtml);

// Copies a page line by line and marks it. Lines before the body tag are copied unmarked; a page
// without a body tag is copied unmarked with neither header nor footer.
class SeitenMarkierer {
  public:
    // budget: the most bytes the marks and footers may add to the page. Repeated one-letter words
    // mark inside the marks of the words before and let the page grow by a factor with every
    // word; once the budget is spent, the remaining words are neither marked nor counted.
    SeitenMarkierer(std::string_view suchtext, Seitenkodierung kodierung, const Kopfangaben& kopf, std::size_t budget);

    // One line of the source, in the page's code, without its line end.
    void zeile(std::string_view zeile);
    // The end of the source: a rest of the body tag's line that no later line took is marked as
    // a last line (a page whose lines end in LF alone is read as one line).
    void ende();

    // The copy, in the page's code; valid after ende().
    std::string& text() { return ausgabe_; }
    // Hits: the sum over the lines of the non-overlapping occurrences of each word's lower form.
    std::size_t treffer() const { return treffer_; }
    bool koerperGefunden() const { return koerper_; }
    bool gekuerzt() const { return gekuerzt_; }

  private:
    struct Wort {
        std::string gross;  // in the page's code
        std::string klein;
    };

    std::string zuSeite(std::string_view utf8) const;
    void falte(std::string_view text);
    void markiereZeile(std::string& zeile);
    void suchKoerper();

    Seitenkodierung kodierung_;
    std::vector<Wort> woerter_;
    std::string suchtextHtml_;
    std::string kopf_;  // in the page's code
    std::size_t budget_;
    std::size_t zugabe_ = 0;  // bytes added so far

    std::string ausgabe_;
    std::string sammlung_;  // lines before the body tag
    std::size_t suchAb_ = 0;
    std::size_t koerperPos_ = std::string::npos;
    std::size_t klammerAb_ = 0;
    bool koerper_ = false;
    std::string rest_;
    bool hatRest_ = false;

    std::string gefaltet_;
    std::size_t treffer_ = 0;
    std::size_t n_ = 0;
    bool gekuerzt_ = false;
};

}  // namespace zudevav::suche
