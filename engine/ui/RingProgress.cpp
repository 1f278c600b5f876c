/*
 * Draws a frame cut to a clockwise sector and answers which of its points that sector covers. The
 * setters clean their input, so paint and isShownAt rely on a percent in 0..100 and a midpoint in
 * 0..1 without checking again. Both turn percent into degrees by the same 3.6 and must stay in
 * step, or the picture and the hit answer part ways.
 */
#include "engine/ui/RingProgress.h"

#include "engine/base/Log.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/PictureSurface.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace eng::ui
{

RingProgress* RingProgress::create()
{
    return makeObject<RingProgress>();
}

RingProgress* RingProgress::create(std::string_view frameName, float percent)
{
    RingProgress* ring = create();
    ring->setFrame(frameName);
    ring->setPercent(percent);
    return ring;
}

RingProgress* RingProgress::createInPlaceOf(Sprite* sprite, float percent)
{
    if (!sprite)
    {
        ENG_LOGW("RingProgress: no sprite to stand in for");
        return nullptr;
    }
    RingProgress* ring = create(sprite->frameName(), percent);
    ring->setName(sprite->name());
    ring->setPosition(sprite->position());
    ring->setAnchor(sprite->anchor());
    ring->setScale(sprite->scaleX(), sprite->scaleY());
    // The sprite's parent and local z are read before it is removed: leaving its parent may
    // destroy it, so nothing may touch the sprite after that.
    if (Node* parent = sprite->parent())
    {
        parent->addChild(ring, sprite->localZ());
        sprite->removeFromParent();
    }
    else
        ring->setLocalZ(sprite->localZ());
    return ring;
}

bool RingProgress::init()
{
    setAnchor({0.5f, 0.5f});
    return true;
}

std::string RingProgress::describe() const
{
    std::string out = formatString("%.1f%%", double(percent_));
    if (!frameName_.empty())
        out += " frame=\"" + frameName_ + "\"";
    if (midpoint_.x != 0.5f || midpoint_.y != 0.5f)
        out += formatString(" midpoint=(%.2f,%.2f)", double(midpoint_.x), double(midpoint_.y));
    return out;
}

void RingProgress::setFrame(std::string_view frameName)
{
    if (frameName.empty())
        return;
    frameName_ = frameName;
    setContentSize(FrameAtlas::instance().frame(frameName).size);
}

void RingProgress::setPercent(float percent)
{
    // Tested before the clamp, which would let NaN through. Infinity also becomes 0 here, not 100.
    if (!std::isfinite(percent))
    {
        ENG_LOGW("ring '%s': percent is not a number; 0 used", name().c_str());
        percent = 0;
    }
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void RingProgress::setMidpoint(Vec2 midpoint)
{
    if (!std::isfinite(midpoint.x) || !std::isfinite(midpoint.y))
    {
        ENG_LOGW("ring '%s': midpoint is not finite; kept", name().c_str());
        return;
    }
    midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void RingProgress::paint(PictureSurface& surface) const
{
    const Size size = contentSize();
    if (percent_ <= 0 || size.width <= 0 || size.height <= 0)
        return;
    // The sector reaches the frame's farthest corner from the midpoint.
    const Vec2 centre{midpoint_.x * size.width, midpoint_.y * size.height};
    // A 100x60 frame with its midpoint in the middle gives hypot(50, 30), about 58.3; with the
    // midpoint in a corner it gives hypot(100, 60), about 116.6.
    const float radius =
        std::hypot(std::max(centre.x, size.width - centre.x), std::max(centre.y, size.height - centre.y));
    const float sweep = percent_ * 3.6f;
    if (frameName_.empty())
    {
        surface.fillSector(centre, radius, 0, sweep, {255, 255, 255, 255});
        return;
    }
    const SpriteFrame* frame = FrameAtlas::instance().findFrame(frameName_);
    // The clip must be popped after the draw, or it would go on cutting what is painted next.
    surface.pushSectorClip(centre, radius, 0, sweep);
    surface.drawFrame(frame ? *frame : FrameAtlas::standIn(frameName_), {{}, size}, false, false);
    surface.popClip();
}

bool RingProgress::isShownAt(Vec2 p) const
{
    const Size size = contentSize();
    // NaN fails every comparison and would pass as inside, hence the finite tests. Points on the
    // frame's edges count as inside.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || p.x < 0 || p.y < 0 || p.x > size.width || p.y > size.height)
        return false;
    // A full ring skips the angle test: a tiny negative angle plus 360 can round to 360, which is
    // not below the sweep.
    if (percent_ >= 100)
        return true;
    // Must come before the midpoint test, so that an empty ring does not show even its midpoint.
    if (percent_ <= 0)
        return false;
    const float dx = p.x - midpoint_.x * size.width;
    const float dy = p.y - midpoint_.y * size.height;
    if (dx == 0 && dy == 0)
        return true;
    // The angle from straight up, clockwise (y points up): atan2 of x over y.
    float degrees = radToDeg(std::atan2(dx, dy));
    // A point straight left of the midpoint gives -90, so 270: shown at 80 % (288 degrees), not at
    // 70 % (252).
    if (degrees < 0)
        degrees += 360;
    return degrees < percent_ * 3.6f;
}

} // namespace eng::ui
