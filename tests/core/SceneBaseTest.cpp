/*
 * Checks how bought products turn into grants while a scene runs. A test raises a product's
 * pending counter in the shared key-value store, directly or through the platform's purchase
 * report, and then lets the one-second poll or a direct dispatchBoughtItems() call pay it. Each
 * grant lowers the counter by one, so that counter decides what is still owed, across polls and
 * across scenes. The tests then compare coins, items, counters and the popups found among the
 * scene's children. The last tests cover opening the coin store, the house ad flag and the reduced
 * check for coin packs only.
 */
#include "src/boardgames/LayerDreamDashSaleComplete.h"
#include "src/core/CoinBalance.h"
#include "src/core/GameItemStore.h"
#include "src/core/JavaCalls.h"
#include "src/core/LayerMessageBox.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/LayerStorePackageBought.h"
#include "src/core/LayerWelcomePack.h"
#include "src/core/SceneBase.h"
#include "src/core/StringTable.h"
#include "src/minigames/LayerJigsawEvent.h"
#include "src/minigames/LayerSuperRouletteOffer.h"
#include "src/passes/LayerMonthlyQuest.h"
#include "src/cardgame/LevelData.h"
#include "tests/common/GameTest.h"
#include "tests/engine/storage/StorageTestSupport.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "platform/NativeHandlers.h"

#include <sqlite3.h>

#include <string>
#include <vector>

namespace
{

// Fixture that runs a fresh SceneBase for each test. base_ is a plain pointer to the running
// scene, so a test that replaces the scene must not use it afterwards.
class SceneBaseTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Needed by the tests that report purchases through platform::notifyItemBought(), which
        // ends up in the same pending counters.
        installJavaReportHandlers();
        base_ = SceneBase::createScene();
        eng::Stage::instance().runScene(base_);
        stepFrames(1);
    }
    void TearDown() override
    {
        // A test may register an observer under this fixture that captures its local variables by
        // reference. It has to go before anything can post again, since those variables are gone
        // by now.
        eng::Notifications::instance().removeAllObservers(this);
        GameTest::TearDown();
    }

    eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    // A counter that was never written reads as 0, the same as nothing pending.
    int pendingCount(int n) { return store().getInt(LayerStoreCoins::itemBoughtKey(n), 0); }
    void setPending(int n, int count) { store().setInt(LayerStoreCoins::itemBoughtKey(n), count); }
    /// Steps to just past the next one-second poll.
    void nextPoll() { stepSeconds(1.0); }
    // Looks at direct children only and keeps their order, which the dream dash check relies on.
    // The returned pointers do not own the nodes.
    template <class T> std::vector<T*> childrenOf(eng::Node* scene)
    {
        std::vector<T*> found;
        for (const auto& child : scene->children())
            if (T* typed = dynamic_cast<T*>(child.get()))
                found.push_back(typed);
        return found;
    }

    SceneBase* base_ = nullptr;
};

// Every product index of the Java side's range: a known product's two pending purchases go one
// per poll, each with one decrement; an index no row sells keeps its counter and is logged once.
TEST_F(SceneBaseTest, EveryProductIsGrantedOncePerPollOrKeptWhenUnknown)
{
    for (int n = SceneBase::kFirstProduct; n <= SceneBase::kLastProduct; ++n)
    {
        SCOPED_TRACE(n);
        // Two pending purchases show both halves of the rule: a known product goes 2, 1, 0 over
        // two dispatches, an unknown one stays at 2.
        setPending(n, 2);
        base_->dispatchBoughtItems();
        const bool known = SceneBase::isKnownProduct(n);
        EXPECT_EQ(pendingCount(n), known ? 1 : 2);
        base_->dispatchBoughtItems();
        EXPECT_EQ(pendingCount(n), known ? 0 : 2);
        // Clears what an unknown product keeps, so that it is not still pending while the
        // following products are checked.
        setPending(n, 0);
    }
    for (int n : {54, 59, 92, 95})
        EXPECT_FALSE(SceneBase::isKnownProduct(n)) << n;
    const auto unknownLines = std::count_if(logLines().begin(), logLines().end(),
                                            [](const std::string& line)
                                            { return line.find("is not sold by this version") != std::string::npos; });
    // Each unknown index was dispatched twice above, so 10 lines rather than 20 show that the
    // message is not repeated.
    EXPECT_EQ(unknownLines, 10); // 54..59 and 92..95, once each
}

// Products 3 and 5 share a group that pays one purchase per poll. Product 3 pays 100000 and goes
// twice, then product 5 pays 600000, so the balance rises by 100000, 200000 and 800000 over three
// polls.
TEST_F(SceneBaseTest, CoinPacksOfAGroupGoOnePerPollEachWithItsBox)
{
    setPending(3, 2);
    setPending(5, 1);
    const int start = CoinBalance::count();
    nextPoll();
    EXPECT_EQ(CoinBalance::count(), start + 100000);
    std::vector<LayerMessageBox*> boxes = childrenOf<LayerMessageBox>(base_);
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_NE(boxes[0]->messageLabel(), nullptr);
    EXPECT_EQ(boxes[0]->messageLabel()->text(), "100000");
    nextPoll();
    EXPECT_EQ(CoinBalance::count(), start + 200000);
    nextPoll();
    EXPECT_EQ(CoinBalance::count(), start + 800000);
    // The boxes of earlier polls stay open; a new grant neither replaces them nor waits for them
    // to close.
    EXPECT_EQ(childrenOf<LayerMessageBox>(base_).size(), 3u);
    EXPECT_EQ(pendingCount(3) + pendingCount(5), 0);
}

TEST_F(SceneBaseTest, APackageGrantsItsCoinsAndBoostersAndShowsThem)
{
    std::vector<int> before;
    // Counts are recorded first, so the test checks differences and does not depend on what a new
    // player starts with.
    for (GameItem item : LayerStoreCoins::boostetType)
        before.push_back(GameItemStore::getCount(item));
    const int coins = CoinBalance::count();
    setPending(9, 1);
    nextPoll();
    EXPECT_EQ(CoinBalance::count(), coins + 82500);
    // Listed in the order of boostetType, which is also the order of the popup's slots: the 6 at
    // index 3 is the "x6" on slot 3 below.
    const std::vector<int> added = {2, 2, 2, 6, 2, 2, 2, 2};
    for (size_t k = 0; k < added.size(); ++k)
        EXPECT_EQ(GameItemStore::getCount(LayerStoreCoins::boostetType[k]), before[k] + added[k]) << k;
    auto popups = childrenOf<LayerStorePackageBought>(base_);
    ASSERT_EQ(popups.size(), 1u);
    ASSERT_NE(popups[0]->slotLabel(3), nullptr);
    EXPECT_EQ(popups[0]->slotLabel(3)->text(), "x6");
    EXPECT_TRUE(popups[0]->slot(7)->isVisible());
}

TEST_F(SceneBaseTest, GroupRulesFirstOfWaitsEachOfGrantsTogether)
{
    // The level pass's 29 and 88: only 29 this poll.
    setPending(29, 1);
    setPending(88, 1);
    // Dream dash packs 20 and 21: both this poll, each with its own popup.
    setPending(20, 1);
    setPending(21, 1);
    nextPoll();
    EXPECT_EQ(pendingCount(29), 0);
    // Product 88 is not lost, only held back: its counter stays at 1 until the next poll pays it.
    EXPECT_EQ(pendingCount(88), 1);
    EXPECT_EQ(pendingCount(20) + pendingCount(21), 0);
    std::vector<int> packs;
    for (auto* popup : childrenOf<LayerDreamDashSaleComplete>(base_))
        packs.push_back(popup->pack());
    // Products 20 and 21 map to packs 0 and 1, and their popups were added in that order.
    EXPECT_EQ(packs, (std::vector<int>{0, 1}));
    nextPoll();
    EXPECT_EQ(pendingCount(88), 0);

    // Flash sale kind 4 pays coins only.
    const int wild = GameItemStore::getCount(GameItem::WildCard);
    const int coins = CoinBalance::count();
    setPending(13, 1);
    nextPoll();
    EXPECT_EQ(CoinBalance::count(), coins + 135000);
    EXPECT_EQ(GameItemStore::getCount(GameItem::WildCard), wild);
}

TEST_F(SceneBaseTest, ABoughtOfferIsClosedItsLayerRefreshedAndTheBuyFlagSet)
{
    auto* quest = LayerMonthlyQuest::create();
    // The name matters here: a grant finds the layers to refresh or close by their names from the
    // string table.
    base_->addChild(quest, 0, getTableString(547));
    // A plain node is enough for the offer, because closing it needs only the name.
    base_->addChild(eng::Node::create(), 0, getTableString(548));
    setPending(19, 1);
    nextPoll();
    EXPECT_TRUE(LayerMonthlyQuest::isVip());
    // The open quest screen shows VIP at once: its buy button is gone.
    ASSERT_NE(quest->buyButton(), nullptr);
    EXPECT_FALSE(quest->buyButton()->isVisible());
    EXPECT_EQ(base_->childByName(getTableString(548)), nullptr);

    // The super roulette's spin runs on the open offer, or on a new one.
    setPending(47, 1);
    nextPoll();
    auto* offer = base_->childAs<LayerSuperRouletteOffer>(getTableString(567));
    ASSERT_NE(offer, nullptr);
    // No offer was open, so the grant created one and put the spin on it.
    EXPECT_EQ(offer->spins(), 1);
    setPending(47, 1);
    nextPoll();
    EXPECT_EQ(offer->spins(), 2);
    // The second purchase must reuse the open offer; a second layer would split the spins between
    // two screens.
    EXPECT_EQ(childrenOf<LayerSuperRouletteOffer>(base_).size(), 1u);

    // A jigsaw pack bought with no dice left wakes the roll button.
    auto* jigsaw = LayerJigsawEvent::create();
    base_->addChild(jigsaw, 0, getTableString(562));
    setPending(38, 1);
    nextPoll();
    // The dice go from 0 to 6 with one pack, and the open layer's text has to follow the stored
    // count.
    EXPECT_EQ(LayerJigsawEvent::getDice(), 6);
    EXPECT_EQ(jigsaw->diceText()->text(), "6");
    EXPECT_EQ(jigsaw->rollTimeline()->startFrame(), 0);
    EXPECT_EQ(jigsaw->rollTimeline()->endFrame(), 20);
}

TEST_F(SceneBaseTest, TheWelcomePackIsBoughtOnce)
{
    // At level 8 the pack is on offer, which the next check confirms before the purchase.
    LevelData::setLevel(8);
    EXPECT_TRUE(LayerWelcomePack::shouldShowPopup());
    const int coins = CoinBalance::count();
    const int cards = GameItemStore::getCount(GameItem::AddFiveCards);
    setPending(49, 1);
    nextPoll();
    // The purchase leaves 2 under this key, and shouldShowPopup() turns false below.
    EXPECT_EQ(store().getInt("WelcomePack"), 2);
    EXPECT_EQ(CoinBalance::count(), coins + 25000);
    EXPECT_EQ(GameItemStore::getCount(GameItem::AddFiveCards), cards + 2);
    EXPECT_NE(base_->childByName("LayerWelcomePackComplete"), nullptr);
    EXPECT_FALSE(LayerWelcomePack::shouldShowPopup());
}

// Reports through the Java side's entry point: twice pays twice, once pays once, also when the
// report comes while another popup is open or while the scene is being replaced.
TEST_F(SceneBaseTest, EachReportedPurchaseIsGrantedExactlyOnce)
{
    const int start = CoinBalance::count();
    platform::notifyItemBought(1);
    platform::notifyItemBought(1);
    // Product 1 pays 15000 and two reports are pending, so there must be time for two polls: 2 *
    // 15000 = 30000.
    stepSeconds(2.5);
    EXPECT_EQ(CoinBalance::count(), start + 30000);

    // Opens the coin store first, so that the next purchase of 50000 arrives while a popup covers
    // the scene.
    eng::Notifications::instance().post(SceneBase::kShowCoinsStoreNotification);
    platform::notifyItemBought(2);
    stepSeconds(1.5);
    EXPECT_EQ(CoinBalance::count(), start + 80000);

    // During a fade to a new scene base the counter is lowered by whichever scene polls first.
    eng::Stage::instance().replaceScene(SceneBase::createScene(), 0.6f);
    // The fade lasts 0.6 s, so one report comes as it begins and one two frames into it. Both
    // scenes work from the same stored counter, which keeps the total at 2 * 220000 = 440000.
    platform::notifyItemBought(4);
    stepFrames(2);
    platform::notifyItemBought(4);
    stepSeconds(3);
    EXPECT_EQ(CoinBalance::count(), start + 80000 + 440000);
    EXPECT_EQ(pendingCount(4), 0);
}

TEST_F(SceneBaseTest, AGrantAndItsCounterReachTheFileTogether)
{
    storage_test::TempDir dir;
    const std::string file = dir.file("save.db");
    ASSERT_TRUE(store().open(file));
    // Set after the file is opened, so that the pending purchase is in the file before the grant
    // begins.
    setPending(6, 1);
    const int coins = CoinBalance::count();

    // What another connection sees of the file while the grant is being written.
    sqlite3* reader = nullptr;
    // A second connection sees only committed data, unlike store(), which sees its own unfinished
    // writes.
    ASSERT_EQ(sqlite3_open(file.c_str(), &reader), SQLITE_OK);
    auto fileInt = [reader](const char* key)
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(reader, "SELECT value FROM kv WHERE key = ?1", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
        // -1 stands for a key with no row, which keeps it apart from a stored 0.
        const int value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
        // An unfinished statement could hold a read lock against the store's commit and would keep
        // sqlite3_close() from closing the reader.
        sqlite3_finalize(stmt);
        return value;
    };
    // -2 is a value fileInt() is not expected to return, so it would show that the observer never
    // ran.
    int counterMidGrant = -2, coinsMidGrant = -2;
    // The balance change is announced in the middle of the grant, which gives the test a moment to
    // look at the file before the commit.
    eng::Notifications::instance().addObserver(this, CoinBalance::kChangedNotification,
                                               [&]
                                               {
                                                   counterMidGrant = fileInt("item_bought6");
                                                   coinsMidGrant = fileInt("gold_count");
                                               });
    base_->dispatchBoughtItems();
    EXPECT_EQ(counterMidGrant, 1); // nothing of the grant is in the file before the commit
    EXPECT_NE(coinsMidGrant, coins + 1500000);
    // Counter and coins appear together after the commit. Had they been written apart, a stop in
    // between could pay twice or not at all.
    EXPECT_EQ(fileInt("item_bought6"), 0);
    EXPECT_EQ(fileInt("gold_count"), coins + 1500000);
    sqlite3_close(reader);
    // Moves the store off the file before the temporary directory goes out of scope.
    store().openInMemory();
}

TEST_F(SceneBaseTest, TheCoinStoreOpensOnceHoweverOftenItIsAskedFor)
{
    eng::Notifications::instance().post(SceneBase::kShowCoinsStoreNotification);
    eng::Notifications::instance().post(SceneBase::kShowCoinsStoreNotification);
    EXPECT_EQ(childrenOf<LayerStoreCoins>(base_).size(), 1u);
    EXPECT_NE(base_->childByName("LayerStoreCoins"), nullptr);
}

} // namespace

namespace
{

TEST_F(SceneBaseTest, AHouseAdThatCameDueIsTakenHalfASecondIn)
{
    // The flag is static and set before the new scene exists. It must still be set at 0.4 s and be
    // cleared by 0.6 s.
    LayerStoreCoins::isShowOurBigAd = true;
    auto* next = SceneBase::createScene();
    eng::Stage::instance().runScene(next);
    stepSeconds(0.4);
    EXPECT_TRUE(LayerStoreCoins::isShowOurBigAd);
    stepSeconds(0.2);
    EXPECT_FALSE(LayerStoreCoins::isShowOurBigAd);
}

} // namespace

namespace
{

// The reduced check of the first-level and jackpot scenes: coin packs only, in the default box.
TEST_F(SceneBaseTest, AReducedSceneGrantsOnlyCoinPacksInTheDefaultBox)
{
    // A bare node that is no SceneBase shows that the reduced check needs only somewhere to put
    // its box. The Ptr keeps it alive, as it has no parent.
    eng::Ptr<eng::Node> other = eng::Node::create();
    setPending(2, 1);
    setPending(10, 1);
    const int coins = CoinBalance::count();
    EXPECT_TRUE(SceneBase::dispatchCoinPacks(other.get()));
    // False means that no coin pack was left to pay; the pending product 10 does not count as one.
    EXPECT_FALSE(SceneBase::dispatchCoinPacks(other.get()));
    EXPECT_EQ(CoinBalance::count(), coins + 50000);
    EXPECT_EQ(pendingCount(10), 1); // waits for a scene base
    auto boxes = childrenOf<LayerMessageBox>(other.get());
    ASSERT_EQ(boxes.size(), 1u);
    auto* layout = dynamic_cast<eng::ui::LayoutRoot*>(boxes[0]->children().front().get());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->fileName(), "twostoryOnto_comp_grateful.csb");
}

} // namespace
