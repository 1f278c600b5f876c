/*
 * Checks that the nine named points of VisibleRect follow the stage's design size, first on a wide
 * view and then after the view has been narrowed.
 */
#include "src/core/VisibleRect.h"

#include "engine/scene/Stage.h"
#include "tests/common/StageTest.h"

namespace
{

using VisibleRectTest = testing_support::StageTest;

TEST_F(VisibleRectTest, NamedPointsFollowTheCurrentView)
{
    struct Case
    {
        eng::Vec2 (*point)();
        float x, y; // on a 1555 x 720 view
    };
    // The y axis points up, so the top points expect 720 and the bottom ones 0; 777.5 is half of
    // 1555.
    const Case cases[] = {
        {VisibleRect::left, 0, 360},        {VisibleRect::right, 1555, 360},    {VisibleRect::top, 777.5f, 720},
        {VisibleRect::bottom, 777.5f, 0},   {VisibleRect::center, 777.5f, 360}, {VisibleRect::leftTop, 0, 720},
        {VisibleRect::rightTop, 1555, 720}, {VisibleRect::leftBottom, 0, 0},    {VisibleRect::rightBottom, 1555, 0},
    };
    eng::Stage::instance().setDesignSize({1555, 720});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const eng::Vec2 p = c.point();
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
    }

    // A later change of the view shows in the next call and in the cached rectangle.
    eng::Stage::instance().setDesignSize({1080, 720});
    // This call comes before the direct read of s_visibleRect, so the field is looked at after a
    // point was asked for under the new size.
    EXPECT_FLOAT_EQ(VisibleRect::rightBottom().x, 1080);
    EXPECT_EQ(VisibleRect::s_visibleRect, eng::Rect(0, 0, 1080, 720));
    EXPECT_EQ(VisibleRect::getVisibleRect(), eng::Rect(0, 0, 1080, 720));
}

} // namespace
