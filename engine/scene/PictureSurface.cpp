#include "engine/scene/PictureSurface.h"

#include <cstdint>

namespace eng
{
namespace
{

constexpr float kMarkerHalf = 6;
constexpr float kCaptionSize = 12;
constexpr int kCaptionWords = 2;
constexpr size_t kCaptionChars = 40;

/// The first words of a description, at most kCaptionChars bytes (cut at a UTF-8 boundary).
std::string_view caption(std::string_view text)
{
    size_t end = text.size();
    int words = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == ' ' && ++words == kCaptionWords)
        {
            end = i;
            break;
        }
    if (end > kCaptionChars)
    {
        end = kCaptionChars;
        while (end > 0 && (uint8_t(text[end]) & 0xC0) == 0x80)
            --end;
    }
    return text.substr(0, end);
}

} // namespace

void paintMarker(PictureSurface& surface, Vec2 at, std::string_view description)
{
    const Color4B ink{255, 0, 255, 255};
    surface.strokeRect({at.x - kMarkerHalf, at.y - kMarkerHalf, 2 * kMarkerHalf, 2 * kMarkerHalf}, ink);
    surface.fillRect({at.x - 1, at.y - kMarkerHalf, 2, 2 * kMarkerHalf}, ink);
    surface.fillRect({at.x - kMarkerHalf, at.y - 1, 2 * kMarkerHalf, 2}, ink);
    const std::string_view text = caption(description);
    if (text.empty())
        return;
    // The engine's fixed ASCII advance gives the caption's width, as a label would measure it.
    const float width = float(text.size()) * kCaptionSize * 0.5f;
    surface.drawText(text, {at.x + kMarkerHalf + 2, at.y - kCaptionSize * 0.6f, width, kCaptionSize * 1.2f},
                     kCaptionSize, ink);
}

void paintStandInBox(PictureSurface& surface, Vec2 at, Size size, std::string_view file)
{
    // FNV-1a of the name picks the tint.
    uint32_t hash = 2166136261u;
    for (char c : file)
        hash = (hash ^ uint8_t(c)) * 16777619u;
    const auto channel = [&](int shift) { return uint8_t(96 + ((hash >> shift) & 0x7F)); };
    const Color4B tint{channel(0), channel(8), channel(16), 80};
    const Rect box{at.x - size.width / 2, at.y - size.height / 2, size.width, size.height};
    surface.fillRect(box, tint);
    surface.strokeRect(box, {tint.r, tint.g, tint.b, 200});
}

} // namespace eng
