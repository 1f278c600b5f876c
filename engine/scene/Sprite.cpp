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
    return makeObject<Sprite>(FrameAtlas::instance().frame(frameName));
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
    if (size.width <= 0 || size.height <= 0 || (frame_.name.empty() && !texture_))
        return;
    surface.setGrey(isGrey());
    if (texture_)
    {
        // A render target records which nodes it drew, not their pixels: it shows as a box of its
        // name shaped by the alpha it read back (what the drawn nodes cover), in cells of about
        // kCell pixels.
        constexpr float kCell = 4;
        constexpr int kMaxCells = 256;
        const Size pic = texture_->size();
        auto mask = std::make_shared<AlphaMask>();
        mask->width = std::clamp(int(pic.width / kCell), 1, kMaxCells);
        mask->height = std::clamp(int(pic.height / kCell), 1, kMaxCells);
        mask->alpha.resize(size_t(mask->width) * size_t(mask->height));
        // Mask rows run down the box as shown; the flips of the sprite then match alphaAt's.
        for (int row = 0; row < mask->height; ++row)
            for (int column = 0; column < mask->width; ++column)
                mask->alpha[size_t(row) * size_t(mask->width) + size_t(column)] =
                    texture_->alphaAt({(float(column) + 0.5f) * pic.width / float(mask->width),
                                       (float(row) + 0.5f) * pic.height / float(mask->height)});
        SpriteFrame box;
        box.name = texture_->name();
        box.size = size;
        box.mask = std::move(mask);
        surface.drawFrame(box, {{}, size}, flipX_, flipY_);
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
    setFrame(FrameAtlas::instance().frame(frameName));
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
    if (size.width <= 0 || size.height <= 0 || p.x < 0 || p.y < 0 || p.x > size.width || p.y > size.height)
        return 0;
    if (flipX_)
        p.x = size.width - p.x;
    if (texture_)
    {
        // The picture is stored bottom-up: an unflipped sprite shows it upside down.
        const Size pic = texture_->size();
        const float y = flipY_ ? p.y : size.height - p.y;
        return texture_->alphaAt({p.x * pic.width / size.width, y * pic.height / size.height});
    }
    if (flipY_)
        p.y = size.height - p.y;
    return frame_.mask ? frame_.mask->sample(p, size) : 255;
}

} // namespace eng
