/*
 * Shows one picture in a node's box and answers what alpha it has at a point. The factories end in
 * an init or setFrame call, which stores the frame and sizes the node to it. A render target is
 * held beside a frame that carries its name and size, and while that pointer is set, painting and
 * alpha sampling use the target instead of the frame. Flips are kept as flags and applied on each
 * paint or sample, so both must mirror the same way.
 */
#include "engine/scene/Sprite.h"

#include "engine/scene/PictureSurface.h"
#include "engine/scene/RenderTarget.h"

#include <algorithm>
#include <memory>

namespace eng
{

Sprite* Sprite::create()
{
    return makeObject<Sprite>();
}

Sprite* Sprite::createWithFile(std::string_view fileName)
{
    return makeObject<Sprite>(FrameAtlas::instance().picture(fileName));
}

Sprite* Sprite::createWithFrameName(std::string_view frameName)
{
    Sprite* sprite = create();
    sprite->setFrame(frameName);
    return sprite;
}

Sprite* Sprite::createWithFrame(const SpriteFrame& frame)
{
    return makeObject<Sprite>(frame);
}

Sprite* Sprite::createWithTexture(RenderTexture* texture)
{
    return makeObject<Sprite>(texture);
}

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

bool Sprite::init()
{
    setAnchor({0.5f, 0.5f});
    return true;
}

bool Sprite::init(const SpriteFrame& frame)
{
    init();
    setFrame(frame);
    return true;
}

// A null texture is accepted and leaves an empty sprite, centre-anchored with no frame.
bool Sprite::init(RenderTexture* texture)
{
    init();
    if (!texture)
        return true;
    SpriteFrame frame;
    frame.name = texture->name();
    frame.texture = texture->name();
    frame.rect = Rect({}, texture->size());
    frame.size = texture->size();
    setFrame(frame);
    // Must follow setFrame, which drops any render target the sprite held.
    texture_ = texture;
    return true;
}

std::string Sprite::describe() const
{
    std::string out = "frame=\"" + frame_.name + "\"";
    if (frame_.missing)
        out += " missing";
    if (flipX_)
        out += " flipX";
    if (flipY_)
        out += " flipY";
    if (shader_)
        out += " shader=\"" + shader_->name() + "\"" + (shader_->isGrey() ? " grey" : "");
    if (isNearestFilter())
        out += " nearest";
    return out;
}

void Sprite::paint(PictureSurface& surface) const
{
    const Size size = contentSize();
    // A frame without a name draws nothing unless a render target stands in for it.
    if (size.width <= 0 || size.height <= 0 || (frame_.name.empty() && !texture_))
        return;
    surface.setGrey(isGrey());
    if (texture_)
    {
        // A render target records which nodes it drew and their looks, not their pixels: the
        // sprite shows them again, stretched over its box and mirrored by its flips. The picture
        // is stored bottom-up, so an unflipped sprite shows it upside down.
        const Size pic = texture_->size();
        if (pic.width <= 0 || pic.height <= 0)
            return;
        const float sx = size.width / pic.width, sy = size.height / pic.height;
        // With a picture 200 high in a box 100 high, sy is 0.5: unflipped, picture row 0 lands at
        // y 100 and row 200 at y 0. A negative scale needs the box's size as offset to bring the
        // picture back inside the box.
        const Transform fromPicture{flipX_ ? -sx : sx,       0, 0, flipY_ ? sy : -sy, flipX_ ? size.width : 0,
                                    flipY_ ? 0 : size.height};
        texture_->paint(surface, fromPicture);
        return;
    }
    surface.drawFrame(frame_, {{}, size}, flipX_, flipY_);
}

void Sprite::setNearestFilter(bool nearest)
{
    FrameAtlas::instance().setNearestFilter(textureName(), nearest);
}

bool Sprite::isNearestFilter() const
{
    const std::string& texture = textureName();
    return !texture.empty() && FrameAtlas::instance().isNearestFilter(texture);
}

void Sprite::setFrame(std::string_view frameName)
{
    // The frame looked up is taken over, not copied again.
    frame_ = FrameAtlas::instance().frame(frameName);
    // A named or given frame ends the showing of a render target; otherwise paint and alphaAt
    // would keep using the target.
    texture_.reset();
    setContentSize(frame_.size);
}

void Sprite::setFrame(const SpriteFrame& frame)
{
    frame_ = frame;
    texture_.reset();
    setContentSize(frame_.size);
}

void Sprite::setPicture(std::string_view fileName)
{
    setFrame(FrameAtlas::instance().picture(fileName));
}

RenderTexture* Sprite::texture() const
{
    return texture_.get();
}

uint8_t Sprite::alphaAt(Vec2 p) const
{
    const Size size = contentSize();
    // Points on the far edges count as inside. The size test also keeps the divisions below from
    // dividing by zero.
    if (size.width <= 0 || size.height <= 0 || p.x < 0 || p.y < 0 || p.x > size.width || p.y > size.height)
        return 0;
    if (flipX_)
        p.x = size.width - p.x;
    if (texture_)
    {
        // The picture is stored bottom-up: an unflipped sprite shows it upside down.
        const Size pic = texture_->size();
        // Inverse of the mapping in paint: in a box 100 high over a picture 200 high, an unflipped
        // point at y 25 gives 75, then picture row 150.
        const float y = flipY_ ? p.y : size.height - p.y;
        return texture_->alphaAt({p.x * pic.width / size.width, y * pic.height / size.height});
    }
    if (flipY_)
        p.y = size.height - p.y;
    return frame_.mask ? frame_.mask->sample(p, size) : 255;
}

} // namespace eng
