// The merge stores: the discount window, the coin chest paid and written at once, the product
// codes of the real-money rows and the rows' tips bubble.

#include "src/core/CoinBalance.h"
#include "src/core/GameUtils.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/ItemMergeTipsBubble.h"
#include "src/merge/LayerMergeStore.h"
#include "src/merge/LayerMergeStoreSeaside.h"
#include "tests/merge/MergeTestSupport.h"

#include "engine/base/Clock.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <vector>

namespace
{

using testing_support::MergeTest;
using Store = eng::KeyValueStore;

// Each test opens a store as a child of the running scene and presses its buttons by tag, then
// checks the outcome where it lands: the stored values, the labels, a notification or the messages
// sent out. Coins and the discount's end are written to the key-value store before the press or
// the opening that depends on them. The seaside store goes through the same helpers as the plain
// one, and the tests pin down where the two differ.
class MergeStoreTest : public MergeTest
{
protected:
    // Works for any store type with create() and kNodeName. The node name matters, since a test
    // looks the store up by it to see that it has closed.
    template <class T> T* openStore()
    {
        T* store = T::create();
        scene()->addChild(store, 0, T::kNodeName);
        stepFrames(1);
        return store;
    }
    void press(LayerMergeStore* store, int tag) { touchTap(store->button(tag)); }
};

TEST_F(MergeStoreTest, TheDiscountRunsADayThenRestsADay)
{
    // The exact comparisons below rely on the game time staying at this value while the cases run.
    const int now = getGameTime();
    // With no end stored, the first question itself starts a window and writes its end.
    EXPECT_EQ(LayerMergeStore::getSecondsLeft(), LayerMergeStore::kWindowSeconds);
    EXPECT_EQ(Store::shared().getInt(LayerMergeStore::kDiscountKey, 0), now + 86400);
    struct Case
    {
        const char* name;
        int end;  // stored end, relative to now
        int left; // answer
        int next; // stored end afterwards, relative to now
    };
    // Ten seconds after the end the discount rests: 0 is left and the stored end stays. Once a
    // full day has passed a new window starts. An end of 86402 is further ahead than one window
    // can reach, so it is replaced by a full one.
    const Case cases[] = {
        {"inside the window", 500, 500, 500},
        {"the day after it", -10, 0, -10},
        {"a day after it", -86400, 86400, 86400},
        {"an end too far ahead", 86402, 86400, 86400},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Store::shared().setInt(LayerMergeStore::kDiscountKey, now + c.end);
        EXPECT_EQ(LayerMergeStore::getSecondsLeft(), c.left);
        EXPECT_EQ(Store::shared().getInt(LayerMergeStore::kDiscountKey, 0), now + c.next);
    }
    // Put back into the rest day, where the discount node and button 7 are both hidden.
    Store::shared().setInt(LayerMergeStore::kDiscountKey, now - 10);
    LayerMergeStore* store = openStore<LayerMergeStore>();
    EXPECT_FALSE(store->discountNode()->isVisible());
    EXPECT_FALSE(store->button(7)->isVisible());
}

TEST_F(MergeStoreTest, TheCoinChestIsPaidAndWrittenAtOnce)
{
    int coinStores = 0;
    eng::Notifications::instance().addObserver(scene(), "show_coins_store", [&coinStores] { ++coinStores; });
    // One coin short of the price of 4000: the press only asks for the coin store, and coins and
    // chests stay as they are.
    Store::shared().setInt("gold_count", 3999);
    LayerMergeStore* store = openStore<LayerMergeStore>();
    EXPECT_EQ(store->chestCount()->text(), "x2");
    press(store, 1);
    EXPECT_EQ(coinStores, 1);
    EXPECT_EQ(CoinBalance::count(), 3999);
    EXPECT_EQ(ItemMergeChest::count(0), 2);

    Store::shared().setInt("gold_count", 4000);
    press(store, 1);
    EXPECT_EQ(CoinBalance::count(), 0);
    // The count rises with the payment, while the label follows only when the chest has landed.
    EXPECT_EQ(ItemMergeChest::count(0), 3);
    EXPECT_EQ(store->chestCount()->text(), "x2"); // the chest is in the air
    stepSeconds(1.0);
    EXPECT_EQ(store->chestCount()->text(), "x3");

    // Closed inside the jump, the seaside store's chest is kept and shown.
    Store::shared().setInt("gold_count", 4000);
    LayerMergeStoreSeaside* seaside = openStore<LayerMergeStoreSeaside>();
    press(seaside, 1);
    // Tag 0 closes the store while its chest is still on the way. The shown count must reach 4
    // even though the store that was moving the chest is gone.
    press(seaside, 0);
    stepSeconds(0.5);
    EXPECT_EQ(scene()->childByName(LayerMergeStoreSeaside::kNodeName), nullptr);
    EXPECT_EQ(ItemMergeChest::count(0), 4);
    EXPECT_EQ(ItemMergeChest::shownCount(0), 4);
}

TEST_F(MergeStoreTest, RealMoneyRowsSendTheirProductCodes)
{
    LayerMergeStore* store = openStore<LayerMergeStore>();
    // Tag 7 is pressed third because its code, 75, follows those of tags 2 and 3.
    for (int tag : {2, 3, 7, 4, 5, 6})
        press(store, tag);
    EXPECT_EQ(sentMessages(), (std::vector<int>{73, 74, 75, 147, 148, 149}));
    // Cleared so that the next list holds the seaside store's messages alone.
    clearSent();
    LayerMergeStoreSeaside* seaside = openStore<LayerMergeStoreSeaside>();
    for (int tag : {2, 3, 7, 4, 5, 6})
        press(seaside, tag);
    EXPECT_EQ(sentMessages(), (std::vector<int>{73, 74, 75})); // its 4..6 are the rows' tips
}

TEST_F(MergeStoreTest, AnInfoButtonReusesItsRowsTipsBubble)
{
    LayerMergeStore* store = openStore<LayerMergeStore>();
    press(store, 8);
    press(store, 8);
    eng::Node* holder = store->button(8)->parent();
    int bubbles = 0;
    // The bubble is a child of the button's parent, so a second one added by the second press
    // would be counted here.
    for (const auto& child : holder->children())
        bubbles += dynamic_cast<ItemMergeTipsBubble*>(child.get()) != nullptr ? 1 : 0;
    EXPECT_EQ(bubbles, 1);
}

} // namespace
