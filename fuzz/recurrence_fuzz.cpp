// Fuzzes the Timerplus pattern parser, the stepping and the week rhythm.
// Input: one control byte, then the fields pattern, start, end, time and note separated by LF
// (missing fields are empty). The control byte picks "today", the answers to the questions and
// the week rows. Checks: no crash, hang or exception; every line has six fields and lies in the
// period, in date order, at most span + 1 of them; the direct search gives the same days as the
// literal day-by-day search.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "platform/fake/scripted_event_pump.h"
#include "tests/recurrence/literal_stepping.h"
#include "zudevav/recurrence/pattern.h"
#include "zudevav/recurrence/stepping.h"
#include "zudevav/recurrence/timerplus.h"
#include "zudevav/recurrence/wochen_rhythmus.h"

namespace {

namespace rec = zudevav::recurrence;

// Answers every message box with the answer chosen by the input; other dialogs are cancelled.
class AnsweringDialogs final : public platform::Dialogs {
  public:
    AnsweringDialogs(platform::Answer interruption, platform::Answer preview)
        : interruption_(interruption), preview_(preview) {}
    platform::Answer messageBox(const platform::MessageBox& box) override {
        return box.buttons == platform::Buttons::YesNoCancel ? preview_ : interruption_;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<platform::FileChoice> openFile(const platform::FileDialog&) override { return std::nullopt; }
    std::optional<platform::FileChoice> saveFile(const platform::FileDialog&) override { return std::nullopt; }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override { return std::nullopt; }
    std::optional<common::Color> chooseColor(common::Color) override { return std::nullopt; }
    bool printDialog(const std::string&) override { return false; }

  private:
    platform::Answer interruption_;
    platform::Answer preview_;
};

void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

// Keeps every run short: a period longer than 40 years is cut (the stepping itself is linear).
constexpr long long kMaxSpan = 14610;

std::string capEnd(std::string_view start, std::string_view end, const common::Date& today) {
    const auto s = common::parseDate(start);
    const auto e = common::parseDate(end);
    const common::Date from = s ? *s : today;
    if (e && common::diffDays(from, *e) > kMaxSpan) {
        return common::formatYmd(common::addDays(from, kMaxSpan));
    }
    return std::string(end);
}

// The six fields of each CR LF separated line; lines are preceded (or followed) by CR LF.
std::vector<std::vector<std::string_view>> fieldsOf(std::string_view text) {
    std::vector<std::vector<std::string_view>> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = text.find("\r\n", pos);
        if (next == std::string_view::npos) {
            next = text.size();
        }
        if (next > pos) {
            std::vector<std::string_view> fields;
            std::string_view line = text.substr(pos, next - pos);
            std::size_t f = 0;
            while (true) {
                const std::size_t tab = line.find('\t', f);
                fields.push_back(line.substr(f, tab == std::string_view::npos ? std::string_view::npos : tab - f));
                if (tab == std::string_view::npos) {
                    break;
                }
                f = tab + 1;
            }
            lines.push_back(std::move(fields));
        }
        pos = next + 2;
    }
    return lines;
}

void checkLines(std::string_view text, const common::Date& from, const common::Date& to, std::size_t maxLines) {
    const auto lines = fieldsOf(text);
    check(lines.size() <= maxLines);
    std::string previous;
    for (const auto& f : lines) {
        check(f.size() == 6);
        const auto d = common::parseDate(f[0]);
        check(d.has_value() && *d >= from && *d <= to);
        check(f[2] == common::formatDdd(*d));
        check(std::string(f[0]) > previous);
        check(!f[5].empty() && f[5][0] == '+');
        previous = std::string(f[0]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const unsigned control = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string_view> field;
    for (std::size_t pos = 0; field.size() < 5;) {
        const std::size_t lf = rest.find('\n', pos);
        field.push_back(pos <= rest.size()
                            ? rest.substr(pos, lf == std::string_view::npos ? std::string_view::npos : lf - pos)
                            : std::string_view());
        pos = lf == std::string_view::npos ? rest.size() + 1 : lf + 1;
    }
    const std::string_view pattern = field[0];
    const std::string_view start = field[1];
    const std::string_view time = field[3];
    const std::string_view note = field[4];
    const common::Date today = common::addDays(common::makeDate(2008, 1, 1), (control & 0x3f) * 23);
    const std::string end = capEnd(start, field[2], today);

    // The parser on its own, for the start year of the period and for extreme years.
    for (const int year : {common::yearOf(today), 100, 9999}) {
        check(rec::patternHeading(rec::parsePattern(pattern, year)).rfind("TIMERPLUS = +", 0) == 0);
    }

    // The whole computation, with pending input on some steps and the preview question.
    platform::fake::ScriptedEventPump pump;
    pump.pendingOnCalls({static_cast<std::size_t>(control % 7 + 1), 50});
    const platform::Answer choice = (control & 0x80) ? platform::Answer::Yes : platform::Answer::No;
    AnsweringDialogs dialogs((control & 0x40) ? platform::Answer::Cancel : platform::Answer::OK, choice);
    rec::TimerplusContext context;
    context.heute = today;
    context.pump = &pump;
    context.dialogs = &dialogs;
    const bool nachfrage = (control & 0x03) == 0x03;
    const auto r = rec::TimerplusBerechnen(pattern, time, note, nachfrage, start, end, context);
    check(r.ende >= r.anfang);
    const auto span = static_cast<std::size_t>(common::diffDays(r.anfang, r.ende));
    check(r.zeilen <= span + 1);
    if (!nachfrage && !r.abgebrochen) {
        checkLines(r.text, r.anfang, r.ende, r.zeilen);
        check(fieldsOf(r.text).size() == r.zeilen);
        check(r.text.empty() || r.text.rfind("\r\n", 0) == 0);
    } else if (!r.abgebrochen && choice == platform::Answer::No) {
        check(r.text.find('\r') == std::string::npos && r.text.find('\n') == std::string::npos);
    }

    // The direct search against the literal one over shorter periods.
    if (span <= 1200) {
        const auto parsed = rec::parsePattern(pattern, common::yearOf(r.anfang));
        std::vector<common::Date> fast;
        rec::stepPattern(parsed, r.anfang, r.ende, {}, [&](const common::Date& d) { fast.push_back(d); });
        check(fast == testing_support::literalSteps(parsed, r.anfang, r.ende));
    }

    // The week rhythm over the same fields, with one to eight weeks.
    std::vector<rec::WochenZeile> rows((control >> 3 & 7) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].an = ((control >> i) & 1) != 0;
        rows[i].notiz = std::string(note);
    }
    const int weekday = static_cast<int>(control % 7);
    const std::string weeks = rec::Wochen_Rhythmus(rows, weekday, start, end, time, {&pump, &dialogs});
    if (const auto s = common::parseDate(start)) {
        checkLines(weeks, common::addDays(*s, -7), common::makeDate(9999, 12, 31), span / 7 + 60);
        for (const auto& f : fieldsOf(weeks)) {
            check(common::weekdayIndex(*common::parseDate(f[0])) == weekday);
        }
    } else {
        check(weeks.empty());
    }
    return 0;
}
