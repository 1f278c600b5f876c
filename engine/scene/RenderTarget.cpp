/*
 * Keeps an off-screen picture as lists of what was drawn, not as pixels. Between begin() and
 * end(), visit() has the draw walk put a subtree in order, and record() files each item in up to
 * three lists: drawn_ for paths and boxes, shown_ for paint(), covers_ for reading alpha back. The
 * lists are append-only and in draw order, which both painting and alpha compositing rely on.
 * begin() and clear() swap in a new picture instead of emptying the old one.
 */
#include "engine/scene/RenderTarget.h"

#include "engine/base/Log.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawWalk.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/PictureSurface.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace eng
{
namespace
{

// Climbs to the topmost ancestor and names the node from there; a node without a parent is its own
// root and gives just its name.
std::string rootedPath(const Node* node)
{
    const Node* root = node;
    while (root->parent())
        root = root->parent();
    return root == node ? node->name() : pathOf(root, node);
}

} // namespace

RenderTexture* RenderTexture::create(Size size)
{
    return makeObject<RenderTexture>(size);
}

bool RenderTexture::init(Size size)
{
    static uint32_t serial = 0;
    size_ = size;
    name_ = "rendertarget:" + std::to_string(++serial);
    return true;
}

namespace
{

/// A detached copy of a label's look: the same text laid out the same way.
Label* copyOf(const Label& label)
{
    Label* copy = Label::create();
    if (label.isBitmapFont())
        copy->setBitmapFont(label.fontFile());
    else
    {
        copy->setTtfFont(label.fontFile());
        copy->setFontSize(label.fontSize());
    }
    copy->setDimensions(label.dimensions());
    copy->setAlignment(label.horizontalAlignment(), label.verticalAlignment());
    copy->setTextColor(label.textColor());
    copy->setEffect(label.effect());
    copy->setString(label.string());
    return copy;
}

} // namespace

// Every node reaches drawn_, even one that shows nothing. Labels with text go to shown_ whatever
// their size; sprites and colour layers need a positive width and height, and go to both shown_
// and covers_.
void RenderTexture::record(const Node* node, const Transform& world)
{
    const Size size = node->contentSize();
    drawn_.push_back({rootedPath(node), node->typeName(), world.applyRect({0, 0, size.width, size.height})});

    const auto* sprite = dynamic_cast<const Sprite*>(node);
    const bool layer = dynamic_cast<const ColorLayer*>(node) != nullptr;
    if (const auto* label = dynamic_cast<const Label*>(node); label && !label->string().empty())
        shown_.push_back({world, size, copyOf(*label), node->displayedOpacity(), node->displayedColor()});
    if ((!sprite && !layer) || size.width <= 0 || size.height <= 0)
        return;
    Cover cover;
    // Kept inverted because alphaAt() takes picture points into node space, once per cover.
    cover.toNode = world.inverse();
    cover.size = size;
    cover.opacity = node->displayedOpacity();
    if (sprite)
    {
        // A copy, so later changes to the sprite leave this picture as it was drawn.
        Sprite* look =
            sprite->texture() ? Sprite::createWithTexture(sprite->texture()) : Sprite::createWithFrame(sprite->frame());
        look->setContentSize(size);
        look->setFlipX(sprite->flipX());
        look->setFlipY(sprite->flipY());
        cover.look = look;
    }
    // Shares the one detached copy between both lists, and must come before the move below, which
    // empties cover.look.
    shown_.push_back({world, size, cover.look, cover.opacity, node->displayedColor()});
    covers_.push_back(std::move(cover));
}

void RenderTexture::paint(PictureSurface& surface, const Transform& fromPicture) const
{
    const Transform base = surface.transform();
    for (const Shown& shown : shown_)
    {
        // Applied right to left: node space to picture space, through fromPicture, then the
        // caller's own transform. Starting from the saved base each time keeps entries from piling
        // up on one another.
        surface.setTransform(base * fromPicture * shown.world);
        surface.setLook(shown.opacity, shown.color);
        surface.setGrey(false);
        if (shown.look)
            shown.look->paint(surface);
        else
            surface.fillRect({{}, shown.size}, {255, 255, 255, 255});
    }
    surface.setTransform(base);
}

uint8_t RenderTexture::imageAlpha(int column, int rowFromTop) const
{
    // Row 0 is the top while y points up: in a picture 4 high, pixel (0, 0) is sampled at (0.5,
    // 3.5).
    return alphaAt({float(column) + 0.5f, size_.height - float(rowFromTop) - 0.5f});
}

std::vector<Rect> RenderTexture::shownBoxes() const
{
    std::vector<Rect> out;
    for (const Cover& cover : covers_)
        if (cover.opacity > 0 && (!cover.look || !cover.look->frameName().empty() || cover.look->texture()))
            out.push_back(cover.toNode.inverse().applyRect({{0, 0}, cover.size}));
    return out;
}

// Goes through the covers from the bottom up, so text, which record() files in shown_ alone, adds
// no alpha by itself.
uint8_t RenderTexture::alphaAt(Vec2 point) const
{
    if (point.x < 0 || point.y < 0 || point.x > size_.width || point.y > size_.height)
        return 0;
    // "Over" compositing, the last drawn on top.
    float alpha = 0;
    for (const Cover& cover : covers_)
    {
        const Vec2 p = cover.toNode.apply(point);
        float a = 0;
        if (cover.look)
            a = cover.look->alphaAt(p);
        else if (p.x >= 0 && p.y >= 0 && p.x <= cover.size.width && p.y <= cover.size.height)
            a = 255;
        a = a * float(cover.opacity) / 255.0f;
        // Two solid boxes at opacity 128 give 128 first, then 128 + 128 * 127 / 255 = 191.75,
        // returned as 192.
        alpha = a + alpha * (255.0f - a) / 255.0f;
    }
    return uint8_t(std::clamp(std::lround(alpha), 0L, 255L));
}

RenderTarget* RenderTarget::create(int width, int height)
{
    return makeObject<RenderTarget>(width, height);
}

bool RenderTarget::init(int width, int height)
{
    const Size size(float(std::max(0, width)), float(std::max(0, height)));
    setContentSize(size);
    // The accessors use texture_ without a null check, so a picture must exist before the first
    // begin().
    texture_ = RenderTexture::create(size);
    return true;
}

std::string RenderTarget::describe() const
{
    return formatString("size=%gx%g drawn=%zu", double(contentSize().width), double(contentSize().height),
                        texture_->drawn().size());
}

void RenderTarget::begin()
{
    texture_ = RenderTexture::create(contentSize());
    drawing_ = true;
}

void RenderTarget::visit(Node* node)
{
    // A null node gets the identity here and is dropped by the other overload.
    visit(node, node && node->parent() ? node->parent()->worldTransform() : Transform::identity());
}

void RenderTarget::visit(Node* node, const Transform& parentTransform)
{
    if (!drawing_)
    {
        ENG_LOGW("RenderTarget '%s': visit outside begin() and end(); nothing drawn", name().c_str());
        return;
    }
    if (!node)
        return;
    // The walk pictures follow too: global z first, then tree order, as touches are ordered.
    DrawList list;
    collectDrawList(node, parentTransform, list);
    for (const DrawItem& item : list.items)
        if (!item.over)
            texture_->record(item.node, item.world);
}

void RenderTarget::end()
{
    // Only closes the picture to further visits; what was recorded stays readable.
    drawing_ = false;
}

void RenderTarget::clear()
{
    // Leaves drawing_ as it is, so a clear between begin() and end() can be followed by more
    // visits.
    texture_ = RenderTexture::create(contentSize());
}

Sprite* RenderTarget::makeSprite() const
{
    Sprite* sprite = Sprite::createWithTexture(texture_.get());
    sprite->setFlipY(true);
    return sprite;
}

std::vector<std::string> RenderTarget::drawnPaths() const
{
    std::vector<std::string> out;
    for (const DrawnNode& d : texture_->drawn())
        out.push_back(d.path);
    return out;
}

} // namespace eng
