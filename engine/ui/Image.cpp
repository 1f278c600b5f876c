/*
 * Shows one sprite frame through a child renderer, and keeps the widget's size and that renderer
 * in step. Loading a frame, setting a size and switching adaptation all end in layoutRenderer.
 */
#include "engine/ui/Image.h"

namespace eng::ui
{

namespace
{
/// Shows a renderer's picture over a box of that size, centred in it.
void stretchOver(Sprite* sprite, Size size)
{
    sprite->setPosition(size.width / 2, size.height / 2);
    sprite->setContentSize(size);
}
} // namespace

Image* Image::create()
{
    return makeObject<Image>();
}

Image* Image::create(std::string_view frameName)
{
    Image* image = create();
    image->loadTexture(frameName);
    return image;
}

bool Image::init()
{
    if (!Widget::init())
        return false;
    renderer_ = Sprite::create();
    renderer_->setAnchor({0.5f, 0.5f});
    addChild(renderer_.get(), -1);
    return true;
}

std::string Image::describe() const
{
    std::string out = renderer_->describe();
    const std::string flags = Widget::describe();
    if (!flags.empty())
        out += " " + flags;
    return out;
}

void Image::loadTexture(std::string_view frameName)
{
    // An empty name keeps the current picture and size.
    if (frameName.empty())
        return;
    renderer_->setFrame(frameName);
    layoutRenderer();
}

void Image::setContentSize(Size size)
{
    // Cleared before the layout, which would otherwise put the picture's size back.
    adapts_ = false;
    Widget::setContentSize(size);
    layoutRenderer();
}

void Image::setAdaptsToPicture(bool adapts)
{
    adapts_ = adapts;
    layoutRenderer();
}

void Image::layoutRenderer()
{
    // A size can be set before init has made the renderer.
    if (!renderer_)
        return;
    if (adapts_)
    {
        // The base method is named explicitly: this class's override would clear adapts_ and call
        // back into this layout.
        Widget::setContentSize(renderer_->frame().size);
        stretchOver(renderer_.get(), contentSize());
    }
    else
    {
        stretchOver(renderer_.get(), contentSize());
    }
}

} // namespace eng::ui
