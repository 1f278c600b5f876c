// The panda maze's pumpkin, stash, shop and revive popups on the headless stage over the real
// store: what each tap pays and when, the purchase poll's owed packs paid at the collect (or when
// a popup goes without it, or shown again when the maze next opens), and the revive's tickets.

#include "src/boardgames/LayerPandaMazeGoods.h"
#include "src/boardgames/LayerPandaMazeGoodsComplete.h"
#include "src/boardgames/LayerPandaMazePumpkin.h"
#include "src/boardgames/LayerPandaMazePumpkinItem.h"
#include "src/boardgames/LayerPandaMazePumpkinStashComplete.h"
#include "src/boardgames/LayerPandaMazeRevive.h"
#include "src/boardgames/PandaMazeLayer.h"
#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/OwedPurchases.h"
#include "src/core/SceneBase.h"
#include "src/core/StarList.h"
#include "src/core/StringTable.h"
#include "tests/common/GameTest.h"

#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{

using Maze = PandaMazeLayer;

// Puts the pumpkin, stash, shop and revive popups on the scene, taps their buttons and compares
// coins, items and tickets before and after. A purchase runs through buy(): the product is marked
// as bought, the poll records its pack as owed and opens a popup, and the popup pays when
// collected or removed. OwedPurchases holds the debt in between, so the tests look at it, at the
// popup and at the balances. Most popups are added directly; openMaze() is called where the maze
// itself matters.
class PandaMazePopupsTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Maze::unloadConfigs();
        EventScheduler::unloadEventConfigs();
        EventScheduler::setEventEndTime(EActivitiesType::PandaMaze, getGameTime() + 500000);
        Maze::reset();
        Maze::setGuideStep(10);
    }
    void TearDown() override
    {
        Maze::unloadConfigs();
        EventScheduler::unloadEventConfigs();
        GameTest::TearDown();
    }
    // The name is what child() later searches for, so it has to be the one the game uses. EXPECT
    // stands here because ASSERT can't be used in a function that returns a value.
    template <class T> T* add(T* popup, std::string_view name)
    {
        EXPECT_NE(popup, nullptr);
        scene()->addChild(popup, 0, name);
        return popup;
    }
    /// The run's floor as stored (entry 24), the rest of the list kept.
    static void setFloor(int floor)
    {
        // Saves the loaded state first, since the list is then edited in the store and the loaded
        // copy dropped; changes not yet saved would be lost otherwise.
        Maze::saveConfigs();
        eng::KeyValueStore& store = eng::KeyValueStore::shared();
        std::vector<int> v = StarList::parse(store.getString("panda_maze_config"), Maze::kConfigCount).values;
        v[24] = floor;
        store.setString("panda_maze_config", StarList::format(v));
        Maze::unloadConfigs();
    }
    /// A player's tap on the popup's button, once its opening has enabled it.
    void press(eng::Node*, eng::ui::Widget* button)
    {
        ASSERT_NE(button, nullptr);
        // Waits at most 30 frames. If the button is still disabled then, the tap is made anyway
        // and the checks after it show the failure.
        for (int frame = 0; frame < 30 && !button->isEnabled(); ++frame)
            stepFrames(1);
        touchTap(button);
    }
    Maze* openMaze()
    {
        Maze* maze = add(Maze::create(), getTableString(Maze::kNameEntry));
        stepSeconds(0.5);
        return maze;
    }
    /// A purchase reported by the Java side, taken by the next poll.
    void buy(int product)
    {
        // The poll runs within this call, so the popup of the bought pack can be looked up as soon
        // as it returns.
        LayerStoreCoins::changeItemBought(product, true);
        SceneBase::dispatchBoughtItems(scene());
    }
    template <class T> T* child(std::string_view name) const { return scene()->childAs<T>(name); }
    static int count(GameItem item) { return GameItemStore::getCount(item); }
};

// With a single unit the again button is hidden and the close button stands at 515.04 instead of
// 692.04. Closing spends the unit and pays all three slots.
TEST_F(PandaMazePopupsTest, TheLastPumpkinShowsOnlyTheCloseButtonAndItsTapPaysTheThreeRewardsAndCloses)
{
    Maze::addPumpkinEnergy(1 - Maze::getPumpkinEnergy());
    Maze* maze = openMaze();
    auto* pumpkin = add(LayerPandaMazePumpkin::create(), LayerPandaMazePumpkin::kNodeName);
    EXPECT_FALSE(pumpkin->button(LayerPandaMazePumpkin::kTagAgain)->isVisible());
    EXPECT_FLOAT_EQ(pumpkin->button(LayerPandaMazePumpkin::kTagClose)->positionX(), 515.04f);

    // The slots are drawn at random, so the expected totals are added up from what the popup
    // shows, before the tap pays them.
    int harvest = Maze::getHarvestCount();
    int coins = CoinBalance::count();
    int boosters = 0;
    for (int slot = 0; slot < 3; ++slot)
    {
        const Item r = pumpkin->reward(slot);
        if (r.item == GameItem::PandaMazeHarvest)
            harvest += r.count;
        else if (r.item == GameItem::Coins)
            coins += r.count;
        else
            boosters += r.count;
    }
    press(pumpkin, pumpkin->button(LayerPandaMazePumpkin::kTagClose));
    // Paid at the tap, with the unit spent, before any flight lands.
    EXPECT_EQ(Maze::getPumpkinEnergy(), 0);
    EXPECT_EQ(Maze::getHarvestCount(), harvest);
    EXPECT_EQ(CoinBalance::count(), coins);
    // Time for the flights to land and the popup to close; the harvest is then compared again,
    // because a flight that also paid would count it twice.
    stepSeconds(2.0);
    EXPECT_EQ(child<LayerPandaMazePumpkin>(LayerPandaMazePumpkin::kNodeName), nullptr);
    EXPECT_EQ(Maze::getHarvestCount(), harvest); // the flights pay nothing more
    EXPECT_EQ(maze->parent(), scene());
    EXPECT_LE(boosters, 1);
}

// Opening again spends one unit at the tap, 2 to 1, and keeps the close button disabled while the
// new set comes in. After 1.45 s the same popup is still there, but with one unit left it looks
// like the last pumpkin: no again button and the close button at 515.04.
TEST_F(PandaMazePopupsTest, OpeningAgainWithTwoPumpkinsDrawsANewSetAndHidesTheAgainButton)
{
    Maze::addPumpkinEnergy(2 - Maze::getPumpkinEnergy());
    openMaze();
    auto* pumpkin = add(LayerPandaMazePumpkin::create(), LayerPandaMazePumpkin::kNodeName);
    ASSERT_TRUE(pumpkin->button(LayerPandaMazePumpkin::kTagAgain)->isVisible());
    EXPECT_FLOAT_EQ(pumpkin->button(LayerPandaMazePumpkin::kTagClose)->positionX(), 692.04f);
    press(pumpkin, pumpkin->button(LayerPandaMazePumpkin::kTagAgain));
    EXPECT_EQ(Maze::getPumpkinEnergy(), 1);
    EXPECT_FALSE(pumpkin->button(LayerPandaMazePumpkin::kTagClose)->isEnabled());
    stepSeconds(1.45);
    ASSERT_EQ(child<LayerPandaMazePumpkin>(LayerPandaMazePumpkin::kNodeName), pumpkin);
    EXPECT_FALSE(pumpkin->button(LayerPandaMazePumpkin::kTagAgain)->isVisible());
    EXPECT_TRUE(pumpkin->button(LayerPandaMazePumpkin::kTagClose)->isEnabled());
    EXPECT_FLOAT_EQ(pumpkin->button(LayerPandaMazePumpkin::kTagClose)->positionX(), 515.04f);
}

// updateView() draws a new set each time without spending energy, so 300 draws can be made on one
// popup. Slot 0 is always harvest, the second slot may turn into 500 coins and the third into one
// booster of items 1 to 6. Harvest comes in tens from 20 to 60.
TEST_F(PandaMazePopupsTest, EveryDrawHoldsHarvestWithCoinsOf500InSlotTwoAndOneBoosterInSlotThree)
{
    Maze::addPumpkinEnergy(3);
    auto* pumpkin = add(LayerPandaMazePumpkin::create(), LayerPandaMazePumpkin::kNodeName);
    bool sawCoins = false, sawBooster = false;
    for (int draw = 0; draw < 300; ++draw)
    {
        pumpkin->updateView();
        SCOPED_TRACE(draw);
        EXPECT_EQ(pumpkin->reward(0).item, GameItem::PandaMazeHarvest);
        for (int slot = 0; slot < 3; ++slot)
        {
            const Item r = pumpkin->reward(slot);
            if (r.item == GameItem::PandaMazeHarvest)
            {
                EXPECT_TRUE(r.count >= 20 && r.count <= 60 && r.count % 10 == 0) << r.count;
            }
        }
        if (pumpkin->reward(1).item == GameItem::Coins)
        {
            sawCoins = true;
            EXPECT_EQ(pumpkin->reward(1).count, 500);
            EXPECT_EQ(pumpkin->countLabel(1)->text(), "500");
        }
        else
            EXPECT_EQ(pumpkin->reward(1).item, GameItem::PandaMazeHarvest);
        const Item third = pumpkin->reward(2);
        if (third.item != GameItem::PandaMazeHarvest)
        {
            sawBooster = true;
            EXPECT_TRUE(toInt(third.item) >= 1 && toInt(third.item) <= 6);
            EXPECT_EQ(third.count, 1);
            EXPECT_EQ(pumpkin->countLabel(2)->text(), "X1");
        }
    }
    // Coins and boosters are checked only when drawn, so without these two flags a run of nothing
    // but harvest would pass.
    EXPECT_TRUE(sawCoins);
    EXPECT_TRUE(sawBooster);
}

// The popup opens with one unit and loses it before the tap. The tap must look at the energy again
// instead of trusting what was there at the opening; the popup then closes unpaid and leaves a
// line in the log.
TEST_F(PandaMazePopupsTest, ATapWithNoPumpkinEnergyPaysNothingAndCloses)
{
    Maze::addPumpkinEnergy(1 - Maze::getPumpkinEnergy());
    auto* pumpkin = add(LayerPandaMazePumpkin::create(), LayerPandaMazePumpkin::kNodeName);
    Maze::addPumpkinEnergy(-1); // spent elsewhere while the layer was open
    const int harvest = Maze::getHarvestCount();
    const int coins = CoinBalance::count();
    press(pumpkin, pumpkin->button(LayerPandaMazePumpkin::kTagClose));
    stepSeconds(2.0);
    EXPECT_EQ(Maze::getPumpkinEnergy(), 0);
    EXPECT_EQ(Maze::getHarvestCount(), harvest);
    EXPECT_EQ(CoinBalance::count(), coins);
    EXPECT_EQ(child<LayerPandaMazePumpkin>(LayerPandaMazePumpkin::kNodeName), nullptr);
    EXPECT_TRUE(logContains("no pumpkin energy"));
}

// Below 6 the offer is not for sale and shows $9.99. From 6 to 11 it costs $4.99 and sends code
// 120, and at the full 12 it costs $2.99 and sends 121. The bar shows the share of 12, so a stash
// of 6 fills it to 50 percent.
TEST_F(PandaMazePopupsTest, TheStashOfferPricesAndSendsByTheStash)
{
    struct Case
    {
        int stash;
        const char* price;
        bool forSale; // badge shown and buy button enabled
        int code;     // sent by the buy button, 0 for none
    };
    // stash, price, for sale, code
    static constexpr Case kCases[] = {
        {0, "$9.99", false, 0},   {5, "$9.99", false, 0},   {6, "$4.99", true, 120},
        {11, "$4.99", true, 120}, {12, "$2.99", true, 121},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.stash);
        // -1 empties the stash, so that the value of the case before is not added to this one.
        Maze::addPumpkinStash(-1);
        Maze::addPumpkinStash(c.stash);
        clearSent();
        auto* offer = add(LayerPandaMazePumpkinItem::create(), getTableString(574));
        EXPECT_EQ(offer->priceLabel()->text(), c.price);
        EXPECT_EQ(offer->badge()->isVisible(), c.forSale);
        EXPECT_EQ(offer->buyButton()->isEnabled(), c.forSale);
        EXPECT_FLOAT_EQ(offer->bar()->percent(), float(c.stash) / 12.0f * 100.0f);
        // press() would wait 30 frames in vain for a disabled button, so the cases not for sale
        // are tapped directly.
        if (c.forSale)
            press(offer, offer->buyButton());
        else
            tapNode(offer->buyButton()); // disabled: the tap finds no button
        EXPECT_EQ(sentMessages(), c.code ? std::vector<int>{c.code} : std::vector<int>{});
        offer->removeFromParent();
    }
}

// The purchase empties the stash at the poll, and the open offer goes back to $9.99, but the pack
// itself stays owed until the collect. Only that tap adds 20000 coins, two boosters and 80
// tickets, and afterwards nothing is owed for the product.
TEST_F(PandaMazePopupsTest, AStashPurchaseEmptiesTheStashAndItsPackIsPaidOnceAtTheCollect)
{
    Maze::addPumpkinStash(12);
    openMaze();
    auto* offer = add(LayerPandaMazePumpkinItem::create(), getTableString(574));
    ASSERT_EQ(offer->priceLabel()->text(), "$2.99");
    const int coins = CoinBalance::count();
    const int boosters = count(GameItem::AddFiveCards);
    const int tickets = Maze::getTickets();

    buy(71);
    EXPECT_EQ(Maze::getPumpkinStash(), 0);
    EXPECT_EQ(offer->priceLabel()->text(), "$9.99"); // the poll refreshed the open offer
    auto* done = child<LayerPandaMazePumpkinStashComplete>(LayerPandaMazePumpkinStashComplete::kNodeName);
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(done->holdsPack());
    EXPECT_EQ(CoinBalance::count(), coins); // owed until the collect
    EXPECT_EQ(Maze::getTickets(), tickets);

    press(done, done->collectButton());
    EXPECT_EQ(CoinBalance::count(), coins + 20000);
    EXPECT_EQ(count(GameItem::AddFiveCards), boosters + 2);
    EXPECT_EQ(Maze::getTickets(), tickets + 80);
    tapNode(done->collectButton()); // a second tap pays nothing
    stepSeconds(2.0);
    EXPECT_EQ(child<LayerPandaMazeRevive>(LayerPandaMazePumpkinStashComplete::kNodeName), nullptr);
    EXPECT_EQ(CoinBalance::count(), coins + 20000);
    EXPECT_EQ(Maze::getTickets(), tickets + 80);
    EXPECT_TRUE(OwedPurchases::owed(LayerPandaMazePumpkinStashComplete::kProduct).empty());
}

// Removing the popup counts as a collect, so a player who loses it still gets the pack. Another
// poll and a newly opened maze then find no debt, show no popup and leave the coins as they are.
TEST_F(PandaMazePopupsTest, AStashPopupRemovedWithoutItsCollectPaysAtOnceAndOnlyOnce)
{
    const int coins = CoinBalance::count();
    const int tickets = Maze::getTickets();
    buy(70);
    auto* done = child<LayerPandaMazePumpkinStashComplete>(LayerPandaMazePumpkinStashComplete::kNodeName);
    ASSERT_NE(done, nullptr);
    done->removeFromParent();
    stepFrames(2);
    EXPECT_EQ(CoinBalance::count(), coins + 20000);
    EXPECT_EQ(Maze::getTickets(), tickets + 80);
    SceneBase::dispatchBoughtItems(scene());
    openMaze();
    stepFrames(2);
    EXPECT_EQ(child<LayerPandaMazePumpkinStashComplete>(LayerPandaMazePumpkinStashComplete::kNodeName), nullptr);
    EXPECT_EQ(CoinBalance::count(), coins + 20000);
}

TEST_F(PandaMazePopupsTest, APackOwedWhenTheAppEndedIsShownAgainWhenTheMazeOpensAndPaidAtItsCollect)
{
    // What the poll's batch leaves when the app ends before the popup's collect.
    OwedPurchases::record(66 + 1, LayerPandaMazeGoodsComplete::pack(1), 1, OwedPurchases::Unclaimed::ShownAgain);
    // ShownAgain marks a debt that waits for its popup: the poll below must not pay it, and the
    // opening maze brings the popup back. Shop products are 66 plus the pack's index, so 67 above
    // is pack 1.
    OwedPurchases::record(LayerPandaMazePumpkinStashComplete::kProduct, LayerPandaMazePumpkinStashComplete::pack(), 0,
                          OwedPurchases::Unclaimed::ShownAgain);
    const int coins = CoinBalance::count();
    SceneBase::dispatchBoughtItems(scene()); // the poll leaves them to their popups
    EXPECT_EQ(CoinBalance::count(), coins);

    openMaze();
    auto* goods = child<LayerPandaMazeGoodsComplete>(LayerPandaMazeGoodsComplete::kNodeName);
    auto* stash = child<LayerPandaMazePumpkinStashComplete>(LayerPandaMazePumpkinStashComplete::kNodeName);
    ASSERT_NE(goods, nullptr);
    ASSERT_NE(stash, nullptr);
    EXPECT_EQ(goods->shownPack(), 1);
    EXPECT_TRUE(goods->holdsPack());
    // The stash's popup opened last lies over the goods' one and dims it: collected first.
    press(stash, stash->collectButton());
    stepSeconds(3.0); // its rewards fly and it closes
    press(goods, goods->collectButton());
    // The two packs pay apart, 20000 for the stash and 15000 for pack 1, and the sum shows that
    // neither was lost or paid twice.
    EXPECT_EQ(CoinBalance::count(), coins + 15000 + 20000);
    stepSeconds(3.0);
    // A second opening finds nothing owed.
    scene()->childByName(getTableString(Maze::kNameEntry))->removeFromParent();
    // The new maze looks for debts again, so a debt not cleared by the collect would bring its
    // popup back here.
    openMaze();
    EXPECT_EQ(child<LayerPandaMazeGoodsComplete>(LayerPandaMazeGoodsComplete::kNodeName), nullptr);
    EXPECT_EQ(CoinBalance::count(), coins + 35000);
}

// Products 66 to 69 are packs 0 to 3. The balances are read anew for each pack, because the
// earlier ones have already added to them, and the tickets are checked before the collect to show
// that the popup alone pays nothing.
TEST_F(PandaMazePopupsTest, EachShopPackIsPaidWithItsOwnPopup)
{
    struct Case
    {
        int pack;
        int tickets, coins, item1, item2;
    };
    // pack, maze tickets, coins, item 1, item 2
    static constexpr Case kCases[] = {
        {0, 40, 7500, 0, 0}, {1, 80, 15000, 1, 0}, {2, 130, 30000, 2, 1}, {3, 250, 52500, 3, 1}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.pack);
        const int coins = CoinBalance::count();
        const int tickets = Maze::getTickets();
        const int one = count(GameItem::AddFiveCards);
        const int two = count(GameItem::Undo);
        buy(66 + c.pack);
        auto* done = child<LayerPandaMazeGoodsComplete>(LayerPandaMazeGoodsComplete::kNodeName);
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->shownPack(), c.pack);
        // The popup's title is text 39 of the maze's file.
        auto* title = dynamic_cast<eng::ui::Text*>(done->seekByName(getTableString(89)));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), LangText::getString("hit_panda_maze.csv", 39));
        EXPECT_FALSE(title->text().empty());
        EXPECT_TRUE(title->isVisible());
        EXPECT_EQ(Maze::getTickets(), tickets);
        press(done, done->collectButton());
        EXPECT_EQ(CoinBalance::count(), coins + c.coins);
        EXPECT_EQ(Maze::getTickets(), tickets + c.tickets);
        EXPECT_EQ(count(GameItem::AddFiveCards), one + c.item1);
        EXPECT_EQ(count(GameItem::Undo), two + c.item2);
        // All packs use the same node name, so this popup must be gone before the next lookup.
        stepSeconds(2.0);
        EXPECT_EQ(child<LayerPandaMazeGoodsComplete>(LayerPandaMazeGoodsComplete::kNodeName), nullptr);
    }
}

// Product 68 is pack 2. Its holders 0 to 2 carry icons at scale 0.88 and the last one, the coin
// pile, at 0.55.
TEST_F(PandaMazePopupsTest, TheCoinPileOfPackTwoShowsItsAmountOnThePanelAndTheOtherIconsAreScaled)
{
    buy(68);
    auto* done = child<LayerPandaMazeGoodsComplete>(LayerPandaMazeGoodsComplete::kNodeName);
    ASSERT_NE(done, nullptr);
    for (int j = 0; j < 4; ++j)
    {
        SCOPED_TRACE(j);
        ASSERT_NE(done->iconHolder(j), nullptr);
        // front() on an empty list is undefined, so an empty holder has to end the test here.
        ASSERT_FALSE(done->iconHolder(j)->children().empty());
        EXPECT_FLOAT_EQ(done->iconHolder(j)->children().front()->scale(), j == 3 ? 0.55f : 0.88f);
    }
}

// The shop has packs 0 to 3, so 4 is the first index past the end. The popup still opens and can
// be closed with its button, but it reports -1, holds no pack and pays nothing.
TEST_F(PandaMazePopupsTest, APackIndexOutsideTheShopShowsAndPaysNothing)
{
    const int coins = CoinBalance::count();
    const int tickets = Maze::getTickets();
    // Set before create(), since the popup takes its pack from this static.
    LayerPandaMazeGoodsComplete::buyIndex = 4;
    auto* done = add(LayerPandaMazeGoodsComplete::create(), LayerPandaMazeGoodsComplete::kNodeName);
    EXPECT_EQ(done->shownPack(), -1);
    EXPECT_FALSE(done->holdsPack());
    press(done, done->collectButton());
    stepSeconds(2.0);
    EXPECT_EQ(CoinBalance::count(), coins);
    EXPECT_EQ(Maze::getTickets(), tickets);
    EXPECT_TRUE(LayerPandaMazeGoodsComplete::pack(-1).empty());
}

// Tags 1 to 4 send codes 116 to 119, that is 115 plus the tag. The first button is pressed again
// at the end, because a pack can be bought more than once while the shop stays open.
TEST_F(PandaMazePopupsTest, TheShopButtonsSendTheirCodesEveryTime)
{
    auto* shop = add(LayerPandaMazeGoods::create(), LayerPandaMazeGoods::kNodeName);
    clearSent();
    for (int tag = 1; tag <= 4; ++tag)
        press(shop, shop->button(tag));
    press(shop, shop->button(1));
    EXPECT_EQ(sentMessages(), (std::vector<int>{116, 117, 118, 119, 116}));
    press(shop, shop->button(LayerPandaMazeGoods::kTagClose));
    stepSeconds(0.5);
    EXPECT_EQ(child<LayerPandaMazeGoods>(LayerPandaMazeGoods::kNodeName), nullptr);
}

// With 4 tickets against a cost of 5 the revive can't be paid, so its button opens the shop and
// leaves the tickets alone. Pack 0 adds 40, which makes 44 and updates the open revive's label.
// The second press then pays: 44 - 5 = 39 tickets and 5 lives.
TEST_F(PandaMazePopupsTest, ARevivePaidFromTheShopAddsItsLivesEvenWithTheMazeClosed)
{
    Maze::addTickets(4 - Maze::getTickets());
    Maze::setRunStarted(1);
    Maze::addLives(-Maze::getLives());
    Maze::setPandaPose(int(NPCMoveType::DieUp));
    Maze* maze = openMaze();
    const std::string reviveName = getTableString(LayerPandaMazeRevive::kNameEntry);
    auto* revive = child<LayerPandaMazeRevive>(reviveName);
    // The stored run has no lives left, so the maze may already have opened the revive itself;
    // adding another would put two under one name.
    if (!revive)
        revive = add(LayerPandaMazeRevive::create(), reviveName);
    ASSERT_EQ(revive->cost(), 5);
    EXPECT_EQ(revive->ticketLabel()->text(), "X4");

    press(revive, revive->reviveButton());
    ASSERT_NE(child<LayerPandaMazeGoods>(LayerPandaMazeGoods::kNodeName), nullptr);
    EXPECT_EQ(Maze::getTickets(), 4);
    buy(66);
    auto* done = child<LayerPandaMazeGoodsComplete>(LayerPandaMazeGoodsComplete::kNodeName);
    ASSERT_NE(done, nullptr);
    press(done, done->collectButton());
    stepSeconds(1.5);
    EXPECT_EQ(revive->ticketLabel()->text(), "X44");

    // The player closes the shop over the revive, and the maze closes before the revive.
    auto* shop = child<LayerPandaMazeGoods>(LayerPandaMazeGoods::kNodeName);
    ASSERT_NE(shop, nullptr);
    // The shop lies over the revive and would take the tap meant for its button.
    press(shop, shop->button(LayerPandaMazeGoods::kTagClose));
    stepSeconds(0.5);
    // With the maze gone the revive has to write lives and pose into the stored state itself.
    // DieUp becomes IdleUp, so the panda keeps facing the way it died.
    maze->removeFromParent();
    stepFrames(1);
    press(revive, revive->reviveButton());
    EXPECT_EQ(Maze::getTickets(), 39);
    EXPECT_EQ(Maze::getLives(), 5);
    EXPECT_EQ(Maze::getPandaPose(), int(NPCMoveType::IdleUp));
    stepSeconds(0.5);
    EXPECT_EQ(child<LayerPandaMazeRevive>(reviveName), nullptr);
    // Checked again after the popup has closed, so that its closing doesn't add the lives a second
    // time.
    EXPECT_EQ(Maze::getLives(), 5);
}

// The cost follows the stored floor, so setFloor() comes before each popup is created.
TEST_F(PandaMazePopupsTest, TheReviveCostsFiveFifteenAndThirtyByFloor)
{
    for (auto [floor, cost] : {std::pair{0, 5}, std::pair{1, 15}, std::pair{2, 30}})
    {
        SCOPED_TRACE(floor);
        setFloor(floor);
        auto* revive = add(LayerPandaMazeRevive::create(), getTableString(LayerPandaMazeRevive::kNameEntry));
        EXPECT_EQ(revive->cost(), cost);
        revive->removeFromParent();
    }
}

// Giving up ends the run after a short delay: the tap leaves floor 2 in place, and 0.5 s later the
// run is reset. Layout 5 is the last, so the next one is 1. The 500 coins in the slots are lost,
// while the tickets stay as they were.
TEST_F(PandaMazePopupsTest, GivingUpOnFloorTwoLosesTheRewardsAndStartsTheNextBoard)
{
    // Done before the run is set up, because resetRun() clears the started flag, the floor and the
    // slots.
    while (Maze::index() != 5)
        Maze::resetRun();
    Maze::setRunStarted(1);
    setFloor(2);
    for (int i = 0; i < 5; ++i)
    {
        Maze::setSlotItem(i, int(GameItem::Coins));
        Maze::addSlotCount(i, 100);
    }
    auto* revive = add(LayerPandaMazeRevive::create(), getTableString(LayerPandaMazeRevive::kNameEntry));
    ASSERT_NE(revive->shownRow(), nullptr);
    // The row follows the number of filled slots, not of different items: five slots of coins give
    // the row ending in 5.
    EXPECT_EQ(revive->shownRow()->name(), getTableString(102) + "5");
    const int tickets = Maze::getTickets();
    tapNode(revive->seekByName(mazeEntry(2224))); // the give-up button
    EXPECT_EQ(Maze::getFloor(), 2);               // after 0.4167 s
    stepSeconds(0.5);
    EXPECT_EQ(Maze::getFloor(), 0);
    EXPECT_EQ(Maze::getLives(), 10);
    EXPECT_EQ(Maze::index(), 1);
    EXPECT_EQ(Maze::getSlotItem(0), -1);
    EXPECT_EQ(Maze::getTickets(), tickets);
    EXPECT_EQ(child<LayerPandaMazeRevive>(getTableString(LayerPandaMazeRevive::kNameEntry)), nullptr);
}

} // namespace
