/*
 * Stores a fill as the node's own colour and opacity and paints it as one rectangle of the content
 * size. There is no separate fill field, so changing the node's colour or opacity changes the
 * fill.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/base/Log.h"
#include "engine/scene/PictureSurface.h"
#include "engine/scene/Stage.h"

namespace eng
{

ColorLayer* ColorLayer::create(Color4B color)
{
    return makeObject<ColorLayer>(color, Stage::instance().visibleSize());
}

ColorLayer* ColorLayer::create(Color4B color, float width, float height)
{
    return makeObject<ColorLayer>(color, Size(width, height));
}

bool ColorLayer::init(Color4B color, Size size)
{
    setFillColor(color);
    setContentSize(size);
    return true;
}

std::string ColorLayer::describe() const
{
    const Color4B c = fillColor();
    return formatString("color=(%d,%d,%d,%d) size=%gx%g", c.r, c.g, c.b, c.a, double(contentSize().width),
                        double(contentSize().height));
}

// Painting with fillColor() here would apply the colour twice, since paintDrawList() calls
// setLook() before paint().
void ColorLayer::paint(PictureSurface& surface) const
{
    // White: the surface's look is the layer's displayed colour and opacity.
    surface.fillRect({{}, contentSize()}, {255, 255, 255, 255});
}

Color4B ColorLayer::fillColor() const
{
    const Color3B c = color();
    return {c.r, c.g, c.b, opacity()};
}

// Alpha replaces the node's opacity: (200,100,50,128) leaves colour (200,100,50) and opacity 128.
void ColorLayer::setFillColor(Color4B color)
{
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

} // namespace eng
