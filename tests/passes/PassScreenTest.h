#pragma once
// The fixture of the pass screens' tests: the level loop's fixture with a player's taps on the
// map, made through the stage's touch dispatch once the map lets touches through, and a drag of
// the list a control lies in until the control is in view.

#include "src/hub/SceneMain.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/input/TouchDispatch.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Reach.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

namespace testing_support
{

class PassScreenTest : public LevelLoopTest
{
protected:
    /// A player's tap on a control: once the map's touch blocker is off, through the dispatch.
    void playerTap(eng::ui::Widget* button)
    {
        ASSERT_NE(button, nullptr);
        for (int i = 0; i < 600 && SceneMain::instance->isTouchBlocked(); ++i)
            stepFrames(1);
        touchTap(button);
    }

    /// A finger dragging the list the control sits in leftwards, stroke by stroke, until the
    /// control is in its view.
    void dragIntoView(eng::ui::Widget* control)
    {
        ASSERT_NE(control, nullptr);
        eng::ui::ScrollPanel* list = nullptr;
        for (eng::Node* node = control->parent(); node && !list; node = node->parent())
            list = dynamic_cast<eng::ui::ScrollPanel*>(node);
        ASSERT_NE(list, nullptr);
        eng::Stage::instance().updateLayout();
        const eng::Rect view = list->worldBoundingBox();
        eng::TouchDispatch& touches = eng::Stage::instance().touches();
        const auto inView = [&]
        {
            eng::Stage::instance().updateLayout();
            return view.contains(eng::ui::tapPoint(control));
        };
        for (int stroke = 0; stroke < 8 && !inView(); ++stroke)
        {
            eng::Vec2 at{view.maxX() - 20, view.midY()};
            touches.inject(eng::TouchDispatch::Phase::Began, 0, at);
            stepFrames(1);
            while (at.x > view.minX() + 40 && !inView())
            {
                at.x -= 20;
                touches.inject(eng::TouchDispatch::Phase::Moved, 0, at);
                stepFrames(1);
            }
            touches.inject(eng::TouchDispatch::Phase::Ended, 0, at);
            stepSeconds(1);
        }
        EXPECT_TRUE(inView());
    }
};

} // namespace testing_support
