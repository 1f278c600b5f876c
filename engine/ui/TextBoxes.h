#pragma once
// Where the texts of a screen are drawn, so that a check can tell two texts printed over each
// other: a label's drawn box is the union of its laid-out lines, in world points. The host's
// `texts` command and its snapshot boxes use them.

#include "engine/base/Math.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace eng
{
class Label;
class Node;
} // namespace eng

namespace eng::ui
{

struct TextBox
{
    const Label* label = nullptr;
    Rect box; // world points
};

/// A label's drawn box, the union of its laid-out lines in world points; none when it has no
/// words or a clipping ancestor leaves it out wholly (a list's item scrolled out of its view).
std::optional<Rect> drawnBox(const Label* label);
/// The same given `clips`, the world boxes of the label's clipping ancestors, which a walk from the
/// top gathers as it goes.
std::optional<Rect> drawnBox(const Label* label, std::span<const Rect> clips);

/// The shown, non-empty texts under root (root included), in tree order, but for those a cover
/// drawn above them hides (a popup's dim or panel over the map's texts, engine/ui/Covers.h): what a
/// player reads on the screen.
std::vector<TextBox> drawnTexts(const Node* root);

/// Half a point each way is a touch, not an overlap.
constexpr float kOverlapSliver = 0.5f;

/// Two boxes that share more than a sliver. Inline: the texts check asks it of every text and
/// picture drawn above it.
inline bool overlaps(const Rect& a, const Rect& b)
{
    const float w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const float h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    return w > kOverlapSliver && h > kOverlapSliver;
}

/// The pairs of texts whose drawn boxes overlap, in the order of `texts`.
std::vector<std::pair<size_t, size_t>> overlappingTexts(const std::vector<TextBox>& texts);

/// Whether part of box shows in area and part runs past its edge (a sliver past it is a touch).
bool cutByEdge(const Rect& box, const Rect& area);

/// Whether a cover drawn over a text hides part of it: it holds more than a sliver of the text's
/// box but not its middle (a cover over its middle hides the text, as a popup's panel hides the
/// map's texts behind it).
bool cutByCover(const Rect& text, const Rect& cover);

struct PictureBox;

/// Whether a picture drawn after a text (picturesAbove) lies over any part of it: a picture of its
/// own layer whose box shares more than a sliver with the text's. A picture of another layer (a
/// popup's art over the map, a guide's spotlight over a board) lies over that layer's texts on
/// purpose; what a text is drawn on (its button's picture, its plate) is drawn before it.
bool liesOver(const PictureBox& picture, const TextBox& text);

/// The first of `above` (the pictures drawn after the text, topmost first) that lies over it, or
/// null.
const PictureBox* pictureOver(const TextBox& text, const std::vector<PictureBox>& above);

/// A shown text whose drawn box is not all drawn: what cuts it.
struct TextCut
{
    enum class By
    {
        Screen,  // its box runs past the screen's edge
        Clip,    // past the box of a clipping ancestor that cannot scroll it in whole
        Cover,   // under part of a cover of its own layer drawn above it (a panel of its screen)
        Picture, // under a picture of its own layer drawn after it (a sprite, a stand-in box)
    };
    size_t text = 0; // index into the texts
    By by = By::Screen;
    const Node* node = nullptr; // the clip, the cover or the picture that cuts it
};

/// The texts of `texts` (drawnTexts) that are partly cut away or lie under a picture (pictureOver),
/// in their order; `screen` is the visible rect in world points. A cover of another layer (a popup
/// over the map, a guide's bubble over a board) lies over that layer's texts on purpose and cuts
/// none.
std::vector<TextCut> cutTexts(const std::vector<TextBox>& texts, const Rect& screen);

/// A text that is a name in place of words: one word of letters, digits and '_' holding a '_'
/// (a text id, "level_title"), or '#' and digits (a row number). Numbers and words pass.
bool looksLikeTextId(const std::string& text);

} // namespace eng::ui
