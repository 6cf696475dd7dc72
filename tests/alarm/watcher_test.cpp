// A simulated day of the alarm program's timer: every minute is one tick with a fixed "now"; the
// reminder message is closed at once (which finds the next appointment again) unless a test leaves
// it open.
#include "alarm/watcher/watcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "alarm/watcher/duration_text.h"
#include "common/date_format.h"
#include "common/date_parse.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using common::DateTime;
using testing_support::TempDir;

DateTime at(std::string_view text) {
    return *common::parseDateTime(text);
}

class WatcherDay : public ::testing::Test {
  protected:
    // Writes the appointment file and gives it a modification time of its own.
    void writeBook(std::string_view text) {
        testing_support::writeBytes(data_ / "zindor.txt", text);
        fs::last_write_time(data_ / "zindor.txt", fs::file_time_type::clock::now() + std::chrono::seconds(++stamp_));
    }

    // Ticks every step seconds from..to; every warning is recorded as "hh:nn (lead)" at the tick
    // that gives it, and the message closed at once unless closeMessage is false.
    std::vector<std::string> run(std::string_view from, std::string_view to, bool closeMessage = true, int step = 30) {
        std::vector<std::string> rings;
        for (DateTime now = at(from); now <= at(to); now = pendix::addSeconds(now, step)) {
            const auto tick = watcher_.tick(now);
            for (const auto& warning : tick.alarms) {
                rings.push_back(common::formatHhNn(now.time) + " (" + std::to_string(warning.lead) + ")");
            }
            if (!tick.alarms.empty() && closeMessage) {
                watcher_.Aktueller_Termin(now);
            }
        }
        return rings;
    }

    pendix::ListRow todayRow(std::string_view note) {
        for (const pendix::ListRow row : watcher_.today()) {
            if (row.note() == note) {
                return row;
            }
        }
        throw std::runtime_error("no row " + std::string(note));
    }

    TempDir data_;
    TempDir program_;
    TempDir settingsFolder_;
    common::SettingsStore settings_{settingsFolder_.path()};
    pendix::Watcher watcher_{settings_, data_.path(), program_.path()};
    int stamp_ = 0;
};

using Rings = std::vector<std::string>;

TEST_F(WatcherDay, TenOClockRingsFourTimesAndIsCheckedFromOneMinutePast) {
    writeBook("2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt\r\n");
    EXPECT_EQ(run("2025-05-02 08:00", "2025-05-02 10:00:30"),
              (Rings{"09:00 (60)", "09:30 (30)", "09:45 (15)", "10:00 (0)"}));
    EXPECT_FALSE(todayRow("Zahnarzt").checked());
    EXPECT_EQ(run("2025-05-02 10:01", "2025-05-02 12:00"), Rings{});
    EXPECT_TRUE(todayRow("Zahnarzt").checked());
    EXPECT_TRUE(watcher_.next().stamp.empty());
}

TEST_F(WatcherDay, AnAppointmentSoonAfterAnotherRingsAllItsWarnings) {
    // 10:30's 60- and 30-minute warnings fall while 10:00 is the next appointment; both ring.
    writeBook("2025-05-02\t10:30\tFr\t2Q\t18KW\tBesprechung\r\n2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt\r\n");
    EXPECT_EQ(run("2025-05-02 08:00", "2025-05-02 12:00"),
              (Rings{"09:00 (60)", "09:30 (30)", "09:30 (60)", "09:45 (15)", "10:00 (0)", "10:00 (30)", "10:15 (15)",
                     "10:30 (0)"}));
}

TEST_F(WatcherDay, TwoAppointmentsTwoMinutesApartRingEightTimesWithTheMessageLeftOpen) {
    writeBook("2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt\r\n2025-05-02\t10:02\tFr\t2Q\t18KW\tBank\r\n");
    EXPECT_EQ(run("2025-05-02 08:55", "2025-05-02 10:10", false),
              (Rings{"09:00 (60)", "09:02 (60)", "09:30 (30)", "09:32 (30)", "09:45 (15)", "09:47 (15)", "10:00 (0)",
                     "10:02 (0)"}));
}

TEST_F(WatcherDay, MinutesTheTimerMissedStillRingOnce) {
    writeBook("2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt\r\n");
    // Held up from 08:59 to 09:31 (a question left open, a sleeping computer): both warnings at 09:31.
    watcher_.tick(at("2025-05-02 08:59"));
    const auto late = watcher_.tick(at("2025-05-02 09:31"));
    ASSERT_EQ(late.alarms.size(), 2u);
    EXPECT_EQ(late.alarms[0].lead, 60);
    EXPECT_EQ(late.alarms[1].lead, 30);
    EXPECT_TRUE(watcher_.tick(at("2025-05-02 09:32")).alarms.empty());
    // Later warnings ring in their own minutes.
    EXPECT_EQ(run("2025-05-02 09:40", "2025-05-02 10:00:30"), (Rings{"09:45 (15)", "10:00 (0)"}));
}

TEST_F(WatcherDay, TheFirstStepGivesTheWarningsSinceTheStartOnly) {
    writeBook("2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt\r\n");
    // Started at 08:59:50, first tick at 09:31 (a slow start): 09:00 and 09:30 ring.
    pendix::Watcher started(settings_, data_.path(), program_.path());
    started.watchFrom(at("2025-05-02 08:59:50"));
    const auto first = started.tick(at("2025-05-02 09:31"));
    ASSERT_EQ(first.alarms.size(), 2u);
    EXPECT_EQ(first.alarms[0].lead, 60);
    // Without a start, the first step gives its own minute only.
    EXPECT_TRUE(watcher_.tick(at("2025-05-02 09:31")).alarms.empty());
}

TEST_F(WatcherDay, TomorrowsFirstAppointmentRingsBeforeMidnight) {
    writeBook("2025-05-02\t18:00\tFr\t2Q\t18KW\tAbendessen\r\n2025-05-03\t00:30\tSa\t2Q\t18KW\tNachtzug\r\n");
    EXPECT_EQ(run("2025-05-02 17:00", "2025-05-03 01:00"),
              (Rings{"17:00 (60)", "17:30 (30)", "17:45 (15)", "18:00 (0)", "23:30 (60)", "00:00 (30)", "00:15 (15)",
                     "00:30 (0)"}));
}

TEST_F(WatcherDay, HolidayLinesRingOnlyWhenReported) {
    writeBook("2025-05-01\t09:00\tDo\t2Q\t18KW\t#Tag der Arbeit\r\n2025-05-01\t12:00\tDo\t2Q\t18KW\tMittag\r\n");
    ASSERT_TRUE(settings_.save("Almarek", "Zindor", "Feiertagemelden", "0"));
    EXPECT_EQ(run("2025-05-01 07:00", "2025-05-01 12:00"),
              (Rings{"11:00 (60)", "11:30 (30)", "11:45 (15)", "12:00 (0)"}));
    EXPECT_FALSE(todayRow("#Tag der Arbeit").checked());  // listed, never timed
}

TEST_F(WatcherDay, HolidayLinesRingByDefault) {
    writeBook("2025-05-01\t09:00\tDo\t2Q\t18KW\t#Tag der Arbeit\r\n");
    EXPECT_EQ(run("2025-05-01 07:00", "2025-05-01 10:00"),
              (Rings{"08:00 (60)", "08:30 (30)", "08:45 (15)", "09:00 (0)"}));
}

TEST_F(WatcherDay, ChangedFileIsNoticedWithinAMinuteAndOnlyThenRead) {
    writeBook("2025-05-02\t20:00\tFr\t2Q\t18KW\tKino\r\n");
    EXPECT_TRUE(watcher_.tick(at("2025-05-02 08:00:05")).fileChanged);
    EXPECT_EQ(watcher_.next().stamp, "2025-05-02 20:00");

    // Same modification time: the file is not read again, whatever it holds now.
    const auto time = fs::last_write_time(data_ / "zindor.txt");
    testing_support::writeBytes(data_ / "zindor.txt", "2025-05-02\t09:00\tFr\t2Q\t18KW\tArzt\r\n");
    fs::last_write_time(data_ / "zindor.txt", time);
    EXPECT_FALSE(watcher_.tick(at("2025-05-02 08:01:05")).fileChanged);
    EXPECT_EQ(watcher_.next().stamp, "2025-05-02 20:00");

    writeBook("2025-05-02\t09:00\tFr\t2Q\t18KW\tArzt\r\n");
    EXPECT_FALSE(watcher_.tick(at("2025-05-02 08:01:50")).minuteStep);  // same minute: clock only
    const auto tick = watcher_.tick(at("2025-05-02 08:02:00"));
    EXPECT_TRUE(tick.fileChanged);
    EXPECT_EQ(watcher_.next().stamp, "2025-05-02 09:00");
    EXPECT_EQ(watcher_.clockText(), "Fr 08:02:00");
}

TEST_F(WatcherDay, MidnightRebuildsTheLists) {
    writeBook(
        "2025-05-02\t09:00\tFr\t2Q\t18KW\tFreitag\r\n2025-05-03\t09:00\tSa\t2Q\t18KW\tSamstag\r\n"
        "2025-05-04\t09:00\tSo\t2Q\t19KW\tSonntag\r\n");
    EXPECT_TRUE(watcher_.tick(at("2025-05-02 23:59")).rebuilt);
    EXPECT_EQ(watcher_.dayText(), "02 Mai");
    EXPECT_EQ(watcher_.today()[0].note(), "Freitag");
    const auto tick = watcher_.tick(at("2025-05-03 00:00"));
    EXPECT_TRUE(tick.newDay);
    EXPECT_TRUE(tick.rebuilt);
    EXPECT_FALSE(tick.fileChanged);
    EXPECT_EQ(watcher_.dayText(), "03 Mai");
    EXPECT_EQ(watcher_.clockTooltip(), "Heute ist Samstag, 3. Mai 2025, 2Q, 18KW");
    EXPECT_EQ(watcher_.today()[0].note(), "Samstag");
    EXPECT_EQ(watcher_.tomorrow()[0].note(), "Sonntag");
    EXPECT_FALSE(watcher_.tick(at("2025-05-03 00:01")).rebuilt);
}

TEST_F(WatcherDay, MissingFileShowsItsRowAndIsReadWhenBack) {
    const auto first = watcher_.tick(at("2025-05-02 08:00"));
    EXPECT_TRUE(first.fileMissing);
    EXPECT_EQ(watcher_.today().at(0).note(), "Datei fehlt. " + (data_ / "zindor.txt").string());
    writeBook("2025-05-02\t09:00\tFr\t2Q\t18KW\tArzt\r\n");
    EXPECT_TRUE(watcher_.tick(at("2025-05-02 08:01")).fileChanged);
    EXPECT_EQ(watcher_.today().at(0).note(), "Arzt");
    fs::remove(data_ / "zindor.txt");
    EXPECT_TRUE(watcher_.tick(at("2025-05-02 08:02")).fileMissing);
    EXPECT_TRUE(watcher_.tick(at("2025-05-02 09:00")).alarms.empty());  // no alarm while the file is gone
}

TEST_F(WatcherDay, TomorrowViewIsRebuiltAtTheNextMinute) {
    writeBook("2025-05-02\t09:00\tFr\t2Q\t18KW\tArzt\r\n");
    watcher_.tick(at("2025-05-02 08:00"));
    EXPECT_FALSE(watcher_.tick(at("2025-05-02 08:01"), false).rebuilt);
    EXPECT_TRUE(watcher_.tick(at("2025-05-02 08:02"), true).rebuilt);
}

TEST_F(WatcherDay, FallsBackToTheProgramFolder) {
    fs::remove(data_.path());
    testing_support::writeBytes(program_ / "zindor.txt", "2025-05-02\t09:00\tFr\t2Q\t18KW\tArzt\r\n");
    EXPECT_EQ(watcher_.Buch(), program_ / "zindor.txt");
    EXPECT_TRUE(watcher_.tick(at("2025-05-02 08:00")).fileChanged);
    EXPECT_EQ(watcher_.next().caption, "Fr 09:00 Arzt");
}

// A Friday of 240 weekday timers (two in most minutes, some with umlauts, some with an unpadded
// time, lines ended by CR LF or a lone CR, written out of time order) and odd lines: a dated copy
// of a timer, a note followed by a further field, a timed and a foreign yearly line, a period start
// and end with dotted dates, a note with a lone LF, a repeated line, a holiday, Saturday's timers.
// Today's list is in time order (file order within a minute) with the past checked, tomorrow's in
// file order, and every warning from 09:00 to midnight rings once, in the minute it is due.
TEST_F(WatcherDay, ADayOfManyTimersAndOddLinesIsListedAndRungAsWritten) {
    struct Row {
        std::string time;  // "hh:nn" or empty
        std::string note;  // as listed (UTF-8)
        bool rings;        // a line listed twice rings once
    };
    std::vector<Row> friday;
    std::vector<Row> saturday;
    std::string file;
    auto twoDigits = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    for (int i = 0; i < 240; ++i) {
        const int k = (i * 7) % 240;  // out of time order
        const int minute = 6 * 60 + (k % 120) * 5;
        const std::string hhnn = twoDigits(minute / 60) + ":" + twoDigits(minute % 60);
        const std::string written = k % 5 == 0 ? std::to_string(minute / 60) + ":" + std::to_string(minute % 60) : hhnn;
        const bool bear = k % 3 == 0;
        file += "MoDiMiDoFr\t" + written + "\tMoDiMiDoFr\t-Q\t-KW\t" + (bear ? "B\xE4r " : "Wecker ") +
                std::to_string(k) + (k % 2 == 0 ? "\r\n" : "\r");
        friday.push_back({hhnn, (bear ? "Bär " : "Wecker ") + std::to_string(k), true});
    }
    file +=
        "2025-05-02\t11:10\tFr\t2Q\t18KW\tWecker 62\r\n"             // timer 62's time and note again
        "2025-05-02\t10:10\tFr\t2Q\t18KW\tNotiz\tweiteres Feld\r\n"  // the note is the sixth field
        "1980-05-02\t12:30\t\t\t18KW\t*Hochzeitstag J\xFCrgen\r\n"   // yearly, timed
        "1999-02-12\t\t\t\t7KW\t*Jahrestag, Feier am -05-02\r\n"     // a foreign date: not listed
        "2.5.2025\t9:5\t\t\t\t{Ferien\r"                             // period start, dotted date
        "3.5.2025\t\t\t\t\t}Ferien\r\n"                              // period end, tomorrow
        "2025-05-02\t14:00\tFr\t2Q\t18KW\tZeile\neins\r\n"           // a lone LF stays in the note
        "2025-05-02\t14:00\tFr\t2Q\t18KW\tZeile\neins\r\n"           // repeated: skipped
        "2025-05-02\t\tFr\t2Q\t18KW\tganzt\xE4gig\r\n"
        "2025-05-02\t13:00\tFr\t2Q\t18KW\t#Maifeier\r\n"
        "Sa\t00:40\tSa\t-Q\t-KW\tFr\xFChschicht\r\n"
        "Sa\t00:10\tSa\t-Q\t-KW\tNachtbus\r\n"
        "Sa\t08:00\tSa\t-Q\t-KW\tMarkt\r\n";
    friday.push_back({"11:10", "Wecker 62", false});
    friday.push_back({"10:10", "Notiz", true});
    friday.push_back({"12:30", "*Hochzeitstag Jürgen", true});
    friday.push_back({"09:05", "{Ferien", true});
    saturday.push_back({"", "}Ferien", true});
    friday.push_back({"14:00", "Zeile\neins", true});
    friday.push_back({"", "ganztägig", true});
    friday.push_back({"13:00", "#Maifeier", true});
    saturday.push_back({"00:40", "Frühschicht", true});
    saturday.push_back({"00:10", "Nachtbus", true});
    saturday.push_back({"08:00", "Markt", true});
    writeBook(file);

    const DateTime nine = at("2025-05-02 09:00");
    std::vector<std::string> rings;
    auto record = [&](const pendix::Watcher::Tick& tick) {
        for (const auto& w : tick.alarms) {
            rings.push_back(w.stamp + " (" + std::to_string(w.lead) + ") " + w.caption);
        }
    };
    record(watcher_.tick(nine));

    auto texts = [](const pendix::DayList& rows) {
        std::vector<std::string> out;
        for (const pendix::ListRow row : rows) {
            std::string text = row.checked() ? "[x]" : "[ ]";
            for (std::size_t i = 0; i < pendix::ListRow::kColumns; ++i) {
                text.append("|").append(row.cell(i));
            }
            out.push_back(text);
        }
        return out;
    };
    std::vector<Row> todayOrder = friday;
    std::stable_sort(todayOrder.begin(), todayOrder.end(), [](const Row& a, const Row& b) { return a.time < b.time; });
    std::vector<std::string> expectToday;
    for (const Row& r : todayOrder) {
        const bool past = !r.time.empty() && r.time < "09:00";
        expectToday.push_back(std::string(past ? "[x]" : "[ ]") + "|2025-05-02|" + r.time + "|Fr|2Q|18KW|" + r.note);
    }
    std::vector<std::string> expectTomorrow;
    for (const Row& r : saturday) {
        expectTomorrow.push_back("[ ]|2025-05-03|" + r.time + "|Sa|2Q|18KW|" + r.note);
    }
    EXPECT_EQ(texts(watcher_.today()), expectToday);
    EXPECT_EQ(texts(watcher_.tomorrow()), expectTomorrow);
    EXPECT_EQ(watcher_.next().caption, "Fr 09:00 Bär 36");

    for (DateTime now = pendix::addSeconds(nine, 60); now <= at("2025-05-02 23:59");
         now = pendix::addSeconds(now, 60)) {
        record(watcher_.tick(now));
    }
    // The expected warnings: minute of day, lead, caption; Saturday's minutes count from 24:00.
    struct Ring {
        int minute;
        int lead;
        std::string text;
    };
    std::vector<Ring> expected;
    for (const auto& [rows, day, weekday, offset] :
         {std::tuple(&friday, "2025-05-02", "Fr", 0), std::tuple(&saturday, "2025-05-03", "Sa", 1440)}) {
        for (const Row& r : *rows) {
            if (r.time.empty() || !r.rings) {
                continue;
            }
            const int minute = offset + std::stoi(r.time.substr(0, 2)) * 60 + std::stoi(r.time.substr(3));
            for (const int lead : {60, 30, 15, 0}) {
                if (minute - lead >= 9 * 60 && minute - lead < 24 * 60) {
                    const std::string caption = std::string(weekday) + " " + r.time + " " + r.note;
                    expected.push_back(
                        {minute - lead, lead,
                         std::string(day) + " " + r.time + " (" + std::to_string(lead) + ") " + caption});
                }
            }
        }
    }
    std::sort(expected.begin(), expected.end(), [](const Ring& a, const Ring& b) {
        return std::tie(a.minute, a.lead, a.text) < std::tie(b.minute, b.lead, b.text);
    });
    std::vector<std::string> expectedTexts;
    for (const Ring& r : expected) {
        expectedTexts.push_back(r.text);
    }
    EXPECT_EQ(rings, expectedTexts);
}

}  // namespace
