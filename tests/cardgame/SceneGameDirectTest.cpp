#include "src/cardgame/SceneGameDirect.h"
#include "src/core/CoinBalance.h"
#include "src/core/GameItemStore.h"
#include "src/core/JavaCalls.h"
#include "src/core/LayerMessageBox.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/LayerStorePackageBought.h"
#include "src/core/SceneBase.h"
#include "src/core/UiTheme.h"
#include "src/hub/GameApp.h"
#include "tests/cardgame/LevelLoopTestSupport.h"
#include "tests/common/BarePatch.h"

#include "engine/picture/Picture.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/NativeHandlers.h"

namespace
{

class SceneGameDirectTest : public testing_support::LevelLoopTest
{
protected:
    void TearDown() override
    {
        LayerCardTable::isForbid = false;
        LevelLoopTest::TearDown();
    }
    static int pendingCount(int n) { return eng::KeyValueStore::shared().getInt(LayerStoreCoins::itemBoughtKey(n), 0); }
    template <class T> static int countOf(eng::Node* scene)
    {
        int found = 0;
        for (const auto& child : scene->children())
            found += dynamic_cast<T*>(child.get()) != nullptr ? 1 : 0;
        return found;
    }
};

// Purchases reported by the Java side while a level is on screen go through the shared poll on
// the level scene: each is granted once, in the level, and its popup is added to the level scene.
TEST_F(SceneGameDirectTest, PurchasesDuringALevelAreGrantedOnceInTheLevel)
{
    installJavaReportHandlers();
    for (int level : {1, 40}) // the first level as start-up runs it, and a level started from the map
    {
        SCOPED_TRACE(level);
        SceneGameDirect* scene = runLevel(level);
        ASSERT_NE(scene, nullptr);
        const int start = CoinBalance::count();
        const int undos = GameItemStore::getCount(GameItem::Undo);

        platform::notifyItemBought(2);
        platform::notifyItemBought(7);
        platform::notifyItemBought(3);
        stepSeconds(1.1);
        // Pack 2 and package 7 in the first tick; pack 3 waits for the next (first of 1..6).
        EXPECT_EQ(CoinBalance::count(), start + LayerStoreCoins::coinsCount[1] + LayerStoreCoins::coinsCount[6]);
        EXPECT_EQ(GameItemStore::getCount(GameItem::Undo), undos + LayerStoreCoins::boosterCounts[0][3]);
        EXPECT_EQ(pendingCount(3), 1);
        stepSeconds(1.0);
        stepSeconds(3.0);
        EXPECT_EQ(CoinBalance::count(), start + LayerStoreCoins::coinsCount[1] + LayerStoreCoins::coinsCount[2] +
                                            LayerStoreCoins::coinsCount[6]);
        EXPECT_EQ(GameItemStore::getCount(GameItem::Undo), undos + LayerStoreCoins::boosterCounts[0][3]);
        for (int n : {2, 3, 7})
            EXPECT_EQ(pendingCount(n), 0) << n;
        EXPECT_EQ(countOf<LayerMessageBox>(scene), 2);
        EXPECT_EQ(countOf<LayerStorePackageBought>(scene), 1);
    }
}

// The coin store opens once on request, and not while the card table blocks input.
TEST_F(SceneGameDirectTest, CoinStoreOpensOnceAndNotWhileInputIsBlocked)
{
    SceneGameDirect* scene = runLevel(1);
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(LayerCardTable::isForbid);
    eng::Notifications& notes = eng::Notifications::instance();

    LayerCardTable::isForbid = true;
    notes.post(SceneBase::kShowCoinsStoreNotification);
    stepFrames(1);
    EXPECT_EQ(scene->childByName(LayerStoreCoins::kNodeName), nullptr);

    LayerCardTable::isForbid = false;
    notes.post(SceneBase::kShowCoinsStoreNotification);
    notes.post(SceneBase::kShowCoinsStoreNotification);
    stepFrames(1);
    auto* store = scene->childAs<LayerStoreCoins>(LayerStoreCoins::kNodeName);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->localZ(), 1);
    EXPECT_EQ(countOf<LayerStoreCoins>(scene), 1);
}

// A level's table lies on its background picture, drawn as its stand-in while the picture is
// missing: on the tests' 1080-wide screen, a 16:9 phone's and a screen wider than the picture (which
// scales it up), no patch of the level's screen is left bare, for the first levels' picture and a
// later one.
TEST_F(SceneGameDirectTest, TheTableLiesOnItsBackgroundOnEveryScreen)
{
    const int kept = UiTheme::screenSize;
    for (const int width : {1080, GameApp::designWidthForAspect(178), GameApp::designWidthForAspect(222)})
        for (const int level : {1, 11})
        {
            SCOPED_TRACE(::testing::Message() << "screen " << width << " level " << level);
            UiTheme::screenSize = width;
            eng::Stage::instance().setDesignSize({float(width), 720});
            SceneGameDirect* scene = runLevel(level);
            ASSERT_NE(scene, nullptr);
            const eng::Rect visible = eng::Stage::instance().visibleRect();
            const eng::picture::Image image = eng::picture::draw(scene, visible.size, visible);
            ASSERT_TRUE(image.error().empty()) << image.error();
            EXPECT_EQ(testing_support::barePatch(image), "") << "the level's screen is left bare";
        }
    UiTheme::screenSize = kept;
    eng::Stage::instance().setDesignSize({1080, 720});
}

} // namespace
