// The period arrows of the side menu (for the calendar in the viewer and for the lists), the
// month box, and the wiring of the lists and the entry bar.
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "common/utf8.h"
#include "zudevav/calendar/einstellungen.h"
#include "zudevav/mainwindow/zudevav.h"

namespace zudevav {

namespace {
const std::string kJahr = "Jahr";
}  // namespace

void Zudevav::Periodenpfeil(int sign) {
    // 1. The correcting mode (the text editor shown) comes with its function.
    // 2. The holiday mode: the year's holiday lines one year back or forward.
    if (feiertagsModus()) {
        FeiertagePfeil(sign);
        return;
    }
    const common::Date heute = sys_.clock.today();
    if (viewerSichtbar()) {
        // 3. The calendar: Text1 moves by one unit of the chosen period.
        if (common::leadingNumber(Text1.text()) <= 0) {
            Text1.setText(common::formatYmd(heute));
        }
        const auto vorher = datumAusText1();
        if (PJahr.foreColor != kMenuGelb && PMonat.foreColor != kMenuGelb && PTag.foreColor != kMenuGelb &&
            PWoche.foreColor != kMenuGelb) {
            PeriodeWaehlen(0);
        }
        if (vorher) {
            common::Date neu = *vorher;
            if (PJahr.foreColor == kMenuGelb) {
                neu = common::addYears(*vorher, sign);
            } else if (PMonat.foreColor == kMenuGelb) {
                neu = common::addMonths(*vorher, sign);
            } else if (PTag.foreColor == kMenuGelb) {
                neu = common::addDays(*vorher, sign);
            } else {
                neu = common::addDays(*vorher, 7LL * sign);
            }
            if (common::isValidDate(neu) && common::yearOf(neu) >= 100 && common::yearOf(neu) <= 9999) {
                Text1.setText(common::formatYmd(neu));
            }
        }
        const auto nachher = datumAusText1();
        const bool jahrGewechselt = vorher && nachher && common::yearOf(*vorher) != common::yearOf(*nachher);
        if (sys_.settings.getInt(kAnwendung, kOptionen, kKalenderJahr1Monat2, 1) == 2 || jahrGewechselt) {
            Aktualisieren();
        }
        const common::Date ziel = nachher ? *nachher : heute;
        brwWebZudevav.Navigate(Seitenadresse("kalender.htm", std::to_string(common::dayOfYear(ziel))));
        return;
    }
    // 4. The lists: the date stepper, in the "Heute" view when no list picture is shown.
    if (!datumAusText1()) {
        Text1.setText(common::formatYmd(heute));
    }
    if (!Bild1.visible && !Bild2.visible) {
        AnsichtHeute();
    }
    DatumSchritt(sign);
}

void Zudevav::PfeilraufB_Click() {
    Periodenpfeil(-1);
}

void Zudevav::PfeilrunterB_Click() {
    Periodenpfeil(1);
}

void Zudevav::MonatsauswahlZeigen() {
    if (Combo4.ListCount() == 0) {
        std::vector<std::string> eintraege = {kJahr};
        for (int m = 1; m <= 12; ++m) {
            eintraege.push_back(common::monthLongName(m));
        }
        Combo4.list.assign(std::move(eintraege));
    }
    FrameMonate.visible = true;
}

void Zudevav::Combo4_Click() {
    // A month puts Text1 into that month of its year (the day kept where the month has it), so a
    // calendar of month pages shows it; the page is kalender.htm in both cases.
    const std::string wahl = Combo4.text();
    const common::Date heute = sys_.clock.today();
    common::Date ziel = heute;
    if (wahl != kJahr) {
        for (int m = 1; m <= 12; ++m) {
            if (common::monthLongName(m) == wahl) {
                const common::Date basis = datumAusText1().value_or(heute);
                const int tag = std::min(common::dayOf(basis), common::daysInMonth(common::yearOf(basis), m));
                ziel = common::makeDate(common::yearOf(basis), m, tag);
                Text1.setText(common::formatYmd(ziel));
            }
        }
    }
    KalenderErstellen();
    brwWebZudevav.visible = true;
    Anordnen();
    brwWebZudevav.Navigate(Seitenadresse("kalender.htm", std::to_string(common::dayOfYear(ziel))));
    brwWebZudevav.Refresh();
    // The colour dialog (the "Kalender" function) closes.
    closeMenuFunction(2);
}

void Zudevav::ListenUndEingabeVerbinden() {
    for (ui::ListView* l : {&ListView1, &ListView2}) {
        l->backColor = ui::rgb(20, 8, 100);
        l->foreColor = ui::kWhite;
    }
    ListView1.onDblClick = [this] { ListView1_DblClick(); };
    ListView2.onDblClick = [this] { ListView2_DblClick(); };
    Heute.onClick = [this] { AnsichtHeute(); };
    ImageRefresh.onClick = [this] { Auffrischen(); };

    Text1.onChange = [this] { Text1_Change(); };
    // A click into a text box: the mouse button released over it (the cursor stands where it went).
    Text1.onMouseUp = [this](const ui::MouseArgs& m) {
        if (m.button == ui::kLeftButton) {
            Text1_Click();
        }
    };
    Text3.onMouseUp = [this](const ui::MouseArgs& m) {
        if (m.button == ui::kLeftButton) {
            Text3_Click();
        }
    };
    ImageE1b.onClick = [this] { ImageE1b_Click(); };
    ImageE2b.onClick = [this] { ImageE2b_Click(); };
    ImageEUhrB.onClick = [this] { ImageEUhrB_Click(); };
    ImageEUhr2B.onClick = [this] { ImageEUhr2B_Click(); };
    Timer.onClick = [this] { Timer_Click(); };
    jedesJahr.onClick = [this] { jedesJahr_Click(); };
    Zeitraum1.onClick = [this] { Zeitraum1_Click(); };
    Zeitraum2.onClick = [this] { Zeitraum2_Click(); };
    LabelClear.onClick = [this] { LabelClear_Click(); };
    DatumZudevav.onClick = [this] { LabelClear_Click(); };
    DatumE.onClick = [this] { DatumE_Click(); };
    UhrE.onClick = [this] { UhrE_Click(); };
    NotizE.onClick = [this] { NotizE_Click(); };
    Combo1.onClick = [this] { Combo1_Click(); };
    Combo2.onClick = [this] { Combo2_Click(); };
    Combo3.onClick = [this] { Combo3_Click(); };
    for (ui::ComboBox* c : {&Combo1, &Combo2, &Combo3}) {
        c->onCloseUp = [this, c] { exampleListClosed(*c); };
    }
    Frame3AusB.onClick = [this] {
        if (linklistenModus()) {
            LinkseiteZeigen();
        } else {
            Frame3AusB_Click();
        }
    };
    PfeilraufB.onClick = [this] { PfeilraufB_Click(); };
    PfeilrunterB.onClick = [this] { PfeilrunterB_Click(); };
}

}  // namespace zudevav
