#pragma once
// The one walk over a node tree that drawing follows: render targets record it and pictures paint
// it, so both visit the same nodes in the same order at the same transforms.
//
// Visible nodes only (a hidden node hides its subtree); children by local z, those of negative z
// before their parent, the rest after it; each node at its world transform. The list is then
// sorted by global z, stably, so a node of a higher global z draws over every node of a lower one
// while keeping its own transform, look and the clips of its ancestors. A node whose world
// transform is not finite or is singular (a scale of 0) is left out with its subtree, logged once
// per node: it would cover nothing, and no drawing code can invert it.

#include "engine/base/Math.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace eng
{

class Node;
class PictureSurface;

/// The stand-in panel an auto layout's placeholder container draws behind its children
/// (Node::kLayoutPanel), and its edge.
constexpr Color4B kLayoutPanelFill{34, 40, 56, 235};
constexpr Color4B kLayoutPanelEdge{120, 130, 160, 255};
/// The stand-in of a screen's background art (Node::kLayoutOpaque): nothing shows through it.
constexpr Color4B kScreenStandInFill{34, 40, 56, 255};
/// The fill of the node's stand-in panel.
Color4B layoutPanelFill(const Node* node);

/// A child clip of an ancestor (Node::childClip): a rectangle in that ancestor's node space.
struct DrawClip
{
    Transform world;
    Rect rect;
    /// The next clip outwards, -1 for none: the clips of a node are its chain.
    int parent = -1;
};

struct DrawItem
{
    const Node* node = nullptr;
    Transform world;
    /// The innermost clip of the node's ancestors (an index into DrawList::clips), -1 for none.
    int clip = -1;
    /// The node's paintOver, after its children; render targets record only the node's own item.
    bool over = false;
};

struct DrawList
{
    std::vector<DrawItem> items;
    std::vector<DrawClip> clips;
    void clear()
    {
        items.clear();
        clips.clear();
    }
};

/// Collects root and its visible subtree into out (cleared first); root at parentTransform × its
/// local transform.
void collectDrawList(const Node* root, const Transform& parentTransform, DrawList& out);
/// Paints a collected list in order: for each item its clips, world transform and look (displayed
/// opacity and colour), then Node::paint (or paintOver).
void paintDrawList(const DrawList& list, PictureSurface& surface);

} // namespace eng
