#pragma once
// The house ads' display counts as the key-value store keeps them: a compact JSON object from
// picture file to count.

#include <map>
#include <string>
#include <string_view>

class AdDisplayCounts
{
public:
    using Counts = std::map<std::string, int>;

    /// Reads a stored object into counts: each member that names a picture already in counts
    /// and holds an integer 0 or above replaces its count; every other member is logged and left
    /// out. False (logged, counts unchanged) when the text is not a JSON object.
    static bool read(std::string_view text, Counts& counts);
    /// The counts as a compact JSON object.
    static std::string write(const Counts& counts);
};
