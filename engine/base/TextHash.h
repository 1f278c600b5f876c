#pragma once
// A hash of text for unordered containers keyed by std::string that are searched with a
// std::string_view (with std::equal_to<>), so a lookup makes no string; and a hash of a name eight
// bytes a step for the engine's own open-addressed tables of names.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

namespace eng
{

struct TextHash
{
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A hash of a whole name, eight bytes a step: names of nodes and files are a few to a few dozen
/// bytes long and differ anywhere (often only at their end), and the library's byte hash costs
/// several times as much.
inline size_t wordHash(std::string_view name)
{
    constexpr uint64_t kMul = 0x9e3779b97f4a7c15ull;
    const char* at = name.data();
    size_t left = name.size();
    uint64_t h = uint64_t(left) * kMul;
    for (; left >= 8; left -= 8, at += 8)
    {
        uint64_t word;
        std::memcpy(&word, at, 8);
        h = (h ^ word) * kMul;
        h ^= h >> 32;
    }
    uint64_t tail = 0;
    if (left > 0)
        std::memcpy(&tail, at, left);
    h = (h ^ tail) * kMul;
    return size_t(h ^ (h >> 29));
}

} // namespace eng
