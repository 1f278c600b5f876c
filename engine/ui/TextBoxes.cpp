#include "engine/ui/TextBoxes.h"

#include "engine/input/InputOrder.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/ui/Panel.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace eng::ui
{
namespace
{

constexpr float kSliver = 0.5f;
/// A fill at least this opaque hides what lies below it.
constexpr int kHidingAlpha = 128;

bool hides(const Node* node)
{
    if (const auto* layer = dynamic_cast<const ColorLayer*>(node))
        return layer->fillColor().a >= kHidingAlpha; // its opacity is the fill's alpha
    if (const auto* panel = dynamic_cast<const Panel*>(node))
        return panel->hasBackgroundColor() &&
               panel->backgroundOpacity() * node->displayedOpacity() / 255 >= kHidingAlpha;
    return false;
}

void collect(const Node* node, std::vector<TextBox>& out, std::vector<const Node*>& covers)
{
    if (!node->isVisible() || node->opacity() == 0)
        return;
    if (hides(node))
        covers.push_back(node);
    if (const auto* label = dynamic_cast<const Label*>(node))
    {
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
                box = Rect(x0, y0, std::max(box->maxX(), r.maxX()) - x0, std::max(box->maxY(), r.maxY()) - y0);
            }
        }
        if (box && box->size.width > 0 && box->size.height > 0)
            out.push_back(TextBox{label, *box});
    }
    for (const auto& child : node->children())
        collect(child.get(), out, covers);
}

const Node* topOf(const Node* node)
{
    while (node->parent())
        node = node->parent();
    return node;
}

} // namespace

std::vector<TextBox> drawnTexts(const Node* root)
{
    std::vector<TextBox> texts;
    if (!root || !root->isVisibleInTree())
        return texts;
    // Covers are looked for in the whole tree: a popup's dim above the screen asked about hides it.
    std::vector<TextBox> all;
    std::vector<const Node*> covers;
    const Node* top = topOf(root);
    collect(top, all, covers);
    std::vector<const Node*> nodes;
    for (const TextBox& t : all)
        nodes.push_back(t.label);
    const size_t labels = nodes.size();
    nodes.insert(nodes.end(), covers.begin(), covers.end());
    // Topmost first: a label is hidden when a cover above it holds the centre of its box.
    std::vector<const Node*> above;
    std::vector<bool> hidden(labels, false);
    for (size_t i : topmostFirst(top, nodes, true))
    {
        if (i >= labels)
        {
            above.push_back(nodes[i]);
            continue;
        }
        const Vec2 c{all[i].box.midX(), all[i].box.midY()};
        hidden[i] = std::any_of(above.begin(), above.end(),
                                [&](const Node* cover) { return cover->worldBoundingBox().contains(c); });
    }
    for (size_t i = 0; i < labels; ++i)
    {
        if (hidden[i])
            continue;
        for (const Node* n = all[i].label; n; n = n->parent())
            if (n == root)
            {
                texts.push_back(all[i]);
                break;
            }
    }
    return texts;
}

bool overlaps(const Rect& a, const Rect& b)
{
    const float w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const float h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    return w > kSliver && h > kSliver;
}

std::vector<std::pair<size_t, size_t>> overlappingTexts(const std::vector<TextBox>& texts)
{
    std::vector<std::pair<size_t, size_t>> out;
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (overlaps(texts[i].box, texts[j].box))
                out.emplace_back(i, j);
    return out;
}

bool looksLikeTextId(const std::string& text)
{
    if (text.size() > 1 && text[0] == '#')
        return std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    const bool word = !text.empty() && std::all_of(text.begin(), text.end(),
                                                   [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; });
    return word && text.find('_') != std::string::npos;
}

} // namespace eng::ui
