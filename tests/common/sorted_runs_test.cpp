#include "common/sorted_runs.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using common::SortedRuns;
using common::SpillOptions;

struct Satz {
    std::string key;
    std::string value;
};

// Records whose keys repeat often (many equal keys), share their first sixteen bytes, hold zero
// bytes and bytes above 127; among the values an empty one and one larger than a run's read buffer.
std::vector<std::vector<Satz>> teile(std::size_t anzahl) {
    std::mt19937 zufall(7);
    const std::string stuecke[] = {"2024-05-01", "10:00", "2024-05-0110:00", std::string("\0", 1), "\xC3\xA4", "z"};
    std::vector<std::vector<Satz>> teile(3);
    for (std::size_t i = 0; i < anzahl; ++i) {
        std::string key;
        for (int t = static_cast<int>(zufall() % 3); t > 0; --t) {
            key += stuecke[zufall() % std::size(stuecke)];
        }
        std::string value = "Satz " + std::to_string(i);
        if (i == anzahl / 2) {
            value = std::string(SortedRuns::kRunBuffer * 2 + 5, 'x');
        } else if (i == anzahl / 3) {
            value.clear();
        }
        teile[zufall() % teile.size()].push_back({key, value});
    }
    return teile;
}

// Every record comes out once, descending by key; equal keys by part, then in the order of adding:
// with everything in memory, with runs of a few records merged in one go, and with so many runs
// that they are merged in several passes.
TEST(SortedRuns, PutsOutTheRecordsSortedStablyInAnyBudget) {
    const auto saetze = teile(3000);
    std::vector<const Satz*> erwartet;
    for (const auto& teil : saetze) {
        for (const auto& satz : teil) {
            erwartet.push_back(&satz);
        }
    }
    std::stable_sort(erwartet.begin(), erwartet.end(), [](const Satz* a, const Satz* b) { return a->key > b->key; });
    for (const SpillOptions& options :
         {SpillOptions{}, SpillOptions{200, 1000, {}}, SpillOptions{300, 2, {}}, SpillOptions{4000, 5, {}}}) {
        std::vector<SortedRuns> runs;
        for (const auto& teil : saetze) {
            SortedRuns& run = runs.emplace_back(options);
            for (const auto& satz : teil) {
                ASSERT_TRUE(run.add(satz.key, satz.value));
            }
            run.finish();
            EXPECT_EQ(run.spilled(), options.budget < (std::size_t{1} << 20));
        }
        std::vector<SortedRuns*> parts;
        for (auto& run : runs) {
            parts.push_back(&run);
        }
        std::vector<std::string> values;
        ASSERT_TRUE(SortedRuns::merge(parts, [&](std::string_view v) { values.emplace_back(v); }));
        ASSERT_EQ(values.size(), erwartet.size()) << options.budget;
        for (std::size_t i = 0; i < values.size(); ++i) {
            ASSERT_EQ(values[i], erwartet[i]->value) << options.budget << " record " << i;
        }
    }
}

// A temporary file that cannot be made, written or read back: the failure is reported (by add when
// it happens there, and again by merge) and merge hands out nothing.
TEST(SortedRuns, AFailedTemporaryFileIsReported) {
    struct Fall {
        std::function<common::Result<common::SpillFile>()> oeffnen;
        const char* meldung;
    };
    const Fall faelle[] = {
        {[] { return common::Result<common::SpillFile>(common::Status::failure("Zwischendatei kann nicht angelegt")); },
         "kann nicht angelegt"},
        {[] { return common::Result<common::SpillFile>(common::SpillFile(::open("/dev/full", O_RDWR | O_CLOEXEC))); },
         "kann nicht geschrieben werden (kein Speicherplatz frei)"},
        {[] { return common::Result<common::SpillFile>(common::SpillFile(::open("/dev/null", O_WRONLY | O_CLOEXEC))); },
         "kann nicht gelesen werden"},
    };
    for (const Fall& fall : faelle) {
        SortedRuns runs(SpillOptions{100, 32, fall.oeffnen});
        bool fehler = false;
        for (int i = 0; i < 50; ++i) {
            fehler = !runs.add("2024-05-0110:00", "Arzt " + std::to_string(i)) || fehler;
        }
        runs.finish();
        SortedRuns* parts[] = {&runs};
        std::size_t ausgegeben = 0;
        const common::Status merged = SortedRuns::merge(parts, [&](std::string_view) { ++ausgegeben; });
        ASSERT_FALSE(merged);
        EXPECT_NE(merged.error().find(fall.meldung), std::string::npos) << merged.error();
        EXPECT_EQ(ausgegeben, 0u);
        EXPECT_EQ(fehler, std::string_view(fall.meldung) != "kann nicht gelesen werden");
    }
}

}  // namespace
