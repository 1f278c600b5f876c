// The flower sale: its stored list read through the clamps, the hourly start-popup rule, bundles
// bought through the Java side's report and the one-second poll, the sale layer with its option
// popup on the headless stage, and the map's icon and start check.

#include "src/events/LayerFlowerSale.h"

#include "src/hub/SceneMain.h"
#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/SceneBase.h"
#include "src/core/StringTable.h"
#include "src/events/LayerFlowerSaleMore.h"
#include "src/events/LayerFlowerSaleSelect.h"
#include "src/events/NodeFlowerSaleIcon.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"
#include "platform/NativeHandlers.h"

#include <string>
#include <vector>

namespace
{

using Sale = LayerFlowerSale;

class FlowerSaleTest : public testing_support::LevelLoopTest
{
protected:
    void SetUp() override
    {
        LevelLoopTest::SetUp();
        EventScheduler::unloadEventConfigs();
    }
    void TearDown() override
    {
        EventScheduler::unloadEventConfigs();
        LevelLoopTest::TearDown();
    }

    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    /// The sale runs and ends `secondsLeft` from now.
    static void runSale(int secondsLeft)
    {
        EventScheduler::setEventEndTime(EActivitiesType::FlowerSale, getGameTime() + secondsLeft);
    }
    static void storeList(const std::string& joined)
    {
        store().setString("flower_sale_config", joined);
        Sale::unloadConfig();
    }
    /// A fresh run with these choices of row 2's three slots.
    static void chooseRow2(int a, int b, int c)
    {
        Sale::reset();
        Sale::setSelection(2, 0, a);
        Sale::setSelection(2, 1, b);
        Sale::setSelection(2, 2, c);
    }
    /// A base scene polling purchases, with the Java side's reports handed to it.
    SceneBase* runBaseScene()
    {
        installJavaReportHandlers();
        SceneBase* scene = SceneBase::createScene();
        eng::Stage::instance().replaceScene(scene);
        stepFrames(2);
        return scene;
    }
    /// The Java side reports product n; the next one-second poll grants it.
    void buy(int n)
    {
        ASSERT_TRUE(platform::notifyItemBought(n));
        stepSeconds(1.05);
    }
    /// The made-up layout stacks the rows' placeholders over each other; each row gets its own band.
    static void spreadRows(Sale* sale)
    {
        for (int row = 0; row < Sale::kRows; ++row)
            if (eng::Node* node = sale->slotNode(row, 0) ? sale->slotNode(row, 0)->parent() : nullptr)
                node->setPositionY(100.0f + 300.0f * float(row));
    }
    /// The sale layer, open in the scene under its own name.
    Sale* openSale(eng::Node* scene)
    {
        Sale* sale = Sale::create();
        EXPECT_NE(sale, nullptr);
        if (sale)
        {
            scene->addChild(sale, 0, getTableString(Sale::kNameEntry));
            spreadRows(sale);
        }
        stepFrames(1);
        return sale;
    }
    static LayerFlowerSaleSelect* selectPopup(eng::Node* scene)
    {
        return scene->childAs<LayerFlowerSaleSelect>(LayerFlowerSaleSelect::kNodeName);
    }
    static int itemCount(GameItem item) { return GameItemStore::getCount(item); }
};

// --- model ------------------------------------------------------------------------------------

TEST_F(FlowerSaleTest, ANeverStoredListReadsOptionZeroEverywhereAndNothingBought)
{
    for (int row = 0; row < Sale::kRows; ++row)
    {
        SCOPED_TRACE(row);
        for (int slot = 0; slot < Sale::slotCount(row); ++slot)
            EXPECT_EQ(Sale::getSelection(row, slot), 0) << slot;
        EXPECT_TRUE(Sale::isComplete(row));
        EXPECT_EQ(Sale::getBuyCount(row), 0);
    }
    EXPECT_EQ(Sale::getConfig(12), 0);
    const Item first = Sale::getSaleItem(0, 1);
    EXPECT_EQ(first.item, GameItem::AddFiveCards);
    EXPECT_EQ(first.count, 8);
}

TEST_F(FlowerSaleTest, ResetLeavesNothingChosenBoughtOrShownWhateverWasStored)
{
    std::string longer;
    for (int i = 0; i < 20; ++i)
        longer += (i ? "*" : "") + std::to_string(i + 1);
    for (const std::string& stored : {std::string(), longer, std::string("2*1")})
    {
        SCOPED_TRACE(stored);
        storeList(stored);
        Sale::reset();
        EXPECT_EQ(store().getString("flower_sale_config"), "-1*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*0");
        Sale::unloadConfig();
        for (int row = 0; row < Sale::kRows; ++row)
        {
            EXPECT_FALSE(Sale::isComplete(row)) << row;
            EXPECT_EQ(Sale::firstUnchosenSlot(row), 0) << row;
            EXPECT_EQ(Sale::getSaleItem(row, 1).item, GameItem::None) << row;
        }
    }
}

// Stored values out of range never reach the tables, and the empty 0 x 0 option of rows 0 and 1
// (also what a selection above 3 reads as) is no choice.
TEST_F(FlowerSaleTest, StoredValuesReadClampedAndTheEmptyOptionIsNoChoice)
{
    struct Case
    {
        const char* stored;
        int selection00; // row 0 slot 0 as read
        int buys0;       // row 0's purchases as read
        bool row0Complete;
        int firstUnchosen0;
    };
    const Case cases[] = {
        {"7*1*-1*0*0*-1*0*0*0*0*0*0*0", 3, 0, false, 0},    {"3*1*-1*0*0*-1*0*0*0*5*0*0*0", 3, 2, false, 0},
        {"-9*1*-1*0*0*-1*0*0*0*-3*0*0*0", -1, 0, false, 0}, {"2*3*-1*0*0*-1*0*0*0*1*0*0*0", 2, 1, false, 1},
        {"2*0*9*0*0*-1*0*0*0*2*0*0*0", 2, 2, true, -1}, // entry 2 is no slot of row 0
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        storeList(c.stored);
        EXPECT_EQ(Sale::getSelection(0, 0), c.selection00);
        EXPECT_EQ(Sale::getBuyCount(0), c.buys0);
        EXPECT_EQ(Sale::isComplete(0), c.row0Complete);
        EXPECT_EQ(Sale::firstUnchosenSlot(0), c.firstUnchosen0);
    }
    // Row 2's option 3 is a real item; all three of its slots must be chosen.
    chooseRow2(3, 1, -1);
    EXPECT_FALSE(Sale::isComplete(2));
    EXPECT_EQ(Sale::firstUnchosenSlot(2), 2);
    Sale::setSelection(2, 2, 0);
    EXPECT_TRUE(Sale::isComplete(2));
    const Item item = Sale::getSaleItem(2, 1);
    EXPECT_EQ(item.item, GameItem::StartBooster4);
    EXPECT_EQ(item.count, 28);
}

TEST_F(FlowerSaleTest, AtMostOneStartPopupPerHourWhileTheShownCountKeepsPace)
{
    struct Case
    {
        int shown;
        int secondsLeft; // 0: the sale does not run
        bool expected;
    };
    const Case cases[] = {
        {0, 22 * 3600 + 1800, false},
        {1, 22 * 3600 + 1800, true},
        {0, 23 * 3600 + 1800, true},
        {0, 86400, false},
        {1, 23 * 3600 + 1800, false},
        {5, 18 * 3600 + 10, true},
        {0, 0, false},
        {23, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.shown) + " shown, " + std::to_string(c.secondsLeft) + " s left");
        storeList("-1*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*" + std::to_string(c.shown));
        runSale(c.secondsLeft);
        EXPECT_EQ(Sale::shouldShowPopup(), c.expected);
    }
    storeList("");
    runSale(23 * 3600 + 1800);
    ASSERT_TRUE(Sale::shouldShowPopup());
    Sale::markPopupShown();
    EXPECT_FALSE(Sale::shouldShowPopup());
    EXPECT_EQ(Sale::getConfig(12), 1);
}

// --- purchases ----------------------------------------------------------------------------------

TEST_F(FlowerSaleTest, ARow2PurchaseGrantsItsCoinsAndThreeChosenItemsAndShowsThem)
{
    SceneBase* scene = runBaseScene();
    chooseRow2(3, 1, 0);
    const int coins = CoinBalance::count();
    const int booster4 = itemCount(GameItem::StartBooster4);
    const int booster1 = itemCount(GameItem::StartBooster1);
    buy(36);
    EXPECT_EQ(CoinBalance::count(), coins + 66000 + 24000);
    EXPECT_EQ(itemCount(GameItem::StartBooster4), booster4 + 28);
    EXPECT_EQ(itemCount(GameItem::StartBooster1), booster1 + 20);
    EXPECT_EQ(Sale::getConfig(11), 1);
    EXPECT_EQ(store().getInt(LayerStoreCoins::itemBoughtKey(36), -1), 0);

    auto* popup = scene->childAs<LayerFlowerSaleMore>(LayerFlowerSaleMore::kNodeName);
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < LayerFlowerSaleMore::kCells; ++i)
        EXPECT_EQ(popup->cell(i)->children().size(), i >= 2 ? 1u : 0u) << i;
    ASSERT_NE(popup->coinLabel(), nullptr);
    EXPECT_EQ(popup->coinLabel()->text(), "66,000");

    // Its button closes it and pays nothing more.
    const int after = CoinBalance::count();
    tapNode(popup->okButton());
    stepSeconds(0.4);
    EXPECT_EQ(scene->childByName(LayerFlowerSaleMore::kNodeName), nullptr);
    EXPECT_EQ(CoinBalance::count(), after);
}

// A report that arrives after a new run's reset: the bundle's coins only, no item -1 anywhere.
TEST_F(FlowerSaleTest, APurchaseWithNothingChosenPaysTheCoinsAndShowsEmptySlots)
{
    SceneBase* scene = runBaseScene();
    Sale::reset();
    const int coins = CoinBalance::count();
    buy(34);
    EXPECT_EQ(CoinBalance::count(), coins + 30000);
    EXPECT_FALSE(store().has(GameItemStore::countKey(GameItem::None)));
    EXPECT_FALSE(logContains("item -1"));
    EXPECT_EQ(Sale::getBuyCount(0), 1);
    auto* popup = scene->childAs<LayerFlowerSaleMore>(LayerFlowerSaleMore::kNodeName);
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < LayerFlowerSaleMore::kCells; ++i)
        EXPECT_TRUE(popup->cell(i)->children().empty()) << i;
}

TEST_F(FlowerSaleTest, ARowBoughtTwiceShowsTwoOfTwoAndCannotBeBoughtAgain)
{
    runSale(20000);
    SceneBase* scene = runBaseScene();
    Sale::reset();
    Sale::setSelection(1, 0, 2);
    Sale::setSelection(1, 1, 0);
    Sale* sale = openSale(scene);
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->countLabel(1)->text(), "0/2");
    const int booster3 = itemCount(GameItem::StartBooster3);
    buy(35);
    EXPECT_EQ(sale->countLabel(1)->text(), "1/2"); // the poll refreshed the open layer
    EXPECT_TRUE(sale->buyButton(1)->isEnabled());
    buy(35);
    EXPECT_EQ(sale->countLabel(1)->text(), "2/2");
    EXPECT_FALSE(sale->buyButton(1)->isEnabled());
    EXPECT_EQ(itemCount(GameItem::StartBooster3), booster3 + 50); // 25 each time: the choices stay
    EXPECT_TRUE(sale->buyButton(0)->isEnabled());
    clearSent();
    tapNode(sale->buyButton(1));
    stepFrames(2);
    EXPECT_TRUE(sentMessages().empty());
}

// --- the layer --------------------------------------------------------------------------------

// Each row is found under its name in the rows holder (entry 170), where a layout keeps it.
TEST_F(FlowerSaleTest, TheRowsAreTakenFromTheirHolder)
{
    runSale(20000);
    Sale* sale = openSale(runBaseScene());
    ASSERT_NE(sale, nullptr);
    for (int r = 0; r < Sale::kRows; ++r)
    {
        const eng::Node* row = sale->buyButton(r)->parent();
        EXPECT_EQ(row->name(), getTableString(382) + std::to_string(r));
        EXPECT_EQ(row->parent()->name(), getTableString(170)) << "row " << r;
    }
}

TEST_F(FlowerSaleTest, WithNothingChosenTheOptionPopupOpensForTheFirstSlotHalfASecondIn)
{
    runSale(20000);
    SceneBase* scene = runBaseScene();
    struct Case
    {
        bool oneChoice;
        bool opens;
    };
    for (const Case c : {Case{false, true}, Case{true, false}})
    {
        SCOPED_TRACE(c.oneChoice);
        Sale::reset();
        if (c.oneChoice)
            Sale::setSelection(2, 1, 3);
        Sale* sale = openSale(scene);
        ASSERT_NE(sale, nullptr);
        stepSeconds(0.4);
        EXPECT_EQ(selectPopup(scene), nullptr);
        stepSeconds(0.2);
        LayerFlowerSaleSelect* popup = selectPopup(scene);
        EXPECT_EQ(popup != nullptr, c.opens);
        if (popup)
        {
            EXPECT_EQ(LayerFlowerSaleSelect::index, 0);
            EXPECT_EQ(LayerFlowerSaleSelect::subIndex, 0);
            popup->removeFromParent();
        }
        sale->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(FlowerSaleTest, BuyingAnUnfinishedRowOpensItsFirstOpenSlotAndAFinishedRowSendsItsCode)
{
    runSale(20000);
    SceneBase* scene = runBaseScene();
    Sale::reset();
    Sale::setSelection(2, 0, 1);
    Sale::setSelection(2, 2, 3);
    Sale* sale = openSale(scene);
    ASSERT_NE(sale, nullptr);
    clearSent();
    tapNode(sale->buyButton(2));
    stepFrames(2);
    ASSERT_NE(selectPopup(scene), nullptr);
    EXPECT_EQ(LayerFlowerSaleSelect::index, 2);
    EXPECT_EQ(LayerFlowerSaleSelect::subIndex, 1);
    EXPECT_TRUE(sentMessages().empty());
    selectPopup(scene)->removeFromParent();

    Sale::setSelection(2, 1, 0);
    tapNode(sale->buyButton(2));
    stepFrames(2);
    EXPECT_EQ(selectPopup(scene), nullptr);
    EXPECT_EQ(sentMessages(), std::vector<int>{86});
}

// A choice shows its check mark at once, reaches the slot's icon a third of a second later and
// is stored; row 0 offers no empty option. A tap beside the panel closes without a choice.
TEST_F(FlowerSaleTest, TheOptionPopupStoresAChoiceAndATapBesideItChangesNothing)
{
    runSale(20000);
    SceneBase* scene = runBaseScene();
    Sale::reset();
    Sale::setSelection(1, 0, 0); // no auto-opened popup
    Sale* sale = openSale(scene);
    ASSERT_NE(sale, nullptr);
    eng::Node* slot = sale->slotNode(0, 1);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(sale->slotNode(0, 2), nullptr); // row 0 has two slots

    tapNode(sale->slotButton(0, 1));
    stepFrames(2);
    LayerFlowerSaleSelect* popup = selectPopup(scene);
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(popup->option(i)->isVisible()) << i;
    ASSERT_NE(popup->option(3), nullptr);
    EXPECT_FALSE(popup->option(3)->isVisible());

    // Beside the panel: the backdrop's corner, away from every placeholder.
    const eng::Rect box = popup->backdrop()->worldBoundingBox();
    tapAt({box.origin.x + box.size.width - 4, box.origin.y + 4});
    stepSeconds(0.5);
    EXPECT_EQ(selectPopup(scene), nullptr);
    EXPECT_EQ(Sale::getSelection(0, 1), -1);
    EXPECT_EQ(slot->childByName("content"), nullptr);

    tapNode(sale->slotButton(0, 1));
    stepFrames(2);
    popup = selectPopup(scene);
    ASSERT_NE(popup, nullptr);
    tapNode(popup->option(2)->childByName(getTableString(1100)));
    stepFrames(1);
    EXPECT_TRUE(popup->option(2)->childByName(getTableString(1062))->isVisible()); // its check mark
    EXPECT_EQ(Sale::getConfig(1), 2);
    EXPECT_EQ(slot->childByName("content"), nullptr);
    stepSeconds(0.35);
    EXPECT_NE(slot->childByName("content"), nullptr);
    stepSeconds(0.45);
    EXPECT_EQ(selectPopup(scene), nullptr);
}

TEST_F(FlowerSaleTest, ClosingTheSaleAsksTheMapForItsNextPopup)
{
    runSale(20000);
    SceneBase* scene = runBaseScene();
    Sale::setSelection(0, 0, 0);
    Sale* sale = openSale(scene);
    ASSERT_NE(sale, nullptr);
    int posts = 0;
    eng::Notifications::instance().addObserver(scene, SceneMain::kCheckShowLayerNotification, [&posts] { ++posts; });
    tapNode(sale->closeButton());
    stepSeconds(0.2);
    EXPECT_EQ(posts, 0);
    EXPECT_NE(scene->childByName(getTableString(Sale::kNameEntry)), nullptr);
    stepSeconds(0.2);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(scene->childByName(getTableString(Sale::kNameEntry)), nullptr);
}

// --- the map ----------------------------------------------------------------------------------

TEST_F(FlowerSaleTest, AfterALevelTheMapOpensTheSaleOnceInTheFirstHour)
{
    Sale::reset();
    Sale::setSelection(0, 0, 1);
    runSale(23 * 3600 + 1800);
    // A launch visit does not ask.
    SceneMain* map = runMap(40, EnterLevelFromType::Launch);
    ASSERT_NE(map, nullptr);
    stepSeconds(0.6);
    EXPECT_EQ(map->childByName(getTableString(Sale::kNameEntry)), nullptr);
    EXPECT_EQ(Sale::getConfig(12), 0);

    resetLoopStatics();
    map = runMap(40, EnterLevelFromType::LevelLeft);
    ASSERT_NE(map, nullptr);
    stepSeconds(0.6);
    auto* sale = map->childAs<Sale>(getTableString(Sale::kNameEntry));
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(Sale::getConfig(12), 1);

    // Closed, the chain runs again and the sale's rule is no longer due.
    tapNode(sale->closeButton());
    stepSeconds(0.5);
    EXPECT_EQ(map->childByName(getTableString(Sale::kNameEntry)), nullptr);
    EXPECT_EQ(Sale::getConfig(12), 1);
}

TEST_F(FlowerSaleTest, TheMapIconCountsDownOpensTheSaleAndHidesInTheLastSecond)
{
    Sale::reset();
    Sale::setSelection(0, 0, 1);
    runSale(7200);
    SceneMain* map = quietMap(40, EnterLevelFromType::Launch);
    ASSERT_NE(map, nullptr);
    NodeFlowerSaleIcon* icon = nullptr;
    for (eng::Node* node : map->eventIcons())
        if (auto* found = dynamic_cast<NodeFlowerSaleIcon*>(node))
            icon = found;
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->root()->isVisible());
    EXPECT_EQ(icon->label()->text(), formatTime(Sale::getSecondsLeft()));

    touchTap(icon->button());
    stepFrames(2);
    EXPECT_NE(map->childAs<Sale>(getTableString(Sale::kNameEntry)), nullptr);

    runSale(1);
    stepSeconds(1.1);
    EXPECT_FALSE(icon->root()->isVisible());
}

} // namespace
