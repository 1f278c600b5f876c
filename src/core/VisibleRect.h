#pragma once
// Named points of the visible area in design coordinates. Every call first copies the stage's
// current visible rectangle, so the points follow the view as it is now.

#include "engine/base/Math.h"

class VisibleRect
{
public:
    /// The rectangle as the last call saw it; zero before the first call.
    static eng::Rect s_visibleRect;

    /// Only refreshes the cached rectangle.
    static void lazyInit();
    static eng::Rect getVisibleRect();
    static eng::Vec2 left();
    static eng::Vec2 right();
    static eng::Vec2 top();
    static eng::Vec2 bottom();
    static eng::Vec2 center();
    static eng::Vec2 leftTop();
    static eng::Vec2 rightTop();
    static eng::Vec2 leftBottom();
    static eng::Vec2 rightBottom();
};
