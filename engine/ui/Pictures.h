#pragma once
// Where the pictures of a screen are drawn, so that a check can tell a text a picture drawn after
// it lies over: a shown sprite's box (a missing picture's stand-in box too), a button's stand-in
// box where it has no picture, and for a sprite that shows a render target's result (a guide's
// spotlight) the boxes of what that result drew. The
// texts check (TextBoxes), the host's snapshot boxes and the auto layout use them.

#include "engine/base/Math.h"

#include <span>
#include <vector>

namespace eng
{
class Node;
}

namespace eng::ui
{

/// A picture and one world box within which it draws (a spotlight draws several).
struct PictureBox
{
    const Node* picture = nullptr;
    Rect box;
};

/// The world boxes the node draws a picture in, cut to its clipping ancestors; none when it is no
/// picture, draws nothing or is drawn less than half opaque.
std::vector<Rect> pictureBoxes(const Node* node);
/// The same added to `out`, given `clips`, the world boxes of the node's clipping ancestors
/// outermost first, which a walk from the top gathers as it goes.
void pictureBoxes(const Node* node, std::span<const Rect> clips, std::vector<Rect>& out);

/// The pictures shown under top (top included), in tree order.
std::vector<PictureBox> picturesIn(const Node* top);

/// For each of `nodes` (in the tree under `top`), the pictures drawn above it, topmost first,
/// but for its own (itself, what holds it).
std::vector<std::vector<PictureBox>> picturesAbove(const Node* top, const std::vector<const Node*>& nodes);

} // namespace eng::ui
