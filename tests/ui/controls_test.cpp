/*
 * Tests of the form and control classes: how controls register with a form, how key, press and
 * focus events pass between form and control, which property writes mark a control as changed,
 * loading and unloading, and the text, list, combo, file-pattern, rich-text and colour helpers.
 * TestForm appends every event it receives to log, so most tests check the order of calls by
 * comparing that one string.
 */
#include <gtest/gtest.h>

#include "ui/controls.h"

namespace {

// Controls declared as members register themselves in declaration order: Frame1, Text1, then the
// three MSymbol1 elements indexed 1 to 3.
class TestForm : public ui::Form {
  public:
    TestForm() : ui::Form("TestForm") {
        Text1.onChange = [this] { log += "change(" + Text1.text() + ")"; };
        Text1.onKeyUp = [this](int& key, int) { log += "text-key" + std::to_string(key); };
        // Logs the key and shift state, and swallows F11 by setting key to 0, so the control's own
        // handler never sees it.
        onKeyUp = [this](int& key, int shift) {
            log += "form-key" + std::to_string(key) + "/" + std::to_string(shift) + ";";
            if (key == ui::key::F11) {
                key = 0;
            }
        };
        // The unload mode is logged and cancel follows refuseClose, so a test can refuse a close
        // and see which mode asked.
        onQueryUnload = [this](int& cancel, int mode) {
            log += "query" + std::to_string(mode) + ";";
            cancel = refuseClose ? 1 : 0;
        };
        onLoad = [this] { log += "load;"; };
        onActivate = [this] { log += "activate;"; };
    }
    ui::Frame Frame1{this, "Frame1"};
    ui::TextBox Text1{this, "Text1"};
    ui::ControlArray<ui::Image> MSymbol1{this, "MSymbol1", 1, 3};
    std::string log;
    bool refuseClose = false;
};

TEST(Form, ControlsRegisterInOrderAndAreFoundByNameAndIndex) {
    TestForm f;
    // One frame, one text box and three array elements make five.
    ASSERT_EQ(f.controls().size(), 5u);
    EXPECT_EQ(f.controls()[0], &f.Frame1);
    EXPECT_EQ(f.find("MSymbol1", 2), &f.MSymbol1(2));
    EXPECT_EQ(f.find("Text1"), &f.Text1);
    EXPECT_EQ(f.find("Nichts"), nullptr);
    // A control cannot be its own container.
    EXPECT_THROW(f.Text1.setContainer(f.Text1), std::logic_error);
    f.MSymbol1(1).setContainer(f.Frame1);
    f.Frame1.visible = false;
    // visibleOnForm follows the container: element 1 sits in the hidden Frame1, while element 2
    // stays directly on the form.
    EXPECT_FALSE(f.MSymbol1(1).visibleOnForm());
    EXPECT_TRUE(f.MSymbol1(2).visibleOnForm());
}

TEST(Form, KeyPreviewLetsTheFormSeeAndSwallowKeysFirst) {
    TestForm f;
    f.keyPreview = true;
    // With keyPreview the form's handler runs before the control's; Ctrl shows as shift 2 in the
    // log, and F11 (122) is swallowed by the form, so no text-key122 follows it.
    f.keyUpFrom(&f.Text1, 65, ui::kCtrlMask);
    f.keyUpFrom(&f.Text1, ui::key::F11, 0);
    EXPECT_EQ(f.log, "form-key65/2;text-key65form-key122/0;");
}

TEST(Form, AKeysReleaseCarriesTheShiftStateItWasPressedWith) {
    TestForm f;
    f.keyPreview = true;
    // The Alt held at key-down (shift 4) is remembered for that key's release even though Alt
    // (Menu, 18) came up first; the next release of H has no recorded press and reports 0.
    f.keyDownFrom(&f.Text1, 'H', ui::kAltMask);
    f.keyUpFrom(&f.Text1, ui::key::Menu, 0);  // Alt comes up first
    f.keyUpFrom(&f.Text1, 'H', 0);
    f.keyUpFrom(&f.Text1, 'H', 0);  // a later release alone has no Alt
    EXPECT_EQ(f.log, "form-key18/0;text-key18form-key72/4;text-key72form-key72/0;text-key72");
}

TEST(Form, KeyPressesReachFormAndControlAndAltLettersTypeNothing) {
    TestForm f;
    f.keyPreview = true;
    f.onKeyPress = [&](int& ascii) {
        f.log += "form-press" + std::to_string(ascii) + ";";
        if (ascii == 'x') {
            ascii = 0;
        }
    };
    f.Text1.onKeyPress = [&](int& ascii) { f.log += "text-press" + std::to_string(ascii) + ";"; };
    // The return value is the character actually typed; once the form turns 'x' into 0, the
    // control's press handler is skipped, as the missing text-press120 shows.
    EXPECT_EQ(f.keyPressFrom(&f.Text1, 'h', 0), 'h');
    EXPECT_EQ(f.keyPressFrom(&f.Text1, 'x', 0), 0);
    // Alt+H is a menu key: nothing is typed and no key press runs; Ctrl+Alt (AltGr) types.
    EXPECT_EQ(f.keyPressFrom(&f.Text1, 'h', ui::kAltMask), 0);
    // Alt together with Ctrl passes the character through and runs both handlers, unlike Alt
    // alone.
    EXPECT_EQ(f.keyPressFrom(&f.Text1, '@', ui::kAltMask | ui::kCtrlMask), '@');
    EXPECT_EQ(f.log, "form-press104;text-press104;form-press120;form-press64;text-press64;");
}

TEST(Form, FocusMovesRunLostAndGotFocusWhetherCodeOrUserMovedIt) {
    TestForm f;
    ui::TextBox text2{&f, "Text2"};
    f.Text1.onGotFocus = [&] { f.log += "got1;"; };
    f.Text1.onLostFocus = [&] { f.log += "lost1;"; };
    text2.onGotFocus = [&] { f.log += "got2;"; };
    // focusStamp changes only when code moves the focus, so the binder knows when to move the
    // widget.
    const unsigned long stamp = f.focusStamp();
    f.Text1.SetFocus();
    EXPECT_TRUE(f.Text1.hasFocus());
    EXPECT_NE(f.focusStamp(), stamp);  // the binder moves the widget's focus
    f.Text1.SetFocus();                // already there: no events
    const unsigned long byCode = f.focusStamp();
    // focusChangedTo reports a move the user made: it runs the focus events and sets activeControl
    // but leaves the stamp alone.
    f.focusChangedTo(&text2);  // the user clicked into Text2
    EXPECT_EQ(f.activeControl(), &text2);
    EXPECT_EQ(f.focusStamp(), byCode);  // the widgets stay as the user left them
    // The second SetFocus added nothing; the user's move ran Text1's lost and Text2's got events.
    EXPECT_EQ(f.log, "got1;lost1;got2;");
}

TEST(Form, OnlyRealChangesPutAControlOnTheListOfChangedControls) {
    TestForm f;
    // Empties the list first so the changes made during construction do not count.
    f.takeChangedControls();
    const unsigned long revision = f.Frame1.revision();
    // Writing a value a property already holds neither raises the revision nor lists the control.
    f.Frame1.visible = true;  // it is visible already
    f.Frame1.caption = "";
    EXPECT_TRUE(f.takeChangedControls().empty());
    EXPECT_EQ(f.Frame1.revision(), revision);

    f.Frame1.caption = "Termine";
    f.Frame1.backColor = ui::kYellow;
    f.Text1.font.size = 14;
    f.Text1.setText("2025-05-02");
    f.Frame1.caption += "!";
    // Each control appears once, in the order it first changed, even though Frame1 was written
    // three times; a nested font property counts for Text1.
    EXPECT_EQ(f.takeChangedControls(), (std::vector<ui::Control*>{&f.Frame1, &f.Text1}));
    EXPECT_EQ(f.Frame1.caption, "Termine!");
    EXPECT_TRUE(f.takeChangedControls().empty());

    // The form's own properties count for its window.
    const unsigned long fenster = f.revision();
    // The form's own caption raises the form's revision but never puts the form on the list of
    // changed controls.
    f.caption = "Neu";
    EXPECT_GT(f.revision(), fenster);
    EXPECT_TRUE(f.takeChangedControls().empty());
}

TEST(Form, ShowLoadsOnceAndUnloadCanBeCancelled) {
    TestForm f;
    f.Show();
    f.Hide();
    f.Show();
    // Load runs only on the first Show; activate runs on every Show.
    EXPECT_EQ(f.log, "load;activate;activate;");
    f.refuseClose = true;
    // A refused unload returns false and the form stays loaded; the log shows this mode as 1 and
    // the default mode as 0.
    EXPECT_FALSE(f.Unload(ui::kUnloadFromControlMenu));
    EXPECT_TRUE(f.loaded());
    f.refuseClose = false;
    EXPECT_TRUE(f.Unload());
    EXPECT_FALSE(f.loaded());
    EXPECT_FALSE(f.visible);
    EXPECT_EQ(f.log, "load;activate;activate;query0;query1;");
}

TEST(Form, EachShowNamesItsOwnerAndAShowWithoutOneLeavesNone) {
    TestForm haupt;
    TestForm dialog;
    // The owner is given with each Show and not kept from an earlier one.
    dialog.Show(ui::kModeless, &haupt);
    EXPECT_EQ(dialog.owner(), &haupt);
    dialog.Hide();
    // Shown again on its own: the focus must not go back to the window that owned it before.
    dialog.Show();
    EXPECT_EQ(dialog.owner(), nullptr);
    // Passing the form itself as owner leaves it without one.
    dialog.Show(ui::kModeless, &dialog);  // a form never owns itself
    EXPECT_EQ(dialog.owner(), nullptr);
}

TEST(TextBox, SettingTheTextRaisesChangeOnlyWhenItDiffers) {
    TestForm f;
    f.Text1.setText("2025-05-02");
    // The second call sets the same text and raises no change event.
    f.Text1.setText("2025-05-02");
    EXPECT_EQ(f.log, "change(2025-05-02)");
}

TEST(TextBox, SelectionCountsCharactersNotBytes) {
    TestForm f;
    // Positions count characters: start 5 and length 4 give "Größ"; replacing it with "Maß" gives
    // "Über Maße" and moves selStart to 5 + 3 = 8; a start of 99 puts the cursor at the end, 9.
    f.Text1.setText("Über Größe");
    f.Text1.selStart = 5;
    f.Text1.selLength = 4;
    EXPECT_EQ(f.Text1.selText(), "Größ");
    f.Text1.setSelText("Maß");
    EXPECT_EQ(f.Text1.text(), "Über Maße");
    EXPECT_EQ(f.Text1.selStart, 8);
    f.Text1.selStart = 99;
    EXPECT_EQ(f.Text1.cursor(), 9);
}

TEST(StringList, SortedListsOrderIgnoringCaseWhenRead) {
    ui::StringList list;
    list.setSorted(true);
    // The sorted order ignores case, giving A, b, C, with "ä" after them at index 3; an index past
    // the end reads as "".
    for (const char* s : {"b", "A", "ä", "C"}) {
        list.add(s);
    }
    EXPECT_EQ(list.text(0), "A");
    EXPECT_EQ(list.text(1), "b");
    EXPECT_EQ(list.text(2), "C");
    EXPECT_EQ(list.indexOf("ä"), 3);
    EXPECT_EQ(list.text(7), "");
}

TEST(ComboBox, ChoosingAnItemSetsTheTextAndRaisesClick) {
    ui::Form f("f");
    ui::ComboBox combo(&f, "Combo4");
    int clicks = 0;
    combo.onClick = [&] { ++clicks; };
    combo.AddItem("Jahr");
    combo.AddItem("Mai");
    combo.setListIndex(1);
    // An index past the end changes neither the text nor the click count, so only the choice of
    // index 1 counts.
    combo.setListIndex(5);  // out of range: nothing happens
    EXPECT_EQ(combo.text(), "Mai");
    EXPECT_EQ(clicks, 1);
}

TEST(FileListBox, PatternsMatchIgnoringCase) {
    struct Case {
        const char* name;
        const char* patterns;
        bool match;
    };
    // A semicolon separates patterns, * and ? are wildcards, "*.htm" does not match ".html", and
    // "*.*" matches a name without a dot.
    for (const Case& c : {Case{"Zindor.TXT", "*.txt", true}, Case{"kalender.htm", "*.txt;*.htm", true},
                          Case{"a.html", "*.htm", false}, Case{"x", "*.*", true}, Case{"b1.wav", "b?.wav", true}}) {
        EXPECT_EQ(ui::matchesFilePattern(c.name, c.patterns), c.match) << c.name << " " << c.patterns;
    }
}

TEST(RichTextBox, SelectionColourMarksTheSelectedRange) {
    ui::Form f("f");
    ui::RichTextBox box(&f, "Texteditor");
    box.setText("2025-05-02\tTermin");
    box.selStart = 0;
    box.selLength = 7;
    // Colouring the selection adds one run covering characters 0 to 6 in red.
    box.setSelColor(ui::kRed);
    ASSERT_EQ(box.runs().size(), 1u);
    EXPECT_EQ(box.runs()[0], (ui::TextRun{0, 7, ui::kRed, false, 0}));
    // An edit by the user drops the colour runs.
    box.userEdited("neu", 3);
    EXPECT_TRUE(box.runs().empty());
}

TEST(RichTextBox, PiecesOfTheProgramAreRecordedForTheBinderAndTheUsersArriveAsPieces) {
    ui::Form f("f");
    ui::RichTextBox box(&f, "Texteditor");
    int changes = 0;
    box.onChange = [&] { ++changes; };
    box.setText("Zeile 1\n");
    // Pieces are counted from this revision, the one just after the whole text was set.
    const unsigned long nachSetText = box.textRevision();
    box.appendText("Grüße 2\n");
    box.appendText("Zeile 3");
    EXPECT_EQ(box.text(), "Zeile 1\nGrüße 2\nZeile 3");
    // Length counts characters: 8 + 8 + 7 = 23, although the two umlauts would make it 25 in
    // bytes.
    EXPECT_EQ(box.length(), 23);
    EXPECT_EQ(changes, 3);
    // From the whole text on, the binder gets the two pieces; from before it, none (it puts the
    // whole text in).
    const auto stuecke = box.splicesSince(nachSetText);
    ASSERT_TRUE(stuecke.has_value());
    ASSERT_EQ(stuecke->size(), 2u);
    // The second piece starts after "Zeile 1\n" and "Grüße 2\n", at 8 + 8 = 16.
    EXPECT_EQ((*stuecke)[1].start, 16);
    EXPECT_EQ((*stuecke)[1].inserted, "Zeile 3");
    // From a revision before setText there are no pieces, and the binder has to take the whole
    // text.
    EXPECT_FALSE(box.splicesSince(nachSetText - 1).has_value());
    // splicesApplied discards the recorded pieces, so none are left from the current revision.
    box.splicesApplied();
    EXPECT_TRUE(box.splicesSince(box.textRevision())->empty());

    // The user types "ue" over "ü" (characters, not bytes), the cursor after it; a run behind moves.
    box.selStart = 16;
    box.selLength = 5;
    box.setSelColor(ui::kBlue);  // "Zeile" of line 3
    // "ü" is character 10 of the text; "ue" replaces it and makes the text one character longer,
    // so the run behind it moves from 16 to 17 and keeps its length of 5.
    box.userReplaced(10, 1, "ue", 12);
    EXPECT_EQ(box.text(), "Zeile 1\nGrueße 2\nZeile 3");
    EXPECT_EQ(box.selStart, 12);
    EXPECT_EQ(box.runs().at(0).start, 17);
    EXPECT_EQ(box.runs().at(0).length, 5);
    // Typing inside the run makes it longer; removing it all drops it.
    box.userReplaced(19, 0, "xx", 21);
    EXPECT_EQ(box.runs().at(0).length, 7);
    // Removing 17 to 23 covers the whole run, so it is dropped; the three user edits bring the
    // change count from 3 to 6.
    box.userReplaced(17, 7, "", 17);
    EXPECT_TRUE(box.runs().empty());
    EXPECT_EQ(box.text(), "Zeile 1\nGrueße 2\n 3");
    EXPECT_EQ(changes, 6);
    // The selection replaced from code is a piece too.
    const unsigned long vorher = box.textRevision();
    box.selStart = 0;
    box.selLength = 5;
    box.setSelText("Reihe");
    EXPECT_EQ(box.text(), "Reihe 1\nGrueße 2\n 3");
    EXPECT_EQ(box.splicesSince(vorher)->size(), 1u);
    box.selStart = 8;
    box.selLength = 5;
    // Characters 8 to 12 of the new text are "Grueß".
    EXPECT_EQ(box.selText(), "Grueß");
}

TEST(Color, ValuesAreBlueGreenRed) {
    // rgb puts red in the low byte and blue in the high one: 31 becomes 0x1F at the bottom and 143
    // becomes 0x8F at the top.
    EXPECT_EQ(ui::rgb(31, 11, 143), 0x8F0B1Fu);
    EXPECT_EQ(ui::rgb(255, 128, 128), 0x8080FFu);  // the refused address box
    // resolveColor turns named colours into values; kButtonFace becomes 240, 240, 240.
    EXPECT_EQ(ui::resolveColor(ui::kYellow), 0x00FFFFu);
    EXPECT_EQ(ui::resolveColor(ui::kButtonFace), ui::rgb(240, 240, 240));
}

}  // namespace
