#pragma once
// What a player cannot see on the screen: a node whose point lies under a cover drawn above it. A
// cover is a dimming layer (a colour layer at least half opaque), a filled panel, or the stand-in
// panel an auto layout draws behind a placeholder container, drawn at least half opaque. The
// texts check (TextBoxes) and the reach check (Reach) leave out what a cover hides: the map's
// texts and buttons under a popup's dim or panel are behind the popup on purpose.

#include "engine/base/Math.h"

#include <optional>
#include <vector>

namespace eng
{
class Node;
}

namespace eng::ui
{

/// The world box within which the node hides what lies below it, when it is a cover. Without
/// `fadesCount`, a cover fading in (its own or an ancestor's opacity) counts as fully shown.
std::optional<Rect> coverBox(const Node* node, bool fadesCount = true);

/// Whether a world box covers the whole screen, to within one point at each edge (a 1280-wide
/// panel on a 1281-wide screen still does).
bool coversScreen(const Rect& box, const Rect& screen);

/// A cover and the world box within which it hides what lies below it.
struct CoverOver
{
    const Node* cover = nullptr;
    Rect box;
};

/// The covers shown under top (top included), in tree order.
std::vector<CoverOver> coversIn(const Node* top);

/// For each of `nodes` (in the tree under `top`), the covers drawn above it, topmost first. A
/// node's own covers (itself, what it holds) are never above it.
std::vector<std::vector<CoverOver>> coversAbove(const Node* top, const std::vector<const Node*>& nodes);

/// For each of `nodes` (in the tree under `top`), whether a cover drawn above it holds its entry
/// of `points` (world points).
std::vector<bool> hiddenByCovers(const Node* top, const std::vector<const Node*>& nodes,
                                 const std::vector<Vec2>& points);

} // namespace eng::ui
