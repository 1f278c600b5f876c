#pragma once
// The fixture of the pass screens' tests: the level loop's fixture with a player's taps on the
// map, made through the stage's touch dispatch once the map lets touches through.

#include "src/hub/SceneMain.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/scene/Stage.h"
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
};

} // namespace testing_support
