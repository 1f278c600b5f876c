// The farm's production screens on the main scene, stepping frames on the simulated clock: the
// factory screen's queue, timer, finish now and tray; the barn and its upgrade; the factories
// list's production step and collect all; the HUD widgets and the level-up popup; the order
// refresh and the orders board's delivery, also when a close or a scene change cuts them short.

#include "src/farm/FarmLayerFactory.h"

#include "src/core/CoinBalance.h"
#include "src/core/GameConfig.h"
#include "src/core/GameItem.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/farm/FarmData.h"
#include "src/farm/FarmLayerBarn.h"
#include "src/farm/FarmLayerBarnUpgrade.h"
#include "src/farm/FarmLayerFactories.h"
#include "src/farm/FarmLayerLevelUp.h"
#include "src/farm/FarmLayerNotEnoughCash.h"
#include "src/farm/FarmLayerNotEnoughStars.h"
#include "src/farm/FarmLayerOrders.h"
#include "src/farm/FarmLayerRefreshTips.h"
#include "src/farm/FarmMapLayer.h"
#include "src/farm/NodeFarmCash.h"
#include "src/farm/NodeFarmExp.h"
#include "src/farm/NodeFarmStarCount.h"
#include "src/farm/NodeFarmFactoriesButton.h"
#include "src/core/ItemMergeTips.h"
#include "src/core/StarBalance.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/base/Clock.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

namespace
{

using F = FarmData;
// Factory 0 is the one these tests work with. Its product 0 takes ten minutes and costs 10 cash,
// which is where the 600 seconds and the steps of 10 below come from.
constexpr FarmFactoryType kBakery = FarmFactoryType(0);

// Farm progress lives in static FarmData, so a test sets it up and checks it directly, and uses
// screens just for the actions. Screens are attached under their real node names because the code
// looks them up by name.
class FarmProductionTest : public testing_support::LevelLoopTest
{
protected:
    void SetUp() override
    {
        LevelLoopTest::SetUp();
        // These flags and counts are static and would carry over from the test before. A leftover
        // isShow, for example, would stop the factories list from moving products.
        FarmLayerFactory::isShow = 0;
        FarmLayerLevelUp::isFarmLevelUp = 0;
        FarmLayerFactories::m_factoryTopCount = {};
        F::setupInitialData();
        F::setFactoryBuilt(kBakery);
    }
    void TearDown() override
    {
        // The callbacks write to counters inside this fixture, so they have to be gone before the
        // fixture is.
        eng::Notifications::instance().removeAllObservers(&observer_);
        LevelLoopTest::TearDown();
    }
    /// A main scene with no start popup.
    SceneMain* openMap()
    {
        SceneMain* map = quietMap(30);
        stepSeconds(0.4);
        return map;
    }
    // Adds a screen under the name the game looks it up by and lets one frame pass, so that it has
    // entered the scene before the test uses it.
    template <class T> T* addTo(eng::Node* parent, T* layer, const std::string& name)
    {
        EXPECT_NE(layer, nullptr);
        parent->addChild(layer, 0, name);
        stepFrames(1);
        return layer;
    }
    FarmLayerFactory* openFactory(SceneMain* map)
    {
        // create() takes no argument; the screen reads which factory to show from this static, so
        // it must be set first.
        FarmLayerFactory::factoryType = kBakery;
        return addTo(map, FarmLayerFactory::create(), FarmLayerFactory::nodeName());
    }
    FarmLayerOrders* openOrders(SceneMain* map)
    {
        FarmLayerOrders* board = addTo(map, FarmLayerOrders::create(), FarmLayerOrders::nodeName());
        stepSeconds(0.6); // past the opening's busy half second
        return board;
    }
    // Counts how often a notification is posted from now on. The returned reference stays live, so
    // a test can read it again after each action.
    int& countPosts(const char* name)
    {
        int& n = posts_.emplace_back(0);
        eng::Notifications::instance().addObserver(&observer_, name, [&n] { ++n; });
        return n;
    }
    // Position among the siblings, used to tell which of two popups lies above the other. A node
    // that is not a child gives the child count.
    static size_t indexOf(eng::Node* parent, eng::Node* child)
    {
        const auto& all = parent->children();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].get() == child)
                return i;
        return all.size();
    }
    static void setCash(int cash) { F::set(EFarmConfig::Cash, cash); }
    // Fills tray positions 0 to count - 1 and leaves the rest as they are. Six fill the whole
    // tray.
    static void fillTray(FarmFactoryType f, int count, FarmProductType p = FarmProductType(0))
    {
        for (int k = 0; k < count; ++k)
            F::setOutputProduct(f, k, p);
    }
    // Cuts a stored order down to its requirements: the count and its product and amount pairs.
    // {1, 0, 2, 2, 67, 5, 11, 700} becomes {1, 0, 2}. An empty record is returned as it is, since
    // it has no count to read.
    static std::vector<int> order(int slot)
    {
        const std::vector<int> record = F::getOrder(slot);
        return record.empty() ? record : std::vector<int>(record.begin(), record.begin() + 1 + 2 * record[0]);
    }

    std::vector<int> posts_ = std::vector<int>();

private:
    // Its address alone serves as the observer's identity; the value is not used.
    int observer_ = 0;
};

// --- the factory screen --------------------------------------------------------------------------

TEST_F(FarmProductionTest, ADropOnAFullQueueShowsTheNoRoomTipAndTakesNoCash)
{
    SceneMain* map = openMap();
    // Two positions are open at the start, so two products make the queue full.
    F::setQueueProduct(kBakery, 0, FarmProductType(0));
    F::setQueueProduct(kBakery, 1, FarmProductType(0));
    FarmLayerFactory* screen = openFactory(map);
    const int cash = F::cash();
    int& tips = countPosts(ItemMergeTips::kShowNotification);
    // The room has to be tested before the price is taken, otherwise the player would pay for a
    // product that goes nowhere.
    screen->dropProduct(0);
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(ItemMergeTips::contentString, LangText::getString("hit_farm.csv", 30));
    EXPECT_EQ(F::cash(), cash);
    EXPECT_EQ(F::queueProduct(kBakery, 2), FarmProductType::None);
}

TEST_F(FarmProductionTest, ADropShortOfCashOpensTheNotEnoughCashPopupAndQueuesNothing)
{
    SceneMain* map = openMap();
    // One short of the price, so this also pins the comparison at its edge.
    setCash(9); // product 0 costs 10
    FarmLayerFactory* screen = openFactory(map);
    screen->dropProduct(0);
    // The popup is looked for a frame later, once it has been added to the map.
    stepFrames(1);
    EXPECT_NE(map->childByName(FarmLayerNotEnoughCash::kNodeName), nullptr);
    EXPECT_EQ(F::cash(), 9);
    EXPECT_EQ(F::queueProduct(kBakery, 0), FarmProductType::None);
}

TEST_F(FarmProductionTest, TheNotEnoughPopupsTakeTheirThemesLayoutAndTexts)
{
    // kind, UI theme, layout file, title and message lines of "hit_farm.csv".
    struct Case
    {
        const char* what;
        // Both popups share a base class, so one table can hold the makers of either kind.
        std::function<FarmLayerNotEnough*()> make;
        int theme;
        const char* layout;
        int title, message;
    };
    const auto cash = [] { return static_cast<FarmLayerNotEnough*>(FarmLayerNotEnoughCash::create()); };
    const auto stars = [] { return static_cast<FarmLayerNotEnough*>(FarmLayerNotEnoughStars::create()); };
    // The layout depends on the UI theme, the texts do not. Themes outside the known range, here 7
    // and -1, fall back to the layout of theme 0.
    const Case cases[] = {
        {"cash, theme 0", cash, 0, "bright/how_floor.csb", 26, 27},
        {"cash, theme 1", cash, 1, "macro/plus_precedence.csb", 26, 27},
        {"cash, theme 6", cash, 6, "careless/each_lifeboat.csb", 26, 27},
        {"cash, theme 7 reads the default", cash, 7, "bright/how_floor.csb", 26, 27},
        {"stars, theme 0", stars, 0, "bright/how_cloudy.csb", 99, 100},
        {"stars, theme 3", stars, 3, "spirit/moth_top.csb", 99, 100},
        {"stars, theme 6", stars, 6, "careless/each_manipulator.csb", 99, 100},
        {"stars, theme -1 reads the default", stars, -1, "bright/how_cloudy.csb", 99, 100},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The theme is read while the popup is built, so it must be set before make() runs.
        GameConfig::ui_theme = c.theme;
        eng::Ptr<FarmLayerNotEnough> popup(c.make());
        ASSERT_NE(popup, nullptr);
        eng::ui::LayoutRoot* root = nullptr;
        // The layout root is a direct child with no name to search for, so it is found by its
        // type.
        for (const auto& child : popup->children())
            if (auto* r = dynamic_cast<eng::ui::LayoutRoot*>(child.get()))
                root = r;
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->fileName(), c.layout);
        // The title's text sits in a child of the node "Title", while "Message" is itself the
        // text.
        auto* title = dynamic_cast<eng::ui::Text*>(popup->seekByName("Title")->childByName("Text"));
        ASSERT_NE(title, nullptr);
        // Without this, a missing table line would compare equal to an empty title and the case
        // would pass.
        EXPECT_FALSE(title->text().empty());
        EXPECT_EQ(title->text(), LangText::getString("hit_farm.csv", c.title));
        auto* message = dynamic_cast<eng::ui::Text*>(popup->seekByName("Message"));
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->text(), LangText::getString("hit_farm.csv", c.message));
    }
}

TEST_F(FarmProductionTest, TheCashAndStarCountersShowTheirBalanceAndFollowTheirNotification)
{
    // counter, how its balance is set, the notification it follows.
    struct Case
    {
        const char* what;
        // Binds a new counter to a node. The null second argument means no separate parent, which
        // makes the counter attach itself to the node.
        std::function<NodeFarmCounter*(eng::Node*)> bind;
        std::function<void(int)> setBalance;
        const char* notification;
    };
    const Case cases[] = {
        {"farm cash",
         [](eng::Node* n)
         {
             NodeFarmCash* c = NodeFarmCash::create();
             c->setNodes(n, nullptr);
             return static_cast<NodeFarmCounter*>(c);
         },
         [](int v) { setCash(v); }, "farm_cash_change"},
        {"stars",
         [](eng::Node* n)
         {
             NodeFarmStarCount* c = NodeFarmStarCount::create();
             c->setNodes(n, nullptr);
             return static_cast<NodeFarmCounter*>(c);
         },
         [](int v) { StarBalance::setTopStarNum(v); }, "farm_star_count_changed"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        eng::Node* node = eng::Node::create();
        scene()->addChild(node);
        // Set before the counter exists, so the first label text has to come from binding and not
        // from a notification.
        c.setBalance(12345);
        NodeFarmCounter* counter = c.bind(node);
        ASSERT_EQ(counter->parent(), node) << "with no parent it goes on its node";
        ASSERT_NE(counter->label(), nullptr);
        EXPECT_EQ(counter->label()->text(), LangText::formatThousands(12345));
        // Changing the balance alone leaves the label as it was. Code that changes it has to post
        // the notification too, or the screen keeps the old number.
        c.setBalance(7);
        EXPECT_EQ(counter->label()->text(), LangText::formatThousands(12345)) << "only the notification refreshes";
        eng::Notifications::instance().post(c.notification);
        EXPECT_EQ(counter->label()->text(), "7");
        node->removeFromParent();
    }
}

TEST_F(FarmProductionTest, TheFirstDropStartsAtOnceALaterOneKeepsTheClockAndTheHeadFinishesOnTime)
{
    SceneMain* map = openMap();
    setCash(100);
    FarmLayerFactory* screen = openFactory(map);
    const int start = getGameTime();
    screen->dropProduct(0);
    EXPECT_EQ(F::queueProduct(kBakery, 0), FarmProductType(0));
    // An empty queue starts its first product with the drop itself, not at the next tick.
    EXPECT_EQ(F::productionStartTime(kBakery), start);
    EXPECT_TRUE(screen->isProducing());
    eng::Clock::advance(30);
    screen->dropProduct(0);
    EXPECT_EQ(F::queueProduct(kBakery, 1), FarmProductType(0));
    // The second product waits behind the first. Restarting the clock here would cost the head the
    // 30 seconds it has already run.
    EXPECT_EQ(F::productionStartTime(kBakery), start);
    EXPECT_EQ(F::cash(), 80);

    // Ten minutes on, the tick finds the head done: after its animation it lands in the tray and
    // the next product starts then, timed from that moment on this screen.
    eng::Clock::advance(570);
    // A little over a second, so that the screen's tick runs at least once after the head is due.
    stepSeconds(1.1);
    EXPECT_TRUE(screen->isFinishing());
    // Long enough for the finishing animation. Until it ends, the product is still on its way to
    // the tray.
    stepSeconds(3.2);
    EXPECT_FALSE(screen->isFinishing());
    EXPECT_EQ(F::outputProduct(kBakery, 0), FarmProductType(0));
    EXPECT_EQ(F::queueProduct(kBakery, 0), FarmProductType(0));
    EXPECT_EQ(F::queueProduct(kBakery, 1), FarmProductType::None);
    // Not start + 600: the next product is timed from when the head has landed, so the tick and
    // the animation are not credited to it.
    EXPECT_GE(F::productionStartTime(kBakery), start + 603);
}

TEST_F(FarmProductionTest, TheFinishNowPriceFollowsTheTimeLeftAndNeverDropsBelowOne)
{
    struct Case
    {
        int product;
        int elapsed;
        int price;
    };
    // The price is the cost scaled by the share of time left. 300 of 600 seconds leaves half of
    // 10, which is 5, and 4500 of 9000 leaves half of 300. Overdue times stay at 1, and a start in
    // the future, as after a clock change, does not raise the price above the full cost.
    const Case cases[] = {
        // product (minutes, cost), seconds elapsed, price
        {0, 0, 10},                                                            // 10 min, 10 cash
        {0, 300, 5},     {0, 599, 1}, {0, 900, 1}, {0, -50, 10}, {20, 0, 300}, // 150 min, 300 cash
        {20, 4500, 150},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "product " << c.product << " after " << c.elapsed << " s");
        EXPECT_EQ(FarmLayerFactory::finishPrice(FarmProductType(c.product), c.elapsed), c.price);
    }
}

TEST_F(FarmProductionTest, ClosingRightAfterAFinishNowLeavesTheProductInTheTrayPaidOnce)
{
    SceneMain* map = openMap();
    setCash(100);
    FarmLayerFactory* screen = openFactory(map);
    screen->dropProduct(0);
    screen->dropProduct(0);
    EXPECT_EQ(F::cash(), 80);
    // No time has passed, so the full 10 is due: 80 becomes 70.
    screen->finishNow(); // 10 at once
    screen->finishNow(); // a second tap during the finish pays nothing
    EXPECT_EQ(F::cash(), 70);
    // Closing while the finish animation still runs must settle the paid product at once, as the
    // screen that would have done it later is going away.
    screen->close();
    stepSeconds(0.5);
    EXPECT_EQ(map->childByName(FarmLayerFactory::nodeName()), nullptr);
    EXPECT_EQ(FarmLayerFactory::isShow, 0);
    EXPECT_EQ(F::outputProduct(kBakery, 0), FarmProductType(0));
    // Exactly one: neither the second tap nor the close may put the product in the tray again.
    EXPECT_EQ(F::outputCount(kBakery), 1);
    EXPECT_EQ(F::queueProduct(kBakery, 0), FarmProductType(0)); // the second moved up and runs
    EXPECT_EQ(F::queueProduct(kBakery, 1), FarmProductType::None);
    // The product that moved up gets its own start time even though no screen is left to run it;
    // the factories list can take it from there.
    EXPECT_EQ(F::productionStartTime(kBakery), getGameTime());
    EXPECT_EQ(F::cash(), 70);
}

TEST_F(FarmProductionTest, AFullTrayStopsTheClockAndACollectLetsTheNextStart)
{
    SceneMain* map = openMap();
    // With all six tray positions taken, a finished product would have nowhere to go.
    fillTray(kBakery, 6, FarmProductType(1));
    F::setQueueProduct(kBakery, 0, FarmProductType(0));
    F::setProductionStartTime(kBakery, getGameTime() - 100);
    FarmLayerFactory* screen = openFactory(map);
    // Opening the screen with a full tray sets the start time to 0, which stands for a stopped
    // clock. The 100 seconds already run are dropped.
    EXPECT_EQ(F::productionStartTime(kBakery), 0);
    EXPECT_FALSE(screen->isProducing());
    EXPECT_EQ(screen->idleLabel()->text(), LangText::getString("hit_farm.csv", 30));

    // Freeing one position, in the middle of the tray, is enough to start the waiting product, and
    // it is timed from this moment.
    screen->collect(2);
    EXPECT_EQ(F::outputProduct(kBakery, 2), FarmProductType::None);
    EXPECT_EQ(F::barnCount(FarmProductType(1)), 1);
    EXPECT_EQ(F::productionStartTime(kBakery), getGameTime());
    EXPECT_TRUE(screen->isProducing());
}

TEST_F(FarmProductionTest, ACollectIntoAFullBarnOpensTheBarnAndMovesNothing)
{
    SceneMain* map = openMap();
    fillTray(kBakery, 1);
    // The barn counts all products together, so a stock of another product fills it just as well.
    F::changeBarnCount(FarmProductType(3), F::barnCapacity(1)); // full at barn level 0
    FarmLayerFactory* screen = openFactory(map);
    screen->collect(0);
    stepFrames(1);
    EXPECT_NE(map->childByName(FarmLayerBarn::nodeName()), nullptr);
    // The tray must keep the product until the barn has taken it; clearing it first would lose it.
    EXPECT_EQ(F::outputProduct(kBakery, 0), FarmProductType(0));
    EXPECT_EQ(F::barnCount(FarmProductType(0)), 0);
}

TEST_F(FarmProductionTest, AProductDraggedIntoTheBandIsQueuedAndALockedOneIsNot)
{
    SceneMain* map = openMap();
    setCash(100);
    FarmLayerFactory* screen = openFactory(map);
    for (int j = 0; j < 3; ++j) // apart, so that each 200-point pick box holds one icon
        screen->productIcon(j)->setPosition(300.0f * float(j), 700);
    // Plays a real touch from inside the icon down to y 400, in the band that accepts products. It
    // goes through the touch dispatcher, so picking, dragging and dropping are all covered and not
    // just dropProduct.
    auto drag = [this](eng::ui::Image* icon)
    {
        const eng::Vec2 from = icon->toWorld({10, 10});
        eng::TouchDispatch& touches = eng::Stage::instance().touches();
        touches.dispatch(eng::TouchDispatch::Phase::Began, 0, from);
        touches.dispatch(eng::TouchDispatch::Phase::Moved, 0, {from.x, 150});
        touches.dispatch(eng::TouchDispatch::Phase::Moved, 0, {from.x, 400});
        touches.dispatch(eng::TouchDispatch::Phase::Ended, 0, {from.x, 400});
        stepFrames(1);
    };
    drag(screen->productIcon(1)); // product 1 is locked at farm level 0
    // Nothing is queued for the locked product, which its grey icon shows as well.
    EXPECT_EQ(F::queueProduct(kBakery, 0), FarmProductType::None);
    EXPECT_TRUE(screen->productIcon(1)->renderer()->isGrey());
    EXPECT_FALSE(screen->productIcon(0)->renderer()->isGrey());
    drag(screen->productIcon(0));
    EXPECT_EQ(F::queueProduct(kBakery, 0), FarmProductType(0));
    // One product at 10 from 100; the refused drag before it cost nothing.
    EXPECT_EQ(F::cash(), 90);
}

TEST_F(FarmProductionTest, OpeningAQueuePositionPaysItsCostOnce)
{
    SceneMain* map = openMap();
    setCash(50);
    FarmLayerFactory* screen = openFactory(map);
    // Positions 0 and 1 are open from the start, so 2 is the first that can be bought.
    EXPECT_TRUE(screen->buyButton(2)->isVisible());
    // Positions open in order. A request for a later one is ignored without a charge and without a
    // popup.
    screen->openQueueSlot(3); // not the first locked position
    EXPECT_EQ(F::cash(), 50);
    // It costs 50, all the cash there is, so a balance equal to the price is enough.
    screen->openQueueSlot(2);
    EXPECT_EQ(F::queueSlotCount(kBakery), 3);
    EXPECT_EQ(F::cash(), 0);
    screen->openQueueSlot(3); // 100 more: not enough
    stepFrames(1);
    // The count stays at 3, so the refusal comes before the position is opened.
    EXPECT_EQ(F::queueSlotCount(kBakery), 3);
    EXPECT_NE(map->childByName(FarmLayerNotEnoughCash::kNodeName), nullptr);
}

// --- the barn ------------------------------------------------------------------------------------

TEST_F(FarmProductionTest, TheBarnListsTheStockedProductsInOrderWithItsFill)
{
    SceneMain* map = openMap();
    // Stocked in reverse order, so the cells must be sorted by product number and not by arrival.
    F::changeBarnCount(FarmProductType(9), 2);
    F::changeBarnCount(FarmProductType(4), 3);
    F::changeBarnCount(FarmProductType(6), -1); // a damaged negative stock shows nothing
    FarmLayerBarn* barn = addTo(map, FarmLayerBarn::create(), FarmLayerBarn::nodeName());
    EXPECT_EQ(barn->cellProduct(0), FarmProductType(4));
    EXPECT_EQ(barn->cellProduct(1), FarmProductType(9));
    EXPECT_EQ(barn->cellProduct(2), FarmProductType::None);
    // 3 + 2 = 5. The damaged -1 is left out of the sum too, or this would read 4.
    EXPECT_EQ(barn->fillLabel()->text(), "5/20");
    EXPECT_FALSE(barn->emptyLabel()->isVisible());
}

TEST_F(FarmProductionTest, TheBarnUpgradeWithExactlyThePriceLeavesNothingAndShortOfItChargesNothing)
{
    SceneMain* map = openMap();
    FarmLayerBarn* barn = addTo(map, FarmLayerBarn::create(), FarmLayerBarn::nodeName());
    auto* upgrade = addTo(map, FarmLayerBarnUpgrade::create(), FarmLayerBarnUpgrade::kNodeName);
    EXPECT_EQ(upgrade->priceLabel()->text(), "1000");
    EXPECT_EQ(upgrade->beforeLabel()->text(), "15");
    EXPECT_EQ(upgrade->afterLabel()->text(), "20");

    // One below the price of 1000: the popup opens, and neither the cash nor the level may change.
    setCash(999);
    upgrade->buy();
    stepFrames(1);
    auto* notEnough = map->childByName(FarmLayerNotEnoughCash::kNodeName);
    ASSERT_NE(notEnough, nullptr);
    // The later sibling is drawn on top. Below the upgrade popup, the message would be hidden by
    // the very screen that raised it.
    EXPECT_GT(indexOf(map, notEnough), indexOf(map, upgrade)); // above the upgrade popup
    EXPECT_EQ(F::cash(), 999);
    EXPECT_EQ(F::get(EFarmConfig::BarnLevel), 0);

    setCash(1000);
    upgrade->buy();
    EXPECT_EQ(F::cash(), 0);
    EXPECT_EQ(F::get(EFarmConfig::BarnLevel), 1);
    // The barn screen underneath is still open and must show its new capacity, 25 instead of 20,
    // without being reopened.
    EXPECT_EQ(barn->fillLabel()->text(), "0/25");
    upgrade->buy(); // closing: a second tap buys nothing
    EXPECT_EQ(F::get(EFarmConfig::BarnLevel), 1);
}

// --- the factories list --------------------------------------------------------------------------

TEST_F(FarmProductionTest, CheckPlusLeavesProductionToAnOpenFactoryScreenEvenAfterASceneChange)
{
    SceneMain* map = openMap();
    F::setQueueProduct(kBakery, 0, FarmProductType(0));
    // 700 seconds ago for a product of 600, so the head is already due when the screen opens.
    F::setProductionStartTime(kBakery, getGameTime() - 700);
    openFactory(map);
    EXPECT_EQ(F::outputCount(kBakery), 1); // the screen ran the production chain as it opened
    // The screen finishes its head on its own tick; a check now moves nothing.
    F::setQueueProduct(kBakery, 0, FarmProductType(0));
    F::setProductionStartTime(kBakery, getGameTime() - 700);
    // The result tells whether products are waiting, which is a separate question from whether
    // this call moved one. The queue must stay as it is, or the screen and the list would both
    // finish the same head.
    EXPECT_TRUE(FarmLayerFactories::checkPlus()); // the tray holds the first one
    EXPECT_EQ(F::queueProduct(kBakery, 0), FarmProductType(0));
    EXPECT_EQ(F::outputCount(kBakery), 1);

    // A new main scene replaces the one with the screen open: the list moves products again.
    runMap(30, EnterLevelFromType::LevelLeft);
    stepSeconds(1.0);
    EXPECT_EQ(FarmLayerFactory::isShow, 0);
    const int before = F::outputCount(kBakery);
    F::setQueueProduct(kBakery, 0, FarmProductType(0));
    F::setProductionStartTime(kBakery, getGameTime() - 700);
    EXPECT_TRUE(FarmLayerFactories::checkPlus());
    EXPECT_EQ(F::queueProduct(kBakery, 0), FarmProductType::None);
    // The check also records each factory's finished products, including the one it has just
    // moved.
    EXPECT_EQ(FarmLayerFactories::m_factoryTopCount[0], before + 1);
}

TEST_F(FarmProductionTest, CollectAllTestsTheRoomOnceAndVisitsEachTrayUpToItsCount)
{
    SceneMain* map = openMap();
    F::setFactoryBuilt(FarmFactoryType(1));
    fillTray(kBakery, 3);
    F::setOutputProduct(FarmFactoryType(1), 1, FarmProductType(3));
    // The tray has a gap: positions 1 and 3 are taken, so the count is 2 and position 3 lies
    // beyond the visited range.
    F::setOutputProduct(FarmFactoryType(1), 3, FarmProductType(4)); // count 2: positions 0 and 1 are visited
    // One free place is enough for the whole sweep. 19 in stock plus 3 and 1 collected makes 23 in
    // a barn of 20, because the room is not tested again per product.
    F::changeBarnCount(FarmProductType(5), F::barnCapacity(1) - 1); // one short of full
    auto* list = addTo(map, FarmLayerFactories::create(), FarmLayerFactories::kNodeName);
    EXPECT_TRUE(list->collectButton()->isVisible());
    EXPECT_FALSE(list->seekByName("CollectDisabled")->isVisible());
    list->collectAll();
    list->collectAll(); // a second tap before the products show moves nothing twice
    // Gives the products time to show and arrive before the stock is read.
    stepSeconds(2.0);
    EXPECT_EQ(F::barnCount(FarmProductType(0)), 3);
    EXPECT_EQ(F::barnCount(FarmProductType(3)), 1);
    EXPECT_EQ(F::barnCount(FarmProductType(4)), 0);
    EXPECT_EQ(F::outputProduct(FarmFactoryType(1), 3), FarmProductType(4));
    EXPECT_TRUE(F::isOutputEmpty(kBakery));

    // Now the barn is full: collect all opens the barn.
    list->collectAll();
    stepFrames(1);
    EXPECT_NE(map->childByName(FarmLayerBarn::nodeName()), nullptr);
    EXPECT_EQ(F::outputProduct(FarmFactoryType(1), 3), FarmProductType(4));
}

TEST_F(FarmProductionTest, TheListShowsEachFactorysState)
{
    // One factory for each state: 0 produces, 1 has a product ready, 2 is built but idle and 3 is
    // not built.
    SceneMain* map = openMap();
    F::setFactoryBuilt(FarmFactoryType(1));
    F::setFactoryBuilt(FarmFactoryType(2));
    F::setQueueProduct(kBakery, 0, FarmProductType(0));
    F::setProductionStartTime(kBakery, getGameTime());
    fillTray(FarmFactoryType(1), 1, FarmProductType(3));
    auto* list = addTo(map, FarmLayerFactories::create(), FarmLayerFactories::kNodeName);
    // Held by reference, so the checks after the clock moves read the same cell as the list
    // updates it.
    const auto& bakery = list->cell(0);
    EXPECT_TRUE(bakery.countdown->isVisible());
    EXPECT_EQ(bakery.countdownText->text(), "10:00");
    EXPECT_TRUE(list->cell(1).ready->isVisible());
    EXPECT_TRUE(list->cell(2).idle->isVisible());
    EXPECT_TRUE(list->cell(3).locked->isVisible());
    EXPECT_EQ(list->cell(3).icon->frameName(), F::factoryIcon(FarmFactoryType(3), true));
    EXPECT_EQ(bakery.icon->frameName(), F::factoryIcon(kBakery, false));
    eng::Clock::advance(600);
    stepSeconds(1.1);
    // The list's own tick notices the end of production. No factory screen is open, so the list is
    // in charge of moving the product.
    EXPECT_FALSE(bakery.countdown->isVisible());
    EXPECT_EQ(F::outputProduct(kBakery, 0), FarmProductType(0)); // the tick's check moved it
}

// --- HUD widgets and the level-up popup ----------------------------------------------------------

TEST_F(FarmProductionTest, TheFactoriesButtonShowsOnceFactoryZeroIsBuiltAndBadgesFinishedProducts)
{
    // Undoes the fixture's set-up, factory included, so that opening the map goes through a first
    // run.
    F::reset();
    SceneMain* map = openMap();
    auto* button = dynamic_cast<NodeFarmFactoriesButton*>(map->seekByName("NodeFarmFactoriesButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(F::isProductUnlocked(FarmProductType(0))); // the first run's set-up
    EXPECT_FALSE(button->isVisible());
    F::setFactoryBuilt(kBakery);
    // The button looks at the farm once a second, so building the factory shows it after the next
    // tick and not at once.
    stepSeconds(1.1);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->badge()->isVisible());
    // A finished product in the tray is what the badge stands for; a built factory alone does not
    // raise it.
    fillTray(kBakery, 1);
    stepSeconds(1.1);
    EXPECT_TRUE(button->badge()->isVisible());
    touchTap(button->button());
    EXPECT_NE(map->childByName(FarmLayerFactories::kNodeName), nullptr);
}

TEST_F(FarmProductionTest, TheExperienceBarReadsTheRequirementTwiceWhenAboveIt)
{
    SceneMain* map = openMap();
    NodeFarmExp* bar = NodeFarmExp::create();
    eng::Node* node = eng::Node::create();
    map->addChild(node);
    bar->setNodes(node, map);
    struct Case
    {
        int level;
        int exp;
        const char* text;
        float percent;
    };
    // The requirement is 20 at level 0 and 100 at level 1. At 25 of 20 both the text and the bar
    // stop at the requirement, instead of showing "25/20" or more than 100 percent.
    const Case cases[] = {{0, 10, "10/20", 50}, {0, 25, "20/20", 100}, {1, 0, "0/100", 0}, {1, 100, "100/100", 100}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        F::set(EFarmConfig::Level, c.level);
        F::set(EFarmConfig::Exp, c.exp);
        eng::Notifications::instance().post("farm_exp_change");
        EXPECT_EQ(bar->expLabel()->text(), c.text);
        // Levels are stored from 0 and shown from 1.
        EXPECT_EQ(bar->levelLabel()->text(), std::to_string(c.level + 1));
        EXPECT_FLOAT_EQ(bar->bar()->percent(), c.percent);
    }
}

TEST_F(FarmProductionTest, LeavingLevelSixteenGrantsTheLastRowWithNoProductAndThePopupOnlyShowsIt)
{
    SceneMain* map = openMap();
    F::set(EFarmConfig::Level, 16);
    // The experience is already at the requirement, so a single point more takes the farm over it.
    F::set(EFarmConfig::Exp, F::levelExp(16));
    const int coins = CoinBalance::count();
    const int cash = F::cash();
    // A snapshot of every product's lock, since the last row must not unlock anything by accident.
    std::vector<int> unlocked;
    for (int p = 0; p < F::kProductCount; ++p)
        unlocked.push_back(F::isProductUnlocked(FarmProductType(p)));
    // The rewards come from this call. The popup that follows just displays them.
    F::addExp(1);
    stepFrames(1);
    EXPECT_EQ(CoinBalance::count(), coins + 2500);
    EXPECT_EQ(F::cash(), cash + 25);
    for (int p = 0; p < F::kProductCount; ++p)
        EXPECT_EQ(int(F::isProductUnlocked(FarmProductType(p))), unlocked[size_t(p)]);
    auto* popup = dynamic_cast<FarmLayerLevelUp*>(map->childByName(FarmLayerLevelUp::kNodeName));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(FarmLayerLevelUp::isFarmLevelUp, 1);
    // Leaving level 16 gives level 17, which is shown as 18.
    EXPECT_EQ(popup->levelLabel()->text(), "Lv.18");
    EXPECT_EQ(popup->coinsLabel()->text(), "2,500");
    EXPECT_FALSE(popup->productCell()->isVisible());
    // With no product to show, the product's cell is hidden and the cash cell moves to x 0.
    EXPECT_FLOAT_EQ(popup->cashCell()->positionX(), 0);

    popup->close();
    // The flag falls as soon as closing starts, while the popup itself stays until its closing
    // animation ends. Whatever waits on the flag can go on at once.
    EXPECT_EQ(FarmLayerLevelUp::isFarmLevelUp, 0);
    stepSeconds(0.5);
    EXPECT_EQ(map->childByName(FarmLayerLevelUp::kNodeName), nullptr);
    EXPECT_EQ(CoinBalance::count(), coins + 2500); // shown, not granted again
}

TEST_F(FarmProductionTest, ALevelUpWithNoMainSceneGrantsItsRewardsAndRaisesNoFlag)
{
    // No main scene is created in this test, so the handler that grants the rewards is installed
    // by hand.
    FarmLayerLevelUp::installLevelUpHandler();
    ASSERT_EQ(SceneMain::instance, nullptr);
    const int coins = CoinBalance::count();
    // From 0, 21 passes the 20 that level 0 requires. Row 0 then grants 1000 coins, 10 cash and
    // product 1.
    F::addExp(21);
    EXPECT_EQ(F::level(), 1);
    EXPECT_EQ(CoinBalance::count(), coins + 1000);
    EXPECT_EQ(F::cash(), F::kStartCash + 10);
    EXPECT_TRUE(F::isProductUnlocked(FarmProductType(1)));
    // The flag is lowered by closing the popup. Raised without one, it would stay up and hold back
    // whatever waits for it.
    EXPECT_EQ(FarmLayerLevelUp::isFarmLevelUp, 0);
}

// --- refresh and the orders board ----------------------------------------------------------------

TEST_F(FarmProductionTest, TheRefreshTakesExactly2000CoinsAndReplacesTheOrderAndItsCustomer)
{
    SceneMain* map = openMap();
    FarmLayerOrders* board = openOrders(map);
    const std::vector<int> before = F::getOrder(1);
    const int picture = F::get(EFarmConfig::CustomerPicture + 1);
    int& store = countPosts("show_coins_store");
    struct Case
    {
        int coins;
        bool refreshed;
    };
    // The edge from both sides: 1999 coins are refused and 2000 are spent to the last one.
    for (const Case c : {Case{1999, false}, Case{2000, true}})
    {
        SCOPED_TRACE(c.coins);
        // Adds the difference, which may be negative, so that the balance is exact whatever the
        // player started with.
        CoinBalance::addCoins(c.coins - CoinBalance::count());
        auto* tips = FarmLayerRefreshTips::create();
        // The tag carries the slot of the order to replace.
        tips->setTag(1);
        map->addChild(tips, 0, FarmLayerRefreshTips::kNodeName);
        tips->confirm();
        stepSeconds(0.6);
        // The counter runs on through both passes: the refused one opens the coin store once, and
        // the paid one must not add to it.
        EXPECT_EQ(store, c.refreshed ? 1 : 1);
        EXPECT_EQ(CoinBalance::count(), c.refreshed ? 0 : 1999);
        EXPECT_EQ(F::getOrder(1) != before || F::get(EFarmConfig::CustomerPicture + 1) != picture, c.refreshed);
        if (!c.refreshed)
            tips->removeFromParent();
    }
    EXPECT_NE(F::get(EFarmConfig::CustomerPicture + 1), picture);
    // The board must show the new customer, not just store it.
    EXPECT_EQ(board->customer(1)->frameName(), F::customerPicture(F::get(EFarmConfig::CustomerPicture + 1)));
}

TEST_F(FarmProductionTest, ARefreshCutByASceneChangeStillReplacesThePaidOrder)
{
    SceneMain* map = openMap();
    openOrders(map);
    const int picture = F::get(EFarmConfig::CustomerPicture + 2);
    CoinBalance::addCoins(5000);
    auto* tips = FarmLayerRefreshTips::create();
    tips->setTag(2);
    map->addChild(tips, 0, FarmLayerRefreshTips::kNodeName);
    const int coins = CoinBalance::count();
    tips->confirm();
    // The coins are paid by now, but the replacement is still pending on the board. Leaving the
    // scene destroys the board, so the change must be completed on the way out or the player would
    // have paid for nothing.
    runMap(30, EnterLevelFromType::LevelLeft); // before the board replaces it
    stepFrames(2);
    EXPECT_EQ(CoinBalance::count(), coins - 2000);
    EXPECT_NE(F::get(EFarmConfig::CustomerPicture + 2), picture);
}

TEST_F(FarmProductionTest, TheDeliverButtonShowsOnlyWhenTheBarnHoldsEveryAmount)
{
    SceneMain* map = openMap();
    const FarmProductType a = FarmProductType(0), b = FarmProductType(3);
    // An order is a requirement count, product and amount pairs, a reward count, then item and
    // amount pairs. This one asks for 2 of product 0 and 3 of product 3, and pays 10 of item 67
    // and 100 of item 11.
    F::saveOrder(0, {2, int(a), 2, int(b), 3, 2, 67, 10, 11, 100});
    F::changeBarnCount(a, 2);
    // One short on the second requirement, so a test of the first one alone would wrongly offer
    // the delivery.
    F::changeBarnCount(b, 2);
    FarmLayerOrders* board = openOrders(map);
    EXPECT_FALSE(board->seekByName("card_0")->childByName("DeliverButton")->isVisible());
    EXPECT_TRUE(board->greyButton(0)->isVisible());
    EXPECT_TRUE(board->requirementRow(0, 1)->isVisible());
    // The order has two requirements, so the third row has to be hidden.
    EXPECT_FALSE(board->requirementRow(0, 2)->isVisible());
    board->deliver(0); // refused: the barn stays as it was
    EXPECT_EQ(F::barnCount(b), 2);
    F::changeBarnCount(b, 1);
    // The stock was changed behind the board's back, so it has to be told to redraw.
    board->updateView();
    EXPECT_TRUE(board->seekByName("card_0")->childByName("DeliverButton")->isVisible());
    EXPECT_FALSE(board->greyButton(0)->isVisible());
    // The reward count labels read in the board's brown without their label effect.
    eng::Node* icon = board->rewardPlace(0, 1)->children().front().get();
    auto* label = dynamic_cast<eng::ui::Text*>(icon->childByName("Text"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->effect(), eng::Label::Effect{});
    EXPECT_EQ(label->textColor(), (eng::Color3B{191, 82, 3}));
}

TEST_F(FarmProductionTest, ADoubleTapDeliversOnceAndTheOrderIsReplacedAfterItsLastReward)
{
    SceneMain* map = openMap();
    const FarmProductType a = FarmProductType(0);
    // Item 67 is credited as farm experience and item 11 as coins, in this order, which lets the
    // checks below tell the two rewards apart.
    F::saveOrder(0, {1, int(a), 2, 2, 67, 5, 11, 700});
    F::changeBarnCount(a, 5);
    const int picture = F::get(EFarmConfig::CustomerPicture + 0);
    FarmLayerOrders* board = openOrders(map);
    const int coins = CoinBalance::count();
    board->deliver(0);
    // The stock of 5 would cover a second delivery of 2, so it is the busy board that must refuse
    // this tap and not a lack of products: 3 are left, not 1.
    board->deliver(0);
    EXPECT_EQ(F::barnCount(a), 3);
    EXPECT_TRUE(board->isBusy());
    stepSeconds(0.7); // the first reward has landed, the second (0.2 s later) not yet
    EXPECT_EQ(F::exp(), 5);
    EXPECT_EQ(CoinBalance::count(), coins);
    stepSeconds(0.2);
    EXPECT_EQ(CoinBalance::count(), coins + 700);
    // The delivered order stays in place until its last reward has landed, so the card keeps its
    // rewards while they fly.
    EXPECT_EQ(order(0), (std::vector<int>{1, int(a), 2}));
    stepSeconds(1.1); // a second after the last landing
    EXPECT_NE(F::get(EFarmConfig::CustomerPicture + 0), picture);
    EXPECT_FALSE(board->isBusy());
    // Read again after the replacement to show that finishing the delivery does not grant the
    // rewards a second time.
    EXPECT_EQ(F::exp(), 5);
    EXPECT_EQ(CoinBalance::count(), coins + 700);
    EXPECT_EQ(F::barnCount(a), 3);
}

TEST_F(FarmProductionTest, DeliveringAndClosingAtOnceGrantsEveryRewardOnceAndReplacesTheOrder)
{
    SceneMain* map = openMap();
    const FarmProductType a = FarmProductType(0);
    // Three rewards, 5 experience, 700 coins and 2 of item 1, so that several are still on their
    // way when the board closes.
    F::saveOrder(2, {1, int(a), 1, 3, 67, 5, 11, 700, 1, 2});
    F::changeBarnCount(a, 1);
    const int picture = F::get(EFarmConfig::CustomerPicture + 2);
    const int boosters = GameItemStore::getCount(GameItem(1));
    FarmLayerOrders* board = openOrders(map);
    const int coins = CoinBalance::count();
    board->deliver(2);
    // The products leave the barn with the delivery, so closing before any reward has landed must
    // grant all three and replace the order at once.
    board->close();
    stepSeconds(0.5);
    EXPECT_EQ(map->childByName(FarmLayerOrders::nodeName()), nullptr);
    EXPECT_EQ(F::barnCount(a), 0);
    EXPECT_EQ(F::exp(), 5);
    EXPECT_EQ(CoinBalance::count(), coins + 700);
    EXPECT_EQ(GameItemStore::getCount(GameItem(1)), boosters + 2);
    EXPECT_NE(F::get(EFarmConfig::CustomerPicture + 2), picture);
    // Well past the time the rewards would have landed, to catch a leftover action that pays them
    // again.
    stepSeconds(2.0);
    EXPECT_EQ(CoinBalance::count(), coins + 700);
}

TEST_F(FarmProductionTest, ADeliveryThatLevelsUpWaitsForThePopupBeforeItsOrderIsReplaced)
{
    SceneMain* map = openMap();
    const FarmProductType a = FarmProductType(0);
    // 21 experience, one more than level 0 requires, so this delivery raises the farm to level 1.
    F::saveOrder(0, {1, int(a), 1, 2, 67, 21, 11, 100});
    F::changeBarnCount(a, 1);
    const int picture = F::get(EFarmConfig::CustomerPicture + 0);
    FarmLayerOrders* board = openOrders(map);
    board->deliver(0);
    // Without a level-up the replacement would be done in about two seconds, so after three it is
    // the popup that is holding it back.
    stepSeconds(3.0);
    auto* popup = dynamic_cast<FarmLayerLevelUp*>(map->childByName(FarmLayerLevelUp::kNodeName));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(F::level(), 1);
    EXPECT_EQ(F::get(EFarmConfig::CustomerPicture + 0), picture); // held for the popup
    // The board stays busy during the wait, which keeps the delivered order from being delivered
    // again.
    EXPECT_TRUE(board->isBusy());
    popup->close();
    // The wait ends by itself once the popup is closed; the board needs no further call.
    stepSeconds(1.5);
    EXPECT_NE(F::get(EFarmConfig::CustomerPicture + 0), picture);
    EXPECT_FALSE(board->isBusy());
}

TEST_F(FarmProductionTest, AnyOrderReadyAcceptsAnOrderWithNoRequirementAndSkipsADamagedOne)
{
    // Its count of 9 promises far more fields than there are. Such a record must not pass for an
    // order without requirements, which would count as ready.
    F::saveOrder(0, {9, 9, 9});                  // damaged: read as empty
    F::saveOrder(1, {1, 0, 4, 2, 67, 1, 11, 1}); // the barn is short
    F::saveOrder(2, {1, 0, 4, 2, 67, 1, 11, 1});
    EXPECT_FALSE(FarmLayerOrders::anyOrderReady());
    // A requirement count of 0 is valid and ready even with an empty barn. The rewards then start
    // at the second field.
    F::saveOrder(2, {0, 2, 67, 1, 11, 1, 0, 0});
    EXPECT_TRUE(FarmLayerOrders::anyOrderReady());
    F::saveOrder(2, {1, 0, 4, 2, 67, 1, 11, 1});
    // 4 of product 0 is exactly what orders 1 and 2 ask for, and the amount itself is enough.
    F::changeBarnCount(FarmProductType(0), 4);
    EXPECT_TRUE(FarmLayerOrders::anyOrderReady());
}

// --- the farm guide's steps on these screens -------------------------------------------------------

TEST_F(FarmProductionTest, TheGuideLeadsFromTheFactoryFingerAndFromTheOrdersRowToTheirNextSteps)
{
    SceneMain* map = openMap();
    TutorialGuideLayer* guide = map->guideLayer();
    ASSERT_NE(guide, nullptr);

    // Each screen shows its guide part when it opens at the matching step, so the step has to be
    // set before the screen is made.
    FarmMapLayer::setGuideStep(6);
    FarmLayerFactory* screen = openFactory(map);
    stepSeconds(0.5);
    EXPECT_TRUE(screen->guideFinger()->isVisible());
    EXPECT_TRUE(guide->isVisible());
    // The progress moves on when the step is shown, not when it is tapped, so 6 is already 7 here.
    EXPECT_EQ(FarmMapLayer::getGuideStep(), 7);
    // The overlay's tap finds the screen by its name and hides the finger for the next step.
    touchTap(guide->tapCatcher());
    EXPECT_FALSE(screen->guideFinger()->isVisible());
    // The factory screen is closed first, so that the orders board opens on the bare map.
    screen->close();
    stepSeconds(0.5);

    FarmMapLayer::setGuideStep(10);
    openOrders(map);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(FarmMapLayer::getGuideStep(), 11);
    // This tap does not end the guide: the overlay goes straight on to its next step and saves 12.
    touchTap(guide->tapCatcher());
    EXPECT_TRUE(guide->isVisible()); // the delivery step on the first card
    EXPECT_EQ(FarmMapLayer::getGuideStep(), 12);
}

} // namespace
