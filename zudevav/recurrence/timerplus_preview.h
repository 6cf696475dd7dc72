#pragma once
// The preview and the question of a Timerplus computation asked from the entry bar ("Nachfrage").
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "common/date_types.h"
#include "zudevav/recurrence/question.h"

namespace zudevav::recurrence {

// Collects the numbered preview lines ("1. 2010-01-15<TAB>00:00<TAB>Fr<TAB>+Treffe ...") and keeps
// only those the preview shows: lines 1 to 10 and the last five.
class PreviewLines {
  public:
    void add(const common::Date& d, const std::string& time, const std::string& noteColumn);
    std::size_t count() const { return count_; }
    // Lines numbered below 10 and above count - 5, each followed by CR LF; in place of line 10,
    // unless it is among the last five, "    ..................." . With 20 lines: 1 to 9, the dots,
    // 16 to 20; with 12 lines all of them. Without lines "[Leer. Keine berechneten Termine im
    // Zeitraum]".
    std::string list() const;

  private:
    std::size_t count_ = 0;
    std::vector<std::string> first_;  // lines 1 to 10
    std::deque<std::string> last_;    // the last five lines
};

// The message text of the question: the preview list, the heading, the period and the choices;
// "Ohne Notiz? Abbrechen." is added when the note is empty.
std::string nachfrageText(const std::string& previewList, const std::string& heading, const common::Date& start,
                          const common::Date& end, bool noteEmpty);

// The question with Yes, No and Cancel, Cancel preselected, the question icon, brought to the front,
// titled "<product> - Timer+".
platform::MessageBox nachfrageQuestion(std::string text);

}  // namespace zudevav::recurrence
