#pragma once
// A hash of text for unordered containers keyed by std::string that are searched with a
// std::string_view (with std::equal_to<>), so a lookup makes no string.

#include <cstddef>
#include <functional>
#include <string_view>

namespace eng
{

struct TextHash
{
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

} // namespace eng
