// Replays a fuzz target without libFuzzer: every file of the corpus folders given as arguments,
// then generated inputs (random bytes and random mixes of the corpus), the same on every run.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Provided by the linked fuzz target with C linkage; this program's main stands in for
// libFuzzer's.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void feed(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> corpus;
    for (int i = 1; i < argc; ++i) {
        std::error_code ec;
        // The error_code overload turns a missing or unreadable folder into no entries instead of
        // an exception.
        for (const auto& entry : std::filesystem::directory_iterator(argv[i], ec)) {
            std::ifstream in(entry.path(), std::ios::binary);
            corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    for (const auto& input : corpus) {
        feed(input);
    }
    // The fixed seed makes the generated inputs the same on every run.
    std::mt19937 rng(20251213);
    const int rounds = 3000;
    for (int round = 0; round < rounds; ++round) {
        std::string input;
        // When there is a corpus, even rounds mutate a corpus input and odd rounds make random
        // bytes; with no corpus, every round makes random bytes.
        if (!corpus.empty() && round % 2 == 0) {
            input = corpus[rng() % corpus.size()];
            // One to four edits, each of which overwrites one byte, erases one to three bytes
            // (erase stops at the end) or inserts the first 8 bytes of a corpus input.
            const int edits = 1 + static_cast<int>(rng() % 4);
            for (int e = 0; e < edits && !input.empty(); ++e) {
                const std::size_t at = rng() % input.size();
                switch (rng() % 3) {
                    case 0:
                        input[at] = static_cast<char>(rng());
                        break;
                    case 1:
                        input.erase(at, 1 + rng() % 3);
                        break;
                    default:
                        input.insert(at, corpus[rng() % corpus.size()].substr(0, 8));
                }
            }
        } else {
            // Up to 63 bytes; each is a coin flip between the fixed character set and an arbitrary
            // byte.
            const std::size_t size = rng() % 64;
            for (std::size_t i = 0; i < size; ++i) {
                input.push_back(
                    static_cast<char>(rng() % 2 ? "+-0123456789TWMJQ.:#*{} \tabcdefghMoDiFrSa"[rng() % 41] : rng()));
            }
        }
        feed(input);
    }
    std::cout << corpus.size() << " corpus inputs and " << rounds << " generated inputs ran\n";
    return 0;
}
