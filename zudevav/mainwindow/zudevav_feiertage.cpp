// The holiday insertion of the main window ("Feiertage"): the computed holiday lines of the entry
// bar's year in the text editor, the period arrows and a year typed into the search field step the
// year, and the save appends the lines to the appointment file.
#include <algorithm>
#include <cctype>

#include "common/date_format.h"
#include "common/date_math.h"
#include "common/utf8.h"
#include "zudevav/calendar/feiertage_seite.h"
#include "zudevav/mainwindow/zudevav.h"
#include "zudevav/store/termindatei.h"

namespace zudevav {

namespace {
constexpr ui::Color kEditorGrau = 0xC0C0C0;
}  // namespace

bool Zudevav::feiertagsModus() const {
    return Texteditor.visible && MFeiertage.foreColor != kMenuWeiss;
}

void Zudevav::FeiertageOeffnen() {
    // Text1 holds a date; the label is yellow (the side-menu rule) and the text editor shows the
    // year's lines.
    if (!datumAusText1()) {
        Text1.setText(common::formatYmd(sys_.clock.today()));
    }
    MFeiertage.foreColor = kMenuGelb;
    Texteditor.visible = true;
    Texteditor.foreColor = ui::kBlack;
    // The search field takes a year to show.
    FrameSuchen.visible = true;
    Anordnen();
    FeiertageZeigen(MFeiertage.caption.get() + " einfügen?");
}

void Zudevav::FeiertageZeigen(const std::string& pfad) {
    // The year's holidays, written to feiertage.txt and feiertage.htm, and the file in the editor
    // (the save button names it while it loads, then the appointment file again: the save appends
    // to that).
    const Feiertage feiertage = FeiertageBerechnen(Text1.text(), sys_.clock.today(), sys_.dataFolder);
    speichern1b.toolTipText = Folder_Zindor() + "feiertage.txt";
    const bool geladen = feiertage.geschrieben && EditorLaden();
    speichern1b.toolTipText = Folder_Zindor() + "zindor.txt";
    if (!geladen || Texteditor.text().empty()) {
        // feiertage.txt could not be written or read (or there is no data folder): the lines of
        // this year go into the editor as computed, never an older file's.
        Texteditor.setText(store::withLf(FeiertageText(feiertage.zeilen)));
        Texteditor.font.size = 12;
        Texteditor.locked = false;
        Texteditor.backColor = kEditorGrau;
        editorUnvollstaendig = false;
    }
    feiertageImEditor_ = true;
    ImageLED.visible = false;
    // "J" chosen, and the year and month of Text1 looked up in the lines.
    PeriodeWaehlen(0);
    const auto datum = datumAusText1();
    MTextSuchen.setText(common::formatYmd(datum ? *datum : sys_.clock.today()).substr(0, 8));
    Suchzustand.Suchpos = 0;
    TexteditorSuchen();
    ImageLED.visible = false;
    Pfad.caption = pfad;
    if (!feiertage.geschrieben) {
        Datum.caption = "feiertage.txt nicht geschrieben: " + feiertage.geschrieben.error();
    }
    statusSchatten();
}

void Zudevav::FeiertagePfeil(int sign) {
    const common::Date basis = datumAusText1().value_or(sys_.clock.today());
    const common::Date neu = common::addYears(basis, sign);
    if (common::isValidDate(neu) && common::yearOf(neu) >= 100 && common::yearOf(neu) <= 9999) {
        Text1.setText(common::formatYmd(neu));
    }
    FeiertageZeigen(MFeiertage.caption.get() + ", einfügen?");
}

void Zudevav::FeiertageJahrGetippt() {
    // A year typed into the search field (four digits) shows that year's holidays.
    const std::string& text = MTextSuchen.text();
    if (common::utf8::length(text) != 4 ||
        !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return;
    }
    Text1.setText(text + "-01-01");
    FeiertageZeigen(MFeiertage.caption.get() + " einfügen?");
}

bool Zudevav::FeiertageSpeichern() {
    // The lines in the editor are appended to the appointment file (after its undo copy and dated
    // backup). Once appended, the editor shows the appointment file: saving that again writes it
    // as it stands instead of appending it to itself.
    if (!feiertageImEditor_) {
        if (!EditorSpeichern()) {
            return false;
        }
        TermineEinlesen(true);
        return true;
    }
    if (editorUnvollstaendig || !ZeilenAnhaengen(store::withCrLf(Texteditor.text()))) {
        return false;
    }
    feiertageImEditor_ = false;
    EditorLaden();
    TermineEinlesen(true);
    // The calendar of the year shows the lines at once.
    KalenderErstellen();
    return true;
}

}  // namespace zudevav
