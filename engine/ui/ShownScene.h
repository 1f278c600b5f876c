#pragma once
// What a screen shows, gathered by one walk of its tree: its shown texts, pictures, covers,
// touchable controls and animations, each with where it is drawn and where it stands in the tree.
// The auto layout's texts check asks all of these after a pass, and which of them a cover or
// picture drawn above hides or lies over; asked one by one (drawnTexts, picturesIn,
// picturesAbove, coversIn, hiddenByCovers, touchableWidgets), each walks the whole tree again,
// and each "is drawn above", "holds" and "is clipped by" walks to the root. The walk keeps each
// node's draw order, its range of the tree order and the boxes of the clips above it instead.
// Every list equals what the one-by-one functions give (order included), while the tree stays as
// it was walked.

#include "engine/base/Math.h"
#include "engine/ui/Covers.h"
#include "engine/ui/Pictures.h"
#include "engine/ui/TextBoxes.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace eng
{
class Node;
}

namespace eng::ui
{

class ShownScene
{
public:
    /// One shown thing: its node, a world box it is drawn in, and where its node stands (Place).
    struct Item
    {
        const Node* node = nullptr;
        Rect box;
        uint32_t place = 0;
    };

    /// What is shown under root, its tree walked from the top (covers above root hide its texts);
    /// root is shown in its tree (no ancestor hidden or of opacity 0), or nothing is.
    explicit ShownScene(const Node* root);
    /// What `before` shows after the placeholders `moved` of it moved (placed elsewhere in their
    /// parents, nothing else changed): the same as a new walk of its root. Only the subtrees of the
    /// moved are walked again; what stands outside them kept its world boxes.
    ShownScene(const ShownScene& before, std::span<const Node* const> moved);

    /// drawnTexts(root).
    const std::vector<TextBox>& texts() const { return texts_; }
    /// The texts as items, in the order of texts().
    const std::vector<Item>& textItems() const { return textItems_; }
    /// picturesIn(root).
    const std::vector<Item>& pictures() const { return pictures_; }
    /// coversIn(root).
    const std::vector<Item>& covers() const { return covers_; }
    /// touchableWidgets(root), each with its world bounding box. Sorted out of the widgets the walk
    /// met when first asked for (the texts check mostly asks for none).
    const std::vector<Item>& controls() const;
    /// The skeletons and particle systems shown under root, in tree order, each with the box its
    /// stand-in is drawn in (that of its art to come); the boxes are worked out when first asked for.
    const std::vector<Item>& animations() const;

    /// Whether a cover under root drawn above the item's node, and not held by it, holds the point
    /// (hiddenByCovers of root).
    bool hiddenAt(const Item& item, Vec2 point) const;

    /// Where a placeholder shown stands in the walk's tree order: its subtree is [first, end).
    /// Unknown for any other node.
    struct Range
    {
        bool known = false;
        uint32_t first = 0;
        uint32_t end = 0;
    };
    Range rangeOf(const Node* placeholder) const;
    /// Whether the node, standing at `range` (rangeOf), holds the item's node or is held by it:
    /// isWithin(item's node, node) || isWithin(node, item's node).
    bool related(const Node* node, const Range& range, const Item& item) const
    {
        if (!range.known)
            return relatedByParents(node, item.node);
        const Place& p = places_[item.place];
        return (range.first <= p.first && p.first < range.end) || (p.first <= range.first && range.first < p.end);
    }

    /// The pictures under root drawn above the i-th text, but its own, that lie over it
    /// (liesOver): picturesAbove(root, ...) of its label, topmost first, filtered by liesOver.
    template <class Visit> void eachPictureOver(size_t text, Visit&& visit) const
    {
        if (!rowsSorted_)
            sortIntoRows();
        const Item& t = textItems_[text];
        const auto over = [&](const Item& p)
        { return overlaps(t.box, p.box) && above(p, t) && layer(p) == layer(t) && !within(p, t) && !within(t, p); };
        // A text within one row is overlapped only by pictures that reach into that row.
        const uint32_t row = rowOf(t.box.minY());
        if (row == rowOf(t.box.maxY()))
        {
            for (uint32_t i = rowStart_[row]; i < rowStart_[row + 1]; ++i)
                if (const Item& p = picturesTopmostFirst_[rowPictures_[i]]; over(p))
                    visit(p);
            return;
        }
        // Across two rows, by those of either row, the two lists merged (both topmost first).
        if (row + 1 == rowOf(t.box.maxY()))
        {
            uint32_t i = rowStart_[row], j = rowStart_[row + 1];
            const uint32_t iEnd = j, jEnd = rowStart_[row + 2];
            while (i < iEnd || j < jEnd)
            {
                const uint32_t a = i < iEnd ? rowPictures_[i] : UINT32_MAX, b = j < jEnd ? rowPictures_[j] : UINT32_MAX;
                i += a <= b ? 1 : 0;
                j += b <= a ? 1 : 0;
                if (const Item& p = picturesTopmostFirst_[std::min(a, b)]; over(p))
                    visit(p);
            }
            return;
        }
        for (const Item& p : picturesTopmostFirst_)
            if (over(p))
                visit(p);
    }

private:
    /// Where a node with something shown stands: its tree-order index and the end of its subtree's
    /// (so one node holds another when the other's index lies in its range), its index in draw
    /// order, its global z and the layer it belongs to (layerOf).
    struct Place
    {
        uint32_t first = 0;
        uint32_t end = 0;
        uint32_t drawn = 0;
        float globalZ = 0;
        const Node* layer = nullptr;
    };

    struct Walk;

    /// Whether a's node is drawn after b's (topmostFirst's order: by global z, then draw order).
    bool above(const Item& a, const Item& b) const
    {
        const Place &pa = places_[a.place], &pb = places_[b.place];
        return pa.globalZ != pb.globalZ ? pa.globalZ > pb.globalZ : pa.drawn > pb.drawn;
    }
    /// isWithin(a's node, b's node).
    bool within(const Item& a, const Item& b) const
    {
        const Place& pb = places_[b.place];
        const uint32_t at = places_[a.place].first;
        return pb.first <= at && at < pb.end;
    }
    const Node* layer(const Item& item) const { return places_[item.place].layer; }
    static bool relatedByParents(const Node* a, const Node* b);
    /// The row of the texts' rows that holds Y (the first or last for one beyond them).
    uint32_t rowOf(float y) const
    {
        const float at = (y - rowsFrom_) / rowHeight_;
        return at >= float(rowCount_ - 1) ? rowCount_ - 1 : at > 0 ? uint32_t(at) : 0;
    }
    /// Sorts the pictures topmost first and into the rows (rowPictures_), when first asked.
    void sortIntoRows() const;
    /// The texts not hidden behind a cover and the covers under root, from the whole tree's.
    void keepShown();
    /// Walks the moved placeholder's subtree again and puts what it shows in place of what it
    /// showed; false when it is not a shown placeholder under root.
    bool walkAgain(const Node* moved);
    /// The box the animation's stand-in is drawn in.
    static void boxAnimation(Item& animation);
    /// Whether one of `covers` drawn above the item's node, and not held by it, holds the point.
    bool coveredAt(const std::vector<Item>& covers, const Item& item, Vec2 point) const;

    std::vector<Place> places_;
    // The placeholders shown, in tree order, each with its subtree's range.
    struct Held
    {
        const Node* node;
        uint32_t first;
        uint32_t end;
        uint32_t drawnFrom; // the draw-order index of the first node drawn in its subtree
    };
    std::vector<Held> placeholders_;
    const Node* root_ = nullptr;
    const Node* top_ = nullptr;
    uint32_t rootFirst_ = 0, rootEnd_ = 0;
    // The whole tree's texts under root and covers, in tree order, before the covers hide any.
    std::vector<Item> allTexts_, allCovers_;
    std::vector<TextBox> texts_;
    std::vector<Item> textItems_, pictures_, covers_;
    mutable bool rowsSorted_ = false;
    mutable std::vector<Item> picturesTopmostFirst_;
    // The height the texts span cut into rows, and the pictures that reach into each row by their
    // index in picturesTopmostFirst_: those of row r are [rowStart_[r], rowStart_[r + 1]).
    mutable float rowsFrom_ = 0;
    mutable float rowHeight_ = 1;
    mutable uint32_t rowCount_ = 1;
    mutable std::vector<uint32_t> rowStart_, rowPictures_;
    // Root's shown, enabled, touchable, running widgets, and the controls kept of them once asked.
    std::vector<const Node*> widgets_;
    std::vector<uint32_t> widgetPlaces_;
    mutable bool controlsKept_ = false;
    mutable std::vector<Item> controls_;
    // The animations, their boxes worked out once asked.
    mutable bool animationsBoxed_ = false;
    mutable std::vector<Item> animations_;
};

} // namespace eng::ui
