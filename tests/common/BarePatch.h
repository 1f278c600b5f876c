#pragma once
// Where a picture of a screen is left bare: what nothing drew there stays black. A screen whose
// ground or background is missing shows it as a patch of black pixels; the thin strokes of the
// stand-ins' names are no patch.

#include "engine/picture/Picture.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace testing_support
{

/// The place ("x,y") of the first square of 4 x 4 black pixels in the picture, empty when there is
/// none.
inline std::string barePatch(const eng::picture::Image& image)
{
    constexpr int kPatch = 4;
    // Per column, the black pixels in a row down to the current row; a square ends where kPatch
    // columns side by side have kPatch of them.
    std::vector<int> down(size_t(image.width()), 0);
    for (int row = 0; row < image.height(); ++row)
    {
        const uint8_t* pixels = image.data() + size_t(row) * size_t(image.stride());
        int side = 0;
        for (int col = 0; col < image.width(); ++col)
        {
            uint32_t word; // ARGB32, a native-endian word a pixel
            std::memcpy(&word, pixels + size_t(col) * 4, 4);
            down[size_t(col)] = (word & 0xFFFFFFu) == 0 ? down[size_t(col)] + 1 : 0;
            side = down[size_t(col)] >= kPatch ? side + 1 : 0;
            if (side == kPatch)
                return std::to_string(col - kPatch + 1) + "," + std::to_string(row - kPatch + 1);
        }
    }
    return "";
}

} // namespace testing_support
