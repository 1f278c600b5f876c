/*
 * Shows a percentage by resizing a child sprite to the filled part of the bar. Changes of frame,
 * percent or direction each end in layoutRenderer, which places the sprite from filledRect.
 */
#include "engine/ui/ProgressBar.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace eng::ui
{

ProgressBar* ProgressBar::create()
{
    return makeObject<ProgressBar>();
}

ProgressBar* ProgressBar::create(std::string_view frameName, float percent)
{
    ProgressBar* bar = create();
    bar->loadTexture(frameName);
    bar->setPercent(percent);
    return bar;
}

bool ProgressBar::init()
{
    if (!Widget::init())
        return false;
    // The sprite must exist before layoutRenderer, loadTexture or describe run, as they use it
    // unchecked.
    renderer_ = Sprite::create();
    addChild(renderer_.get(), -1);
    layoutRenderer();
    return true;
}

std::string ProgressBar::describe() const
{
    std::string out = formatString("%.1f%%", percent_);
    if (!renderer_->frameName().empty())
        out += " frame=\"" + renderer_->frameName() + "\"";
    const std::string flags = Widget::describe();
    if (!flags.empty())
        out += " " + flags;
    return out;
}

void ProgressBar::loadTexture(std::string_view frameName)
{
    // An empty name keeps the current frame and size.
    if (frameName.empty())
        return;
    renderer_->setFrame(frameName);
    // The bar takes the frame's size, replacing an earlier one, and must do so before the layout,
    // which derives the fill from it.
    setContentSize(renderer_->frame().size);
    layoutRenderer();
}

void ProgressBar::setPercent(float percent)
{
    // Tested before the clamp, which would let a NaN through. Infinity also ends as 0, not 100.
    if (!std::isfinite(percent))
    {
        ENG_LOGW("progress bar '%s': percent is not a number; 0 used", name().c_str());
        percent = 0;
    }
    percent_ = std::clamp(percent, 0.0f, 100.0f);
    layoutRenderer();
}

void ProgressBar::setDirection(Direction direction)
{
    direction_ = direction;
    layoutRenderer();
}

Rect ProgressBar::filledRect() const
{
    const Size size = contentSize();
    // A bar 200 wide at 25 percent gives w = 50: x runs from 0 to 50 from the left, or from 150 to
    // 200 from the right.
    const float w = size.width * percent_ / 100.0f;
    return direction_ == Direction::FromLeft ? Rect{0, 0, w, size.height} : Rect{size.width - w, 0, w, size.height};
}

void ProgressBar::layoutRenderer()
{
    // Headless: the renderer stands for the visible part of the bar and covers the fill.
    const Rect fill = filledRect();
    renderer_->setAnchor({0, 0});
    renderer_->setPosition(fill.origin);
    renderer_->setContentSize(fill.size);
}

} // namespace eng::ui
