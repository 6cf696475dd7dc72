// Form1: controls, layout, start-up, keys and the two lists.
#include "alarm/window/form1.h"

#include <algorithm>
#include <cstdlib>

#include "alarm/watcher/names.h"
#include "alarm/watcher/start_guard.h"
#include "common/date_format.h"
#include "common/date_math.h"

namespace pendix {

namespace {

// The height of Picture1, the bar holding the clock and the row of four labels beneath it.
constexpr int kBarHeight = 900;
constexpr int kButton = 360;      // the sound switch and the picture buttons under the bar
constexpr int kSmallImage = 240;  // "Kalender starten" and refresh
constexpr int kBottomLabel = 300;

// Builds a font with the given name, size and weight; everything else keeps ui::Font's defaults.
ui::Font arial(double size, bool bold) {
    ui::Font f;
    f.name = "Arial";
    f.size = size;
    f.bold = bold;
    return f;
}

}  // namespace

// The constructor sets the controls' fixed properties first, then connects their events, then
// places them. The watcher gets the settings and both folders from sys_.
Form1::Form1(platform::Services& sys, SymbolCheck drawsSymbol)
    : ui::Form("Form1"),
      sys_(sys),
      drawsSymbol_(std::move(drawsSymbol)),
      watcher_(sys.settings, sys.dataFolder, sys.programFolder()) {
    width = 4500;
    height = 6750;
    keyPreview = true;
    icon = "pendix.svg";

    Image7.picture = "pendix_hintergrund.svg";
    Image7.stretch = true;
    Picture1.backColor = ui::kInfoBackground;
    Picture1.stretch = false;
    // These labels live inside Picture1, so layoutControls positions them relative to the bar, not
    // the form.
    for (ui::Label* l : {&Label1, &Label2, &MSymbolUhr, &Autostart, &Label5}) {
        l->setContainer(Picture1);
        l->backStyle = ui::BackStyle::Transparent;
        l->foreColor = ui::kBlack;
        l->alignment = ui::Alignment::Center;
    }
    Label1.font = arial(18, true);
    Label1.toolTipText = "Menü   (Programm beenden)";
    Label2.font = arial(9, true);
    MSymbolUhr.caption = " Icon";
    MSymbolUhr.font = arial(9, true);
    MSymbolUhr.toolTipText = "Kopiert Icon (Programmsymbol) auf den Bildschirm und in Autostart. Grün = vorhanden";
    Autostart.caption = "Autostart";
    Autostart.font = arial(9, true);
    // A symbol-font caption. Form_Load replaces it with "?" in Arial when drawsSymbol_ reports
    // that the font cannot draw it.
    Label5.caption = "s";
    Label5.font.name = "Marlett";
    Label5.font.size = 12;
    Label5.toolTipText = "Hilfe, Info";

    for (ui::Label* l : {&MMusikB, &MMusik, &MMusikBB}) {
        l->backStyle = ui::BackStyle::Transparent;
        l->foreColor = kStateGreen;
        l->font = arial(12, true);
        l->alignment = ui::Alignment::Center;
    }
    MMusikB.caption = "(((";
    MMusikBB.caption = ")))";
    MMusik.caption = "%";
    MMusik.font.name = "Wingdings";
    MMusik.font.size = 16;
    // The hint for the right mouse button is stored in tag, not in the tooltip.
    MMusik.tag = "Rechte Maustaste: Weckermusik auswählen...";

    Image5.picture = "pendix_kalender.svg";
    Image5.stretch = true;
    Image5.toolTipText = "Kalender starten";
    Image6.picture = "pendix_neu.svg";
    Image6.stretch = true;
    Image6.toolTipText = "neu einlesen, aktualisieren (Refresh)";
    Image3.picture = "pendix_ab.svg";
    Image3.stretch = true;
    Image3.toolTipText = "Liste ein/ausblenden";
    Image3.visible = false;  // lies under Image4 and shows while the list is rolled up
    Image4.picture = "pendix_auf.svg";
    Image4.stretch = true;
    Image4.toolTipText = "Liste ein/ausblenden";
    Image1.picture = "pendix_min.svg";
    Image1.stretch = true;
    Image1b.picture = "pendix_min_b.svg";
    Image1b.stretch = true;
    Image1b.toolTipText = "Minimieren (in Startleiste)";
    Image1b.visible = false;

    for (ui::ListView* list : {&ListView1, &ListView2}) {
        list->checkboxes = true;
        list->multiSelect = false;
        list->font = arial(12, false);
    }
    // Only one list is visible at a time; Label3_Click and Label4_Click swap which one.
    ListView2.visible = false;

    for (ui::Label* l : {&Label3, &Label4, &Label7, &Label6}) {
        l->backStyle = ui::BackStyle::Transparent;
        l->font = arial(10, false);
        l->foreColor = ui::kWhite;
    }
    Label3.caption = "Heute";
    Label4.caption = "Morgen";
    Label7.caption = "r";
    Label7.font.name = "Marlett";
    Label7.alignment = ui::Alignment::Center;
    Label7.toolTipText = "Programm minimieren...";
    Label6.caption = "r";
    Label6.font.name = "Marlett";
    Label6.toolTipText = "Programm minimieren...";
    // Label6 starts hidden. Its click unloads the form, which is different from Label7's minimise.
    Label6.visible = false;

    Text3.multiLine = true;
    Text3.locked = true;
    Text3.visible = false;
    Text3.backColor = kText3Back;
    Text3.foreColor = ui::kBlack;
    Text3.font = arial(12, true);

    mnuBeenden.caption = "Beenden";
    mnuTaskicon.caption = "Taskicon";
    static const char* const kItems[] = {"AlmarekWECKER anzeigen",
                                         "AlmarekWECKER ausblenden",
                                         "Fenster transparent     Ein/Aus",
                                         "Feiertage melden   Ein/Aus",
                                         "-",
                                         "Programm AlmarekWECKER &beenden",
                                         "[ Abbrechen ]"};
    // i is captured by value, so each of the seven items passes its own index to
    // mnuTaskklick_Click.
    for (int i = 0; i < 7; ++i) {
        auto& item = mnuTaskicon.addItem(kItems[i], [this, i] { mnuTaskklick_Click(i); });
        item.name = "mnuTaskklick";
        item.index = i;
    }
    wireEvents();
    layoutControls();
}

// Connects every event to its handler. It runs once, from the constructor.
void Form1::wireEvents() {
    onLoad = [this] { Form_Load(); };
    onResize = [this] { Form_Resize(); };
    onQueryUnload = [this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); };
    onKeyDown = [this](int& key, int shift) { Form_KeyDown(key, shift); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Label3.onClick = [this] { Label3_Click(); };
    Label4.onClick = [this] { Label4_Click(); };
    Image4.onClick = [this] { Image4_Click(); };
    Image3.onClick = [this] { Image3_Click(); };
    Image5.onClick = [this] { Image5_Click(); };
    Image6.onClick = [this] { Image6_Click(); };
    MSymbolUhr.onClick = [this] { MSymbolUhr_Click(); };
    Autostart.onClick = [this] { Autostartpruefen(); };
    Label5.onClick = [this] { Image1b.visible = true; };
    Label1.onClick = [this] { PopupMenu(mnuTaskicon); };
    Image7.onClick = [this] { PopupMenu(mnuTaskicon); };
    for (ui::Label* l : {&MMusikB, &MMusik, &MMusikBB}) {
        l->onMouseUp = [this](const ui::MouseArgs& a) { MMusik_MouseUp(a.button); };
    }
    // Minimising is shared by Label7 and Image1b, and each minimise plays the "ausblenden" clip.
    auto minimise = [this] {
        windowState = ui::WindowState::Minimized;
        PlayClip("ausblenden");
    };
    Label7.onClick = minimise;
    Image1b.onClick = minimise;
    Label6.onClick = [this] { Unload(ui::kUnloadFromCode); };
    // Hovering over Image1 swaps it for Image1b. restoreImage1 swaps them back whenever the mouse
    // moves over the form, the background or either list.
    Image1.onMouseMove = [this](const ui::MouseArgs&) {
        Image1b.visible = true;
        Image1.visible = false;
    };
    auto restoreImage1 = [this](const ui::MouseArgs&) {
        Image1.visible = true;
        Image1b.visible = false;
        Taskicon_Haken();
    };
    onMouseMove = restoreImage1;
    Image7.onMouseMove = restoreImage1;
    ListView1.onMouseMove = restoreImage1;
    ListView2.onMouseMove = restoreImage1;
    ListView1.onDblClick = [this] { ListView_DblClick(ListView1); };
    ListView2.onDblClick = [this] { ListView_DblClick(ListView2); };
    ListView1.onColumnClick = [this](std::size_t c) { ListView_ColumnClick(ListView1, c); };
    ListView2.onColumnClick = [this](std::size_t c) { ListView_ColumnClick(ListView2, c); };
    sys_.tray.onEvent = [this](int code) { TrayEvent(code); };
}

void Form1::Form_Resize() {
    layoutControls();
}

// Margins are 2.5% of the form's size. With the starting 4500 x 6750, mx = 112 and my = 168
// because integer division rounds down.
void Form1::layoutControls() {
    const int w = width;
    const int h = height;
    const int mx = w * 25 / 1000;
    const int my = h * 25 / 1000;
    Image7.Move(0, 0, w, h);
    // Widths and heights are clamped at 0 so a very small form does not produce negative sizes.
    const int barWidth = std::max(0, w - 2 * mx);
    Picture1.Move(mx, my, barWidth, kBarHeight);
    // The labels inside the bar use Picture1's inner width, not the form's width.
    const int inner = Picture1.scaleWidth();
    // Label1 fills the top 570 of the bar's 900. The row of four labels, each 300 high, starts
    // there.
    const int bottomRow = kBarHeight - 330;
    Label1.Move(0, 0, inner, bottomRow);
    Label2.Move(0, bottomRow, inner * 3 / 10, 300);
    MSymbolUhr.Move(inner * 3 / 10, bottomRow, inner * 3 / 10, 300);
    Autostart.Move(inner * 6 / 10, bottomRow, inner * 3 / 10, 300);
    // Label5 takes whatever is left, so the four widths add up to inner exactly. With inner = 4000
    // the first three are 1200 each and Label5 is 400.
    Label5.Move(inner * 9 / 10, bottomRow, inner - inner * 9 / 10, 300);

    const int underBar = Picture1.top + Picture1.height;
    MMusikB.Move(mx, underBar + 100, kButton, kButton);
    MMusik.Move(MMusikB.right(), MMusikB.top - 50, kButton, kButton);
    MMusikBB.Move(MMusik.right(), MMusikB.top, kButton, kButton);
    // Image1 sits at the right margin with Image1b on the same spot. Image4 sits to its left with
    // Image3 on the same spot, so each pair shows one control at a time.
    Image1.Move(w - mx - kButton, underBar, kButton, kButton);
    Image1b.Move(Image1.left, Image1.top, kButton, kButton);
    Image4.Move(Image1.left - kButton, underBar, kButton, kButton);
    Image3.Move(Image4.left, Image4.top, kButton, kButton);

    // The lists start two button heights (720) below the bar. Image5 and Image6 end exactly at
    // that line.
    const int y0 = underBar + MMusikB.height + Image1.height;
    Image5.Move(mx, y0 - kSmallImage, kSmallImage, kSmallImage);
    Image6.Move(Image5.right() + 60, Image5.top, kSmallImage, kSmallImage);
    const int listHeight = std::max(0, h - my - kBottomLabel - y0);
    for (ui::Control* c : {static_cast<ui::Control*>(&ListView1), static_cast<ui::Control*>(&ListView2)}) {
        c->Move(mx, y0, barWidth, listHeight);
    }
    // Text3 is only moved while hidden, so a shown Text3 keeps its place through a resize.
    if (!Text3.visible) {
        Text3.Move(mx, y0, barWidth, listHeight);
    }
    const int under = y0 + listHeight;
    Label3.Move(mx, under, 900, kBottomLabel);
    Label4.Move(w - mx - 900, under, 900, kBottomLabel);
    // Label7 is centred in the bottom row, and Label6 sits just to its right.
    Label7.Move((w - 400) / 2, under, 400, kBottomLabel);
    Label6.Move(Label7.left + 400, under, 300, kBottomLabel);
}

void Form1::Form_Load() {
    const auto now = sys_.clock.now();
    // The window opens 40 pixels from the screen's right and top edges, never left of 0.
    left = std::max(0, screenWidth - width - 40 * ui::kTwipsPerPixel);
    top = 40 * ui::kTwipsPerPixel;
    mnuBeenden.visible = false;
    mnuTaskicon.visible = false;
    caption = common::formatMmmm(now.date);
    // The timer and the window stay off until the start checks have passed.
    Timer1.enabled = false;
    visible = false;
    Image3.toolTipText = sys_.programFolder().string() + "/";
    Label3.foreColor = kStateGreen;

    const StartDecision decision = passStartGuards(sys_.settings, sys_.instances, sys_.dialogs);
    if (decision == StartDecision::End) {
        // On End the form stays hidden with its timer off; endRequested_ tells the caller to
        // close.
        endRequested_ = true;
        return;
    }
    if (decision == StartDecision::ShowWithTray) {
        sys_.tray.remove();
        visible = true;
        windowState = ui::WindowState::Normal;
        // A stored TaskiconStart of -1 also counts as on, because only its magnitude is tested.
        if (std::abs(sys_.settings.getInt("AlmarekWECKER", kOptionen, "TaskiconStart", 1)) > 0) {
            renewTray();
        }
    } else {
        // ShowWithoutTray: the window is shown beside the running instance without touching the
        // tray.
        visible = true;
        windowState = ui::WindowState::Normal;
    }
    (void)sys_.settings.save(kAppProduktName, kSettingOrdner, "Programm_gestartet", formatDddDate(now, false));
    (void)sys_.settings.save("AlmarekWECKER", kOptionen, "Taskicon",
                             sys_.settings.get("AlmarekWECKER", kOptionen, "TaskiconStart", "1"));

    // Symbol fonts: where the font on the system does not draw a control's symbol, the control
    // takes its plain caption.
    auto draws = [this](const ui::Label& l) { return drawsSymbol_ && drawsSymbol_(l.font.name, l.caption); };
    // Without a drawsSymbol_ function, draws is false, so every symbol caption falls back to plain
    // text.
    if (!draws(Label5)) {
        Label5.font.name = "Arial";
        Label5.caption = "?";
    }
    for (ui::Label* l : {&Label6, &Label7}) {
        if (!draws(*l)) {
            l->font.name = "Arial";
            l->caption = "x";
        }
    }
    if (!draws(MMusik)) {
        MMusik.font.name = "Arial";
        MMusik.caption = "Al";
    }
    MusikAnzeige();
    startTime_ = now;
    // The first minute step searches from the start minute on, so warnings due in the minute of
    // the start still ring.
    watcher_.watchFrom(now);
    visible = true;
    windowState = ui::WindowState::Normal;
    // The timer is started last, after every state it reads has been set.
    Timer1.enabled = true;
}

// Escape returns to the today list, stops the sound, and calls Transparenz when Fenstertransparent
// is set. F1 opens the info box.
void Form1::Form_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode == ui::key::Escape) {
        Label3_Click();
        StopSound();
        if (Fenstertransparent) {
            Transparenz();
        }
    } else if (keyCode == ui::key::F1) {
        InfoBox();
    }
}

// There is no separate flag: the tomorrow view is on exactly when Label4 has the green set by
// Label4_Click, and Label3_Click resets it to white.
bool Form1::tomorrowShown() const {
    return Label4.foreColor == kStateGreen;
}

void Form1::Label3_Click() {
    ListView1.visible = true;
    ListView2.visible = false;
    Label3.foreColor = kStateGreen;
    Label3.font.bold = true;
    Label4.foreColor = ui::kWhite;
    Label4.font.bold = false;
    const auto today = sys_.clock.today();
    // The tooltip reads "Heute Ddd dd-mmm-yyyy", where the day is the first two characters of the
    // dd.mm.yyyy form.
    Label3.toolTipText = "Heute " + common::formatDdd(today) + " " + common::formatDdMmYyyy(today).substr(0, 2) + "-" +
                         common::formatMmm(today) + "-" + std::to_string(common::yearOf(today));
}

void Form1::Label4_Click() {
    ListView2.visible = true;
    ListView1.visible = false;
    Label4.foreColor = kStateGreen;
    Label4.font.bold = true;
    Label3.foreColor = ui::kWhite;
    Label3.font.bold = false;
    const auto tomorrow = common::addDays(sys_.clock.today(), 1);
    Label4.toolTipText = "Morgen " + common::formatDdd(tomorrow) + " " + common::formatDdMmYyyy(tomorrow).substr(0, 2) +
                         "-" + common::formatMmm(tomorrow) + "-" + std::to_string(common::yearOf(tomorrow));
}

bool Form1::rolledUp() const {
    // The window counts as rolled up while it is shorter than three times the height Image4_Click
    // shrank it to.
    return height < 3 * RolladenMin;
}

// The height is saved in tag, then the form is cut to 400 below the top of the lists. That height
// is stored in RolladenMin.
void Form1::Image4_Click() {
    tag = std::to_string(height);
    height = ListView1.top + 400;
    RolladenMin = height;
    Image4.visible = false;
    Image3.visible = true;
}

void Form1::Image3_Click() {
    // Without a saved height the form keeps its current size, and only the buttons swap.
    if (!tag.empty()) {
        height = std::stoi(tag);
    }
    Image4.visible = true;
    Image3.visible = false;
    // The lists are laid out and refreshed after unrolling, because their height changed.
    layoutControls();
    Aktueller_Termin();
}

void Form1::fillList(ui::ListView& list, const DayList& rows, const common::Date& day, bool withColumns) {
    if (withColumns) {
        list.clearColumns();
        list.font.size = 12;
        // Tag, Q and KW start at width 0, which hides them; a click on the first header shows Q
        // and KW.
        list.addColumn(">", 280);
        list.addColumn(common::formatDdd(day), 800);
        list.addColumn("Tag", 0);
        list.addColumn("Q", 0);
        list.addColumn("KW", 0);
        list.addColumn("Notiz", 30000);
    }
    std::vector<ui::ListItem> items;
    items.reserve(rows.size());
    for (const ListRow row : rows) {
        ui::ListItem item;
        for (std::size_t i = 0; i < ListRow::kColumns; ++i) {
            item.setCell(i, row.cell(i));
        }
        item.checked = row.checked();
        // The row standing for an empty day is marked as a placeholder by comparing its note with
        // kKeineEintraege.
        item.placeholder = row.note() == kKeineEintraege;
        items.push_back(std::move(item));
    }
    // Rows are put in unsorted, in the watcher's order. sortKey and sortOrder only set the state
    // that a column click toggles from.
    list.sorted = false;
    list.setRows(std::move(items));
    list.sortKey = 1;
    list.sortOrder = ui::SortOrder::Ascending;
}

void Form1::showLists(bool withColumns) {
    const auto today = sys_.clock.today();
    fillList(ListView1, watcher_.today(), today, withColumns);
    fillList(ListView2, watcher_.tomorrow(), common::addDays(today, 1), withColumns);
    const auto& next = watcher_.next();
    // The next appointment is selected only when its index lies within ListView1's rows; otherwise
    // the selection is left as it is.
    if (next.selectedRow >= 0 && static_cast<std::size_t>(next.selectedRow) < ListView1.rowCount()) {
        ListView1.selectNone();
        ListView1.setSelected(static_cast<std::size_t>(next.selectedRow), true);
        ListView1.selectedItem = next.selectedRow;
        ListView1.EnsureVisible(static_cast<std::size_t>(next.visibleRow));
        if (ListView1.visible) {
            // SetFocus is only called while the today list is on screen, so a hidden list never
            // takes the focus.
            ListView1.SetFocus();
        }
    }
    ListView1.toolTipText = watcher_.listTooltip();
    // Records the watcher's evaluation count so the form can tell when the watcher has evaluated
    // again and the lists need showing.
    evaluationSeen_ = watcher_.evaluations();
}

void Form1::Termine() {
    mousePointer = ui::kHourglassPointer;
    watcher_.Termine(sys_.clock.now());
    showLists(true);
    // A rebuild always returns the window to the today view.
    if (tomorrowShown()) {
        Label3_Click();
    }
    mousePointer = ui::kDefaultPointer;
}

const std::string& Form1::Aktueller_Termin() {
    // The flag is read before the call, so columns are rebuilt only when this call is the one that
    // builds the lists for the first time.
    const bool built = watcher_.listsBuilt();
    watcher_.Aktueller_Termin(sys_.clock.now());
    showLists(!built);
    return watcher_.upcoming();
}

void Form1::Image6_Click() {
    // Refresh reads the file again before calling Symbolsuchen.
    Termine();
    Symbolsuchen();
}

void Form1::ListView_DblClick(ui::ListView& list) {
    // Nothing happens without a valid selected row.
    if (list.selectedItem < 0 || static_cast<std::size_t>(list.selectedItem) >= list.rowCount()) {
        return;
    }
    const auto& row = list.row(static_cast<std::size_t>(list.selectedItem));
    std::string text;
    // The first six cells are joined with tabs for the message box.
    for (std::size_t i = 0; i < 6; ++i) {
        if (i > 0) {
            text += '\t';
        }
        text += row.cell(i);
    }
    BringToFront();
    sys_.dialogs.msgBox(text, platform::Buttons::OK, platform::Icon::Information, 1, std::string(kProduktName), true);
}

void Form1::ListView_ColumnClick(ui::ListView& list, std::size_t column) {
    list.sortKey = column;
    // Each header click flips the order, also when it switches to another column.
    list.sortOrder = list.sortOrder == ui::SortOrder::Ascending ? ui::SortOrder::Descending : ui::SortOrder::Ascending;
    list.sorted = true;
    list.Sort();
    // The first header toggles between ">" and "<": "<" shows Q (500) and KW (1000), and ">" hides
    // them again. This needs more than four columns.
    if (column == 0 && list.columns().size() > 4) {
        const bool open = list.columns()[0].text == ">";
        list.setColumnText(0, open ? "<" : ">");
        list.setColumnWidth(3, open ? 500 : 0);
        list.setColumnWidth(4, open ? 1000 : 0);
    }
}

}  // namespace pendix
