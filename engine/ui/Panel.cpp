/*
 * Implements a widget that takes and swallows touches from init on and paints a plain fill once a
 * colour was set.
 */
#include "engine/ui/Panel.h"

#include "engine/base/Log.h"
#include "engine/scene/PictureSurface.h"
#include "engine/scene/Stage.h"

namespace eng::ui
{

Panel* Panel::create()
{
    return makeObject<Panel>();
}

Panel* Panel::createBlocker()
{
    Panel* panel = create();
    // The visible rectangle need not start at zero, so its origin is used as the position, with
    // the anchor at the corner. The rectangle is read once, here.
    const Rect visible = Stage::instance().visibleRect();
    panel->setAnchor({0, 0});
    panel->setPosition(visible.origin);
    panel->setContentSize(visible.size);
    return panel;
}

bool Panel::init()
{
    if (!Widget::init())
        return false;
    setTouchEnabled(true);
    setSwallowTouches(true);
    return true;
}

void Panel::paint(PictureSurface& surface) const
{
    if (hasBackground_)
        surface.fillRect({{}, contentSize()},
                         {backgroundColor_.r, backgroundColor_.g, backgroundColor_.b, backgroundOpacity_});
}

std::string Panel::describe() const
{
    std::string out = Widget::describe();
    out += formatString("%s%.0fx%.0f", out.empty() ? "" : " ", contentSize().width, contentSize().height);
    return out;
}

void Panel::setBackgroundColor(Color3B color, uint8_t opacity)
{
    backgroundColor_ = color;
    backgroundOpacity_ = opacity;
    // Even opacity 0 counts as a set background, so paint still issues the fill.
    hasBackground_ = true;
}

} // namespace eng::ui
