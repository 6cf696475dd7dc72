#pragma once
// The main window on the fake platform with a fixed "now" and a small appointment file, for the
// tests of its lists, entry bar and period arrows.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "common/cp1252.h"
#include "common/data_folder.h"
#include "platform/fake/fake_services.h"
#include "tests/mainwindow/counting_page_builder.h"
#include "tests/support/temp_dir.h"
#include "zudevav/mainwindow/zudevav.h"

namespace listen_test {

// Lines of an appointment file, fields separated by TAB, written with CR LF in Windows-1252.
inline std::string datei(std::initializer_list<std::string_view> zeilen) {
    std::string text;
    for (std::string_view z : zeilen) {
        text += common::cp1252::encode(z);
        text += "\r\n";
    }
    return text;
}

class Fenster {
  public:
    // now: "YYYY-MM-DDTHH:NN[:SS]"; inhalt: the bytes of zindor.txt, none when nullptr.
    Fenster(std::string_view now, const std::string* inhalt) : fake(tmp.path(), now) {
        std::filesystem::create_directories(fake.dataFolder());
        if (inhalt != nullptr) {
            testing_support::writeBytes(common::appointmentFile(fake.dataFolder()), *inhalt);
        }
        w = std::make_unique<zudevav::Zudevav>(fake.services, nullptr, &seiten);
        w->Show();
    }
    Fenster(std::string_view now, const std::string& inhalt) : Fenster(now, &inhalt) {}

    void taste(int key, int shift = 0) { w->keyUpFrom(nullptr, key, shift); }
    // The user types the text into the date field, the cursor after it.
    void tippen(ui::TextBox& feld, std::string_view text) { feld.userEdited(text, static_cast<int>(text.size())); }
    // The user puts the cursor into the field at pos (characters).
    void cursor(ui::TextBox& feld, int pos) {
        feld.selStart = pos;
        feld.selLength = 0;
    }
    std::string spalte(const ui::ListView& l, std::size_t i) const { return l.columns().at(i).text; }
    std::string zelle(const ui::ListView& l, std::size_t row, std::size_t cell) const {
        return std::string(l.row(row).cell(cell));
    }

    testing_support::TempDir tmp;
    platform::fake::FakeServices fake;
    fenster_test::CountingPageBuilder seiten;
    std::unique_ptr<zudevav::Zudevav> w;
};

}  // namespace listen_test
