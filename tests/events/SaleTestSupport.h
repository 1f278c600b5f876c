#pragma once
// The fixture of the sale events' tests: the level loop's fixture with the event clocks and the
// sales' cached lists fresh, a base scene polling purchases, and the Java side's purchase reports.

#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/SceneBase.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/NativeHandlers.h"

#include <string>

namespace testing_support
{

class SaleTest : public LevelLoopTest
{
protected:
    void SetUp() override
    {
        LevelLoopTest::SetUp();
        EventScheduler::unloadEventConfigs();
    }
    void TearDown() override
    {
        eng::Notifications::instance().removeAllObservers(this);
        EventScheduler::unloadEventConfigs();
        LevelLoopTest::TearDown();
    }

    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    /// The event of type t runs and ends `secondsLeft` from now.
    static void runEvent(EActivitiesType t, int secondsLeft)
    {
        EventScheduler::setEventEndTime(t, int(getGameTime()) + secondsLeft);
    }
    /// A base scene polling purchases, with the Java side's reports handed to it.
    SceneBase* runBaseScene()
    {
        installJavaReportHandlers();
        SceneBase* base = SceneBase::createScene();
        eng::Stage::instance().replaceScene(base);
        stepFrames(2);
        return base;
    }
    /// The Java side reports product n; the next one-second poll grants it.
    void buy(int n)
    {
        ASSERT_TRUE(platform::notifyItemBought(n));
        stepSeconds(1.05);
    }
    /// Counts the posts of a notification from now on.
    void countPosts(const char* name)
    {
        eng::Notifications::instance().addObserver(this, name, [this] { ++posts_; });
    }
    int posts() const { return posts_; }

private:
    int posts_ = 0;
};

} // namespace testing_support
