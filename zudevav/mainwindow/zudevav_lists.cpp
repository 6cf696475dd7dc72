// The appointment lists of the main window: loading the file into ListView1, the row icons and
// status texts, the period list ListView2 with its captions, the views "Alle" and "Heute", the
// refresh and the double click on a row.
#include <span>
#include <system_error>

#include "common/appointment_file.h"
#include "common/data_folder.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "zudevav/calendar/feiertage_einfuegen.h"
#include "zudevav/calendar/sonnenzeit.h"
#include "zudevav/lists/row_marking.h"
#include "zudevav/mainwindow/list_rows.h"
#include "zudevav/mainwindow/scoped_flag.h"
#include "zudevav/mainwindow/zudevav.h"
#include "zudevav/store/termindatei.h"

namespace zudevav {

namespace {

const std::string kBearbeiten = "Bearbeiten ...";
const std::string kAbgebrochen = "Abgebrochen...durch Tastatur.";
constexpr int kSchmal = 10000;  // a narrower window shows no path text

// Marks a list operation as running for its lifetime.
class Arbeit {
  public:
    explicit Arbeit(bool& flag) : flag_(flag) { flag_ = true; }
    ~Arbeit() { flag_ = false; }
    Arbeit(const Arbeit&) = delete;
    Arbeit& operator=(const Arbeit&) = delete;

  private:
    bool& flag_;
};

}  // namespace

std::optional<Period> Zudevav::gewaehlterZeitraum() const {
    std::optional<Period> p;
    if (Datum2.foreColor == kMenuGelb) {
        p = Period::Tag;
    }
    if (Datum3.foreColor == kMenuGelb) {
        p = Period::Monat;
    }
    if (Datum4.foreColor == kMenuGelb) {
        p = Period::Jahr;
    }
    if (PWoche.foreColor == kMenuGelb) {
        p = Period::Woche;
    }
    return p;
}

bool Zudevav::eingabeDurchlassen() {
    durchlass_.processEvents();
    return !Abgebrochen;
}

void Zudevav::abbruchMelden() {
    caption = kAbgebrochen;
    Pfad.caption = kAbgebrochen;
    mousePointer = ui::kDefaultPointer;
    statusSchatten();
}

void Zudevav::statusSchatten() {
    PfadB.caption = Pfad.caption;
    DatumB.caption = Datum.caption;
    HeuteB.caption = Heute.caption;
}

int Zudevav::noteColumnWidth(const ui::ListView& liste) const {
    if (&liste == &ListView2 && periodListHoldsAll_) {
        return liste.width / 2 - 1000;
    }
    return std::max(2000, liste.width - 300 - 6100);
}

void Zudevav::fitNoteColumn(ui::ListView& liste) {
    // The note column takes the width the list has now (after a change of the window's size).
    if (liste.columns().size() > common::AppointmentRecord::kNote) {
        liste.setColumnWidth(common::AppointmentRecord::kNote, noteColumnWidth(liste));
    }
}

void Zudevav::listeSpalten(ui::ListView& liste, const std::string& erste, const std::string& notiz) {
    if (&liste == &ListView2) {
        periodListHoldsAll_ = false;
    }
    liste.clearColumns();
    liste.addColumn(erste, 2100);
    liste.addColumn("Uhrzeit", 800);
    liste.addColumn("Tag", 500);
    liste.addColumn("Q", 500);
    liste.addColumn("KW", 800);
    liste.addColumn(notiz, noteColumnWidth(liste));
    liste.addColumn("*jedes Jahr", 1100);
    liste.addColumn("Rang", 0);
    liste.addColumn("", 0);
    liste.addColumn("EinleseDatum", 0);
}

void Zudevav::TermineEinlesen(bool lesen) {
    if (listenArbeit_) {
        return;  // Esc or a view key pressed while a list operation lets input through
    }
    const Arbeit arbeit(listenArbeit_);
    // 1.
    caption = kBearbeiten;
    Pfad.caption = "Aktualisieren...";
    statusSchatten();
    Ausschneidezaehler = 0;
    mousePointer = ui::kHourglassPointer;
    iconGefunden.visible = false;
    Abgebrochen = false;
    Lesefehler = false;
    lesefehler_.clear();
    listeUnvollstaendig_ = false;
    // 2.
    listeSpalten(ListView1, "Alle Einträge", "Notiz");
    ListView1.clear();
    // 3.
    if (!lesen) {
        mousePointer = ui::kDefaultPointer;
        return;
    }
    // 4. The file named by the save button's tool tip, in the data folder unless that path exists.
    const std::filesystem::path tip = speichern1b.toolTipText.get();
    std::filesystem::path datei = std::filesystem::path(Folder_Zindor()) /
                                  (tip.has_filename() ? tip.filename() : std::filesystem::path("zindor.txt"));
    std::error_code ec;
    if (!tip.empty() && std::filesystem::is_regular_file(tip, ec)) {
        datei = tip;
    }
    // 5. Every 100 lines pending input runs; Esc stops the load and keeps the rows read so far.
    const common::DateTime now = sys_.clock.now();
    const auto text1Datum = datumAusText1();
    common::LoadOptions optionen;
    optionen.entryYear = common::yearOf(text1Datum ? *text1Datum : now.date);
    optionen.every100Rows = [this](std::size_t) { return eingabeDurchlassen(); };
    durchlass_.beginnen();
    // The rows' icons are found as they are read, for this minute and the entries added so far.
    KnownMarks marken{now, Neueingabe, {}};
    ListRowFill erste(now, marken.neueingabe);
    ListRowFill zweite(now, marken.neueingabe);
    auto geladen = store::termineLesen(datei, optionen, erste, zweite);
    int feiertage = 0;
    bool abgebrochen = false;
    if (geladen) {
        feiertage = geladen->termine.holidayCount;
        abgebrochen = geladen->termine.cancelled;
        // The state of the appointment file the list now shows: a full save compares the file
        // with it (the undo copy shown by undo is not the file and leaves it as it was).
        if (datei.lexically_normal() == common::appointmentFile(sys_.dataFolder).lexically_normal()) {
            listenStand_ = geladen->stand;
        }
        listeUnvollstaendig_ = abgebrochen;
    } else {
        // An unreadable file is not an empty one: say why, so that nobody takes the empty list for it
        // ("… ist keine Datei", "Zeile zu lang: …").
        Lesefehler = true;
        lesefehler_ = geladen.error();
    }
    if (abgebrochen) {
        zweite.rows.clear();  // the rows read so far are those of the first stretch
    }
    const std::size_t anzahl = erste.rows.size() + zweite.rows.size();
    std::vector<common::AppointmentRecord> feiertagsZeilen;
    if (!abgebrochen && anzahl > 0 && feiertage < kFeiertageMindestens) {
        // 9. A year with fewer than five holiday lines gets its holidays (before the marking, so
        // that they carry their icons too). An empty or missing file gets none: its list shows
        // the row that says the file is empty or moved.
        MFeiertageB.toolTipText = "einlesen";
        FeiertageEinfuegen(feiertagsZeilen, feiertage, Text1.text(), now.date, sys_.dataFolder);
    }
    marken.marks = std::move(erste.marks);
    marken.marks.insert(marken.marks.end(), zweite.marks.begin(), zweite.marks.end());
    zweite.marks = {};
    std::vector<ui::ListItem> eintraege =
        joinedRows(std::move(erste.rows), std::move(zweite.rows), feiertagsZeilen, ListView1.foreColor);
    if (abgebrochen) {
        ListView1.setRows(std::move(eintraege));
        abbruchMelden();
        return;
    }
    // 7.
    ListView1.setColumnText(common::AppointmentRecord::kNote, "Notizen " + std::to_string(anzahl));
    Heute.caption = "Alle Einträge";
    Pfad.caption = lesefehler_;
    statusSchatten();
    // 8. The rows are marked before they go into the list: no handler that runs while input is
    // let through can reach them yet, so a long list is marked in two halves at once.
    if (!viewerSichtbar()) {
        const MarkingResult markierung = markListRows(eintraege, ListView1.foreColor, true, &marken);
        ListView1.setRows(std::move(eintraege));
        if (!finishMarking(ListView1, markierung, false)) {
            return;
        }
    } else {
        ListView1.setRows(std::move(eintraege));
    }
    // 10.
    speichern1b.toolTipText = Folder_Zindor() + "zindor.txt";
    mousePointer = ui::kDefaultPointer;
}

bool Zudevav::markListRows(ui::ListView& liste, bool zeitraum) {
    // A list on screen is marked 100 rows at a time: the input let through between two blocks may
    // change it (a sort, a cut), so each block is taken from the list as it is then.
    Abgebrochen = false;
    durchlass_.beginnen();
    const common::DateTime now = sys_.clock.now();
    MarkingResult gesamt;
    for (std::size_t start = 0; start < liste.rowCount(); start += 100) {
        if (start > 0 && !eingabeDurchlassen()) {
            gesamt.complete = false;
            break;
        }
        const std::size_t n = std::min<std::size_t>(100, liste.rowCount() - start);
        const MarkingResult teil =
            markRows(std::span<ui::ListItem>(&liste.editRow(start), n), now, Neueingabe, liste.foreColor, false, {});
        gesamt.upcoming += teil.upcoming;
        gesamt.birthdayToday = gesamt.birthdayToday || teil.birthdayToday;
    }
    return finishMarking(liste, gesamt, zeitraum);
}

MarkingResult Zudevav::markListRows(std::span<ui::ListItem> zeilen, ui::Color textfarbe, bool parallel,
                                    const KnownMarks* bekannt) {
    // Abgebrochen tells whether Esc came during this run, not at some time before it.
    Abgebrochen = false;
    durchlass_.beginnen();
    const common::DateTime now = sys_.clock.now();
    // Marks found while the rows were read hold while the minute and the added entries are the same.
    std::span<const KnownMark> known;
    if (bekannt != nullptr && bekannt->holdFor(now, Neueingabe)) {
        known = bekannt->marks;
    }
    return markRows(
        zeilen, now, Neueingabe, textfarbe, parallel, [this] { return eingabeDurchlassen(); }, known);
}

bool Zudevav::finishMarking(ui::ListView& liste, const MarkingResult& m, bool zeitraum) {
    if (!m.complete) {
        abbruchMelden();
        return false;
    }
    if (zeitraum && m.birthdayToday && Datum2.foreColor != kPeriodeBlau && ListView2.visible && !FrameMenu.visible) {
        PlayClip(6);
    }
    if (liste.rowCount() == 0) {
        common::AppointmentRecord platzhalter = zeitraum ? emptyPeriodPlaceholder() : emptyFilePlaceholder();
        ui::ListItem& zeile = liste.addRow();
        zeile.setJoined(platzhalter.takeJoined());
        zeile.icon = kIconPlaceholder;
        zeile.placeholder = true;
    }
    if (&liste == &ListView1 && Lesefehler) {
        Pfad.caption = lesefehler_;
    } else {
        Pfad.caption = width < kSchmal ? std::string() : upcomingText(m.upcoming, liste.rowCount());
    }
    statusSchatten();
    return true;
}

void Zudevav::ListeMarkieren() {
    if (listenArbeit_) {
        return;
    }
    const Arbeit arbeit(listenArbeit_);
    markListRows(ListView1, false);
}

void Zudevav::ZeitraumMarkieren() {
    if (listenArbeit_) {
        return;
    }
    const Arbeit arbeit(listenArbeit_);
    if (!markListRows(ListView2, true)) {
        return;
    }
    // The captions, for the date in Text1 seen from today.
    Datum.caption = "+0 Tage";
    Heute.caption = "Heute";
    const auto gewaehlt = datumAusText1();
    const auto zeitraum = gewaehlterZeitraum();
    if (gewaehlt && zeitraum) {
        const PeriodCaptions c = periodCaptions(sys_.clock.today(), *gewaehlt, *zeitraum);
        Datum.caption = c.datum;
        Heute.caption = c.heute;
    }
    statusSchatten();
}

void Zudevav::ZeitraumAnzeigen() {
    if (listenArbeit_) {
        return;
    }
    std::vector<ui::ListItem> kopien;
    {
        const Arbeit arbeit(listenArbeit_);
        mousePointer = ui::kHourglassPointer;
        Abgebrochen = false;
        // 1. The key from the selector; none chosen: the day, shown as "dddd yyyy-mm-dd".
        std::optional<Period> zeitraum = gewaehlterZeitraum();
        const std::string text1 = Text1.text();
        const auto datum = datumAusText1();
        std::string kopf;
        if (!zeitraum) {
            zeitraum = Period::Tag;
            Datum2.foreColor = kMenuGelb;
            PTag.foreColor = kMenuGelb;
            kopf = datum ? common::formatDddd(*datum) + " " + common::formatYmd(*datum) : text1;
        } else {
            kopf = periodHeader(text1, *zeitraum);
        }
        // 2. Headers: the period, and the sun times of the day (of today when Text1 holds no date).
        const common::Date sonnentag = datum ? *datum : sys_.clock.today();
        const std::string notiz =
            noteHeaderWithSun(Sonnenzeit(1, sonnentag), Sonnenzeit(2, sonnentag), Sonnenzeit(-1, sonnentag),
                              Sonnenzeit(-2, sonnentag), Zeitzone(sonnentag) != 1);
        listeSpalten(ListView2, kopf, notiz);
        // 3. The rows of the period, yearly rows moved into Text1's year first.
        ListViewPeriodRows alle(ListView1);
        durchlass_.beginnen();
        const PeriodSelection auswahl =
            selectPeriodRows(alle, text1, *zeitraum, [this] { return eingabeDurchlassen(); });
        kopien.reserve(auswahl.picks.size());
        for (const PeriodPick& pick : auswahl.picks) {
            if (pick.row >= ListView1.rowCount()) {
                continue;  // rows removed while input was let through
            }
            ui::ListItem kopie;
            kopie.setJoined(std::string(ListView1.row(pick.row).joined()));
            if (pick.setsYears) {
                kopie.setCell(common::AppointmentRecord::kYears, pick.years);
            }
            kopie.foreColor = ListView2.foreColor;
            kopien.push_back(std::move(kopie));
        }
        ListView2.setRows(std::move(kopien));
        if (auswahl.cancelled) {
            abbruchMelden();
            return;
        }
    }
    // 4.
    ZeitraumMarkieren();
    mousePointer = ui::kDefaultPointer;
}

void Zudevav::ListeUebernehmen() {
    if (listenArbeit_) {
        return;
    }
    ListView2.clearColumns();
    ListView2.addColumn("Datum", 2100);
    ListView2.addColumn("Uhrzeit", 800);
    ListView2.addColumn("Tag", 500);
    ListView2.addColumn("Q", 500);
    ListView2.addColumn("KW", 800);
    periodListHoldsAll_ = true;
    ListView2.addColumn("Notiz (Liste sortieren und speichern)", noteColumnWidth(ListView2));
    ListView2.addColumn("*jedes Jahr", 0);
    ListView2.addColumn("Rang", 0);
    ListView2.addColumn("", 0);
    ListView2.addColumn("EinleseDatum", 0);
    std::vector<ui::ListItem> kopien;
    kopien.reserve(ListView1.rowCount());
    for (const ui::ListItem& zeile : ListView1.rows()) {
        ui::ListItem kopie;
        kopie.setJoined(std::string(zeile.joined()));
        kopie.foreColor = ListView2.foreColor;
        kopien.push_back(std::move(kopie));
    }
    ListView2.setRows(std::move(kopien));
    ZeitraumMarkieren();
}

void Zudevav::NeuEinlesen() {
    if (listenArbeit_) {
        return;
    }
    TermineEinlesen(true);
    Refresh();
    iconGefunden.visible = false;
    if (Abgebrochen) {
        return;
    }
    if (ListView2.visible && MAussortieren.foreColor == kMenuWeiss) {
        ZeitraumAnzeigen();
    }
    Pfad.caption = width < kSchmal ? std::string() : std::string("neu eingelesen");
    statusSchatten();
}

void Zudevav::AnsichtAlle() {
    if (listenArbeit_) {
        return;
    }
    caption = kBearbeiten;
    // The reset comes first (as in every view): the count "noch N von M Einträgen" that the
    // marking puts into Pfad stays, and with the viewer hidden the load marks the rows it reads.
    AnsichtZuruecksetzen();
    bool abgebrochen = false;
    if (ListView1.rowCount() == 0) {
        TermineEinlesen(true);
        abgebrochen = Abgebrochen;
        if (abgebrochen) {
            ListeMarkieren();  // the rows read so far are shown with their icons
        }
    } else {
        ListeMarkieren();
    }
    ListView2.visible = false;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ListView1, &Linie, &Bild2, &Heute, &HeuteB, &Datum,
                                                              &DatumB, &Pfad, &PfadB, &Schere, &FrameSuchen}) {
        c->visible = true;
    }
    Datum.caption = "Alle";
    Heute.caption = "Alle Einträge";
    if (abgebrochen) {
        abbruchMelden();
    }
    statusSchatten();
    LogoDatum.picture = "logo_alle.svg";
    Anordnen();
}

void Zudevav::AnsichtHeute() {
    if (listenArbeit_) {
        return;
    }
    caption = kBearbeiten;
    bool abgebrochen = false;
    if (ListView1.rowCount() == 0) {
        TermineEinlesen(true);
        abgebrochen = Abgebrochen;
    }
    AnsichtZuruecksetzen();
    ListView1.visible = false;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ListView2, &Bild1, &Linie, &Heute, &HeuteB, &Datum,
                                                              &DatumB, &Pfad, &PfadB, &FrameSuchen}) {
        c->visible = true;
    }
    Anordnen();
    Text1.setText(common::formatYmd(sys_.clock.today()));
    Heute.caption = "Heute";
    ZeitraumAnzeigen();
    PeriodeWaehlen(2);
    Schere.visible = true;
    if (abgebrochen) {
        abbruchMelden();
    }
    statusSchatten();
    LogoDatum.picture = "logo_heute.svg";
    Anordnen();
}

int Zudevav::offeneMenufunktion() {
    // The functions that the refresh runs again: Internet, Importieren, Ordner / Exp.,
    // Aussortieren, Korrigieren and Feiertage.
    const auto labels = menuLabels();
    for (int i : {1, 3, 4, 5, 6, 7}) {
        if (labels[static_cast<std::size_t>(i)]->foreColor != kMenuWeiss) {
            return i;
        }
    }
    return -1;
}

void Zudevav::Auffrischen() {
    const ScopedFlag laeuft(auffrischenLaeuft_);
    PlayClip(8);
    // A menu function that is open runs again.
    if (const int i = offeneMenufunktion(); i >= 0) {
        menuLabels()[static_cast<std::size_t>(i)]->foreColor = kMenuWeiss;
        MenuLabel_Click(i);
        return;
    }
    if (viewerSichtbar()) {
        Aktualisieren();
    }
    NeuEinlesen();
}

void Zudevav::ListView1_DblClick() {
    if (ListView1.selectedItem < 0 || static_cast<std::size_t>(ListView1.selectedItem) >= ListView1.rowCount()) {
        return;
    }
    const auto datum = common::parseDate(
        ListView1.row(static_cast<std::size_t>(ListView1.selectedItem)).cell(common::AppointmentRecord::kDate));
    if (datum) {
        Heute.caption = weekdayInDays(sys_.clock.today(), *datum);
        statusSchatten();
    }
}

void Zudevav::ListView2_DblClick() {
    if (ListView2.selectedItem < 0 || static_cast<std::size_t>(ListView2.selectedItem) >= ListView2.rowCount()) {
        return;
    }
    const std::string_view zelle =
        ListView2.row(static_cast<std::size_t>(ListView2.selectedItem)).cell(common::AppointmentRecord::kDate);
    if (Frame5.visible) {
        return;  // the editing mode looks the date up in the text editor (to come with it)
    }
    if (const auto datum = common::parseDate(zelle)) {
        Heute.caption = weekdayInDays(sys_.clock.today(), *datum);
        statusSchatten();
    }
}

}  // namespace zudevav
