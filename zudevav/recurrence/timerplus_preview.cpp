/*
 * Builds the Nachfrage preview and its question. PreviewLines::add numbers each found day and
 * stores it in first_ until ten are held and in last_, which drops its oldest entry beyond five,
 * so memory stays bounded however many days are found. list() stitches both stores together again
 * by line number, and nachfrageText wraps that list with heading, period and choices as the text
 * for nachfrageQuestion's message box.
 */
#include "zudevav/recurrence/timerplus_preview.h"

#include "common/date_format.h"
#include "common/utf8.h"

namespace zudevav::recurrence {

namespace {

constexpr std::size_t kHead = 10;
constexpr std::size_t kTail = 5;

}  // namespace

void PreviewLines::add(const common::Date& d, const std::string& time, const std::string& noteColumn) {
    ++count_;
    // The note column is cut to its first seven characters, so "+Treffen" shows as "+Treffe ...".
    std::string line = std::to_string(count_) + ". " + common::formatYmd(d) + "\t" + time + "\t" +
                       common::formatDdd(d) + "\t" + std::string(common::utf8::left(noteColumn, 7)) + " ...";
    if (first_.size() < kHead) {
        first_.push_back(line);
    }
    last_.push_back(std::move(line));
    if (last_.size() > kTail) {
        last_.pop_front();
    }
}

std::string PreviewLines::list() const {
    if (count_ == 0) {
        return "[Leer. Keine berechneten Termine im Zeitraum]\r\n";
    }
    const std::size_t tailFrom = count_ > kTail ? count_ - kTail + 1 : 1;  // first of the last five
    std::string out;
    for (std::size_t i = 1; i <= count_; ++i) {
        if (i >= tailFrom) {
            out += last_[i - tailFrom] + "\r\n";
        } else if (i < kHead) {
            out += first_[i - 1] + "\r\n";
        } else if (i == kHead) {
            out += "    ...................\r\n";
        } else {
            // Jumps to tailFrom - 1 so the loop's ++i resumes at the first tail line; with 20
            // lines i goes from 11 straight to 16.
            i = tailFrom - 1;  // skip the lines nobody sees
        }
    }
    return out;
}

std::string nachfrageText(const std::string& previewList, const std::string& heading, const common::Date& start,
                          const common::Date& end, bool noteEmpty) {
    std::string t = previewList;
    t += "\r\n" + heading + "\r\n";
    t += "Zeitraum: " + common::formatYmd(start) + " bis " + common::formatYmd(end) + " (-+KW)\r\n";
    t += "Tipp: Im Editor (>Menü>Datei>Öffnen) kann der Text verändert werden.\r\n\r\n";
    t += "Ja = Berechnete Termine speichern\r\n\r\n";
    t += "Nein = Nur den ersten Termin übernehmen\r\n";
    if (noteEmpty) {
        t += "\r\nOhne Notiz? Abbrechen.";
    }
    return t;
}

platform::MessageBox nachfrageQuestion(std::string text) {
    platform::MessageBox box;
    box.title = std::string(kProduktname) + " - Timer+";
    box.text = std::move(text);
    box.buttons = platform::Buttons::YesNoCancel;
    box.icon = platform::Icon::Question;
    box.defaultButton = 3;  // Cancel
    box.foreground = true;
    return box;
}

}  // namespace zudevav::recurrence
