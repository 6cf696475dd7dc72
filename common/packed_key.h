#pragma once
// Sorting by text keys, the largest key first and equal keys in the order of their places: the
// first sixteen bytes of each key are packed into two numbers, so most comparisons compare
// numbers and the whole keys decide only a tie there.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace common {

// A key's first sixteen bytes and its place (the order among equal keys).
template <class Place>
struct PackedKey {
    std::uint64_t front = 0;
    std::uint64_t back = 0;
    Place place{};
};

// Eight key bytes from `from` as one big-endian number, zero after the key's end: numbers compare
// as the bytes do (a tie may still differ in a longer key or in zero bytes).
inline std::uint64_t packedKeyBytes(std::string_view key, std::size_t from) {
    std::uint64_t number = 0;
    for (std::size_t i = from; i < from + 8; ++i) {
        number = number << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0U);
    }
    return number;
}

template <class Place>
PackedKey<Place> packKey(std::string_view key, Place place) {
    return {packedKeyBytes(key, 0), packedKeyBytes(key, 8), place};
}

// Whether x comes before y: the larger key first (byte by byte), equal keys by place. keyAt gives
// the whole key of a place.
template <class Place, class KeyAt>
bool largerKeyFirst(const PackedKey<Place>& x, const PackedKey<Place>& y, const KeyAt& keyAt) {
    if (x.front != y.front) {
        return x.front > y.front;
    }
    if (x.back != y.back) {
        return x.back > y.back;
    }
    if (x.place == y.place) {
        return false;
    }
    const int order = std::string_view(keyAt(x.place)).compare(std::string_view(keyAt(y.place)));
    return order != 0 ? order > 0 : x.place < y.place;
}

}  // namespace common
