/*
 * Works out where labels are drawn, in world points, and which of them are seen whole. drawnTexts
 * walks the tree from its very top, gathers boxes through collect and drops the covered ones;
 * overlappingTexts and cutTexts take such a vector and answer with indices into it. The overlap
 * and edge tests share the kOverlapSliver tolerance, so boxes that merely touch are not reported.
 * Nothing is cached here: boxes and raw node pointers describe the tree as it stood during the
 * call.
 */
#include "engine/ui/TextBoxes.h"

#include "engine/scene/KindOf.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodePath.h"
#include "engine/ui/Covers.h"
#include "engine/ui/Pictures.h"
#include "engine/ui/ScrollPanel.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace eng::ui
{
namespace
{

/// Whether a clipping ancestor leaves the box out wholly (a list's item scrolled out of its view):
/// such a text is not drawn.
bool clippedAway(const Label* label, const Rect& box)
{
    for (const Node* n = label->parent(); n; n = n->parent())
        if (const auto* w = kindOf<Widget>(n);
            w && w->clipsChildren() && !overlaps(w->worldBoundingBox(), box))
            return true;
    return false;
}

void collect(const Node* node, std::vector<TextBox>& out)
{
    // A hidden or fully transparent node ends the walk for its whole subtree, whatever the
    // visibility or opacity of its children.
    if (!node->isVisible() || node->opacity() == 0)
        return;
    if (const auto* label = kindOf<Label>(node))
        if (const std::optional<Rect> box = drawnBox(label))
            out.push_back(TextBox{label, *box});
    for (const auto& child : node->children())
        collect(child.get(), out);
}

/// drawnBox: `away` tells whether a clipping ancestor leaves the box out.
template <class Away> std::optional<Rect> labelBox(const Label* label, const Away& away)
{
    // Stays empty until a line with words is met, so a label of blank lines yields no box instead
    // of a zero rect at the origin.
    std::optional<Rect> box;
    const Transform t = label->worldTransform();
    for (const Label::Line& line : label->lines())
    {
        if (line.text.empty() || line.width <= 0)
            continue;
        const Rect r = t.applyRect({line.origin, {line.width, label->lineHeight()}});
        if (!box)
            box = r;
        else
        {
            const float x0 = std::min(box->minX(), r.minX()), y0 = std::min(box->minY(), r.minY());
            // Rect takes an origin and a size, hence the subtraction: lines spanning x 10..50 and
            // 20..90 give x0 = 10 and a width of 80.
            box = Rect(x0, y0, std::max(box->maxX(), r.maxX()) - x0, std::max(box->maxY(), r.maxY()) - y0);
        }
    }
    // The clip test runs once, on the whole union: a label with a single line in view keeps its
    // full box, the clipped lines included.
    if (box && box->size.width > 0 && box->size.height > 0 && !away(*box))
        return box;
    return std::nullopt;
}

} // namespace

std::optional<Rect> drawnBox(const Label* label)
{
    return labelBox(label, [&](const Rect& box) { return clippedAway(label, box); });
}

std::optional<Rect> drawnBox(const Label* label, std::span<const Rect> clips)
{
    // One clip that misses the box is enough to drop it; an empty span drops nothing.
    return labelBox(label, [&](const Rect& box)
                    { return std::any_of(clips.begin(), clips.end(), [&](const Rect& c) { return !overlaps(c, box); }); });
}

std::vector<TextBox> drawnTexts(const Node* root)
{
    std::vector<TextBox> texts;
    if (!root || !root->isVisibleInTree())
        return texts;
    // Covers are looked for in the whole tree: a popup's dim above the screen asked about hides it.
    std::vector<TextBox> all;
    const Node* top = topOf(root);
    collect(top, all);
    // labels and centres run parallel to all, so hidden[i] below speaks of all[i].
    std::vector<const Node*> labels;
    std::vector<Vec2> centres;
    for (const TextBox& t : all)
    {
        labels.push_back(t.label);
        // Only the middle of the box is handed over to stand for the text. A text covered just at
        // its edge is a matter for cutTexts.
        centres.push_back({t.box.midX(), t.box.midY()});
    }
    const std::vector<bool> hidden = hiddenByCovers(top, labels, centres);
    for (size_t i = 0; i < all.size(); ++i)
    {
        if (hidden[i])
            continue;
        // The climb starts at the label itself, so a root that is a label finds itself. Filtering
        // here, after the cover test, keeps tree order and still lets covers outside root count.
        for (const Node* n = all[i].label; n; n = n->parent())
            if (n == root)
            {
                texts.push_back(all[i]);
                break;
            }
    }
    return texts;
}

std::vector<std::pair<size_t, size_t>> overlappingTexts(const std::vector<TextBox>& texts)
{
    std::vector<std::pair<size_t, size_t>> out;
    // j starts past i, so each pair comes out once with the smaller index first: 100 texts take
    // 4950 tests.
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (overlaps(texts[i].box, texts[j].box))
                out.emplace_back(i, j);
    return out;
}

namespace
{

/// Whether `inner` lies inside `outer` but for a sliver at each edge.
bool holds(const Rect& outer, const Rect& inner)
{
    return inner.minX() >= outer.minX() - kOverlapSliver && inner.maxX() <= outer.maxX() + kOverlapSliver &&
           inner.minY() >= outer.minY() - kOverlapSliver && inner.maxY() <= outer.maxY() + kOverlapSliver;
}

/// The clipping ancestor that cuts the box, null when none does. A box wholly outside a clip is
/// not drawn at all, and one in a scroll panel's content that fits its view is scrolled in whole.
const Widget* cuttingClip(const Label* label, const Rect& box)
{
    // Goes from the inside out, so the nearest clip that cuts the box is the one returned.
    for (const Node* n = label->parent(); n; n = n->parent())
    {
        const auto* w = kindOf<Widget>(n);
        if (!w || !w->clipsChildren())
            continue;
        const Rect clip = w->worldBoundingBox();
        if (holds(clip, box) || !overlaps(clip, box))
            continue;
        // The box must fit the view both ways: in a panel 80 wide, a box 60 wide hanging half out
        // is passed over, while one 100 wide is cut at any scroll position. The walk then goes on,
        // since a clip further out may still cut it.
        if (dynamic_cast<const ScrollPanel*>(w) && box.size.width <= clip.size.width + kOverlapSliver &&
            box.size.height <= clip.size.height + kOverlapSliver)
            continue;
        return w;
    }
    return nullptr;
}

bool inScrollContent(const Label* label)
{
    // Being below a ScrollPanel is not enough: the path must pass through the panel's inner()
    // node. A label attached to the panel beside that node does not scroll and does not count.
    for (const Node* n = label->parent(); n && n->parent(); n = n->parent())
        if (const auto* list = dynamic_cast<const ScrollPanel*>(n->parent()); list && list->inner() == n)
            return true;
    return false;
}

} // namespace

bool cutByEdge(const Rect& box, const Rect& area)
{
    // With an area of 0..100, a box at 90..120 is cut; one at 60..100.4 is held within the sliver,
    // and one at 99.8..120 shares too little to count as showing.
    return !holds(area, box) && overlaps(area, box);
}

bool cutByCover(const Rect& text, const Rect& cover)
{
    // For a text at 0..100, a cover from 70 to 200 leaves the middle at 50 free and cuts it; one
    // starting at 40 contains the middle and does not count as a cut.
    return overlaps(text, cover) && !cover.contains({text.midX(), text.midY()});
}

std::vector<TextCut> cutTexts(const std::vector<TextBox>& texts, const Rect& screen)
{
    std::vector<TextCut> out;
    if (texts.empty())
        return out;
    std::vector<const Node*> labels;
    for (const TextBox& t : texts)
        labels.push_back(t.label);
    // The first label's top serves for all, so the texts must come from one tree.
    const Node* top = topOf(texts.front().label);
    const std::vector<std::vector<CoverOver>> above = coversAbove(top, labels);
    const std::vector<std::vector<PictureBox>> pictures = picturesAbove(top, labels);
    for (size_t i = 0; i < texts.size(); ++i)
    {
        // A text wholly off the screen shows nothing to cut, and one in a scroll list's content is
        // scrolled in (its list's own clip cuts it, or not).
        const Rect& box = texts[i].box;
        // Each text gets at most one cut, tried in the order screen, clip, cover, picture; the
        // screen case carries no node.
        if (cutByEdge(box, screen) && !inScrollContent(texts[i].label))
            out.push_back({i, TextCut::By::Screen, nullptr});
        else if (const Widget* clip = cuttingClip(texts[i].label, box))
            out.push_back({i, TextCut::By::Clip, clip});
        else
        {
            const Node* layer = layerOf(texts[i].label);
            const auto cut =
                std::find_if(above[i].begin(), above[i].end(),
                             [&](const CoverOver& c) { return layerOf(c.cover) == layer && cutByCover(box, c.box); });
            const PictureBox* under = pictureOver(texts[i], pictures[i]);
            if (cut != above[i].end())
                out.push_back({i, TextCut::By::Cover, cut->cover});
            else if (under)
                out.push_back({i, TextCut::By::Picture, under->picture});
        }
    }
    return out;
}

bool liesOver(const PictureBox& picture, const TextBox& text)
{
    return layerOf(picture.picture) == layerOf(text.label) && overlaps(text.box, picture.box);
}

const PictureBox* pictureOver(const TextBox& text, const std::vector<PictureBox>& above)
{
    // The pointer returned leads into `above` and lasts no longer than that vector; cutTexts
    // copies only the picture's node out of it.
    const auto over = std::find_if(above.begin(), above.end(), [&](const PictureBox& p) { return liesOver(p, text); });
    return over == above.end() ? nullptr : &*over;
}

bool looksLikeTextId(const std::string& text)
{
    // "#12" matches and "#1a" is refused here; a lone "#" falls through and fails the word test.
    if (text.size() > 1 && text[0] == '#')
        return std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    // The unsigned char parameter matters: the bytes of UTF-8 letters may be negative as plain
    // char, which isalnum does not accept.
    const bool word = !text.empty() && std::all_of(text.begin(), text.end(),
                                                   [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; });
    return word && text.find('_') != std::string::npos;
}

} // namespace eng::ui
