/*
 * Turns the stage's visible rectangle into named points. Each point method passes a pair of
 * fractions to pointAt, which refreshes the shared s_visibleRect and scales by it; (0, 0) is the
 * left bottom corner and (1, 1) the right top.
 */
#include "src/core/VisibleRect.h"

#include "engine/scene/Stage.h"

eng::Rect VisibleRect::s_visibleRect;

void VisibleRect::lazyInit()
{
    s_visibleRect = eng::Stage::instance().visibleRect();
}

eng::Rect VisibleRect::getVisibleRect()
{
    lazyInit();
    return s_visibleRect;
}

namespace
{

// The point at the fractions (fx, fy) of the fresh visible rectangle.
eng::Vec2 pointAt(float fx, float fy)
{
    VisibleRect::lazyInit();
    const eng::Rect& r = VisibleRect::s_visibleRect;
    // The origin is added because the visible area need not start at zero: with origin (100, 0)
    // and size 1280 x 720, the centre is (740, 360).
    return {r.origin.x + r.size.width * fx, r.origin.y + r.size.height * fy};
}

} // namespace

eng::Vec2 VisibleRect::left()
{
    return pointAt(0.0f, 0.5f);
}

eng::Vec2 VisibleRect::right()
{
    return pointAt(1.0f, 0.5f);
}

eng::Vec2 VisibleRect::top()
{
    return pointAt(0.5f, 1.0f);
}

eng::Vec2 VisibleRect::bottom()
{
    return pointAt(0.5f, 0.0f);
}

eng::Vec2 VisibleRect::center()
{
    return pointAt(0.5f, 0.5f);
}

eng::Vec2 VisibleRect::leftTop()
{
    return pointAt(0.0f, 1.0f);
}

eng::Vec2 VisibleRect::rightTop()
{
    return pointAt(1.0f, 1.0f);
}

eng::Vec2 VisibleRect::leftBottom()
{
    return pointAt(0.0f, 0.0f);
}

eng::Vec2 VisibleRect::rightBottom()
{
    return pointAt(1.0f, 0.0f);
}
