// The flash sale's offer popups of kinds 1..6: opened once by their popup numbers, their buy
// buttons' message codes, their closes asking for the next start popup; the special offer's packs
// paid by the purchase poll and shown by its complete popup, which posts nothing.

#include "src/events/LayerSpecialOffer.h"

#include "src/core/CoinBalance.h"
#include "src/core/GameItemStore.h"
#include "src/core/StringTable.h"
#include "src/events/LayerCardRushSale.h"
#include "src/events/LayerSaleOfferA.h"
#include "src/events/LayerSaleOfferB.h"
#include "src/events/LayerSaleOfferPopup.h"
#include "src/events/LayerSpecialOfferComplete.h"
#include "src/events/LayerSpecialPack.h"
#include "tests/events/SaleTestSupport.h"

#include "engine/ui/Button.h"

#include <string>
#include <vector>

namespace
{

// Drives the offer popups on a running scene through helpers inherited from the sale fixture, so
// the class adds no state of its own. The first test opens each popup on a map, stops at the
// message code its buy buttons send, and then times the close. The second reads the pack table
// alone. The third starts from the reported purchase and follows it through the stored coins and
// items to the complete popup, using the entries whose shape the second test checks.
class OfferPopupsTest : public testing_support::SaleTest
{
};

TEST_F(OfferPopupsTest, EachOfferOpensOnceByItsNumberSendsItsCodesAndItsCloseAsksForTheNext)
{
    struct Case
    {
        int popup;        // popup number
        const char* type; // class
        std::vector<int> codes;
    };
    // popup number | class | buy codes by tag 1..
    const std::vector<Case> cases = {
        {8, "LayerSaleOfferB", {66}},      {9, "LayerSaleOfferA", {65}},
        {10, "LayerCardRushSale", {64}},   {11, "LayerSpecialPack", {63}},
        {21, "LayerSaleOfferPopup", {98}}, {25, "LayerSpecialOffer", {100, 101, 102, 103}},
    };
    // Registered once for all rounds, so posts() keeps growing from one popup to the next and each
    // round compares with its own earlier reading.
    countPosts(SceneMain::kCheckShowLayerNotification);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        // A fresh map each time: a close runs the map's chain, which may open a popup over the next.
        SceneMain* map = runMap(40, EnterLevelFromType::Launch);
        ASSERT_NE(map, nullptr);
        stepSeconds(0.6);
        const std::string name = getTableString(SceneMain::layerNameEntry(c.popup));
        SceneMain::showStartPopup(c.popup);
        stepFrames(2);
        // The second request arrives while the first popup is still open and must not add another.
        SceneMain::showStartPopup(c.popup);
        stepFrames(2);
        int open = 0;
        LayerSaleOfferBase* offer = nullptr;
        // Walks the children by hand because childByName yields a single node and would hide a
        // duplicate.
        for (const eng::Ptr<eng::Node>& child : map->children())
            if (child->name() == name)
            {
                ++open;
                offer = dynamic_cast<LayerSaleOfferBase*>(child.get());
            }
        EXPECT_EQ(open, 1);
        ASSERT_NE(offer, nullptr);
        EXPECT_STREQ(offer->typeName(), c.type);
        stepSeconds(1.0);
        // Drops whatever opening the popup sent, so the list below holds the taps alone.
        clearSent();
        for (int tag = 1; tag <= int(c.codes.size()); ++tag)
            tapNode(offer->buyButton(tag));
        tapNode(offer->buyButton(1));
        std::vector<int> expected = c.codes;
        // The repeated tap on the first button sends its code again: popup 25 gives 100, 101, 102,
        // 103, 100.
        expected.push_back(c.codes.front());
        EXPECT_EQ(sentMessages(), expected) << "a buy leaves the popup open";
        EXPECT_EQ(map->childByName(name), offer);
        const int before = posts();
        tapNode(offer->closeButton());
        // The post may come neither at the tap nor twice: none at 0.25 s, exactly one at 0.40 s,
        // with the popup gone by then.
        stepSeconds(0.25);
        EXPECT_EQ(posts(), before);
        stepSeconds(0.15);
        EXPECT_EQ(posts(), before + 1);
        EXPECT_EQ(map->childByName(name), nullptr);
    }
}

TEST_F(OfferPopupsTest, EveryPackEndsWithItsCoins)
{
    for (int pack = 0; pack < LayerSpecialOffer::kPacks; ++pack)
    {
        SCOPED_TRACE(pack);
        const int k = LayerSpecialOffer::entryCount(pack);
        ASSERT_GT(k, 0);
        // The coins sit in the last entry, which is why the purchase test below reads items only
        // up to slots - 1.
        EXPECT_EQ(LayerSpecialOffer::entry(pack, k - 1).item, GameItem::Coins);
        for (int m = 0; m < k; ++m)
            EXPECT_GT(LayerSpecialOffer::entry(pack, m).count, 0) << m;
        // Reading one past the last entry is allowed and yields the None entry that ends the pack.
        EXPECT_EQ(LayerSpecialOffer::entry(pack, k).item, GameItem::None);
    }
}

TEST_F(OfferPopupsTest, ASpecialOfferPackIsPaidByThePollAndShownByItsQuietCompletePopup)
{
    struct Case
    {
        int product, slots, coins;
    };
    // product | slots shown | coins
    for (const Case& c : std::vector<Case>{{50, 4, 60000}, {51, 4, 150000}, {52, 4, 345000}, {53, 7, 555000}})
    {
        SCOPED_TRACE(c.product);
        SceneBase* base = runBaseScene();
        // Products 50 to 53 map to packs 0 to 3.
        const int pack = c.product - 50;
        if (auto* offer = LayerSpecialOffer::create())
            base->addChild(offer, 0, getTableString(584));
        stepFrames(1);
        std::vector<int> before;
        for (int m = 0; m < c.slots - 1; ++m)
            before.push_back(GameItemStore::getCount(LayerSpecialOffer::entry(pack, m).item));
        const int coins = CoinBalance::count();
        buy(c.product);
        EXPECT_EQ(CoinBalance::count(), coins + c.coins);
        for (int m = 0; m < c.slots - 1; ++m)
        {
            const Item item = LayerSpecialOffer::entry(pack, m);
            // Pack 3 holds item 0 and item 2 ... once each; every entry adds its own count.
            int added = 0;
            // Sums over the whole pack because an item standing in two entries would raise its
            // stored count by both, and each of the two checks must then expect the sum.
            for (int j = 0; j < c.slots - 1; ++j)
                if (LayerSpecialOffer::entry(pack, j).item == item.item)
                    added += LayerSpecialOffer::entry(pack, j).count;
            EXPECT_EQ(GameItemStore::getCount(item.item), before[size_t(m)] + added) << m;
        }
        EXPECT_EQ(base->childByName(getTableString(584)), nullptr) << "the poll removes the offer";
        // The child's name differs from its class name, so a search by the class name would not
        // find it.
        auto* complete = base->childAs<LayerSpecialOfferComplete>("LayerNewYearSpecialsComplete");
        ASSERT_NE(complete, nullptr);
        EXPECT_EQ(complete->filledSlots(), c.slots);
        EXPECT_EQ(CoinBalance::count(), coins + c.coins) << "the popup pays nothing";
        // Counting starts after the purchase, so only the close of this popup can raise the number
        // from 0.
        countPosts(SceneMain::kCheckShowLayerNotification);
        tapNode(complete->seekByName(getTableString(6187)));
        stepSeconds(0.5);
        EXPECT_EQ(base->childByName("LayerNewYearSpecialsComplete"), nullptr);
        EXPECT_EQ(posts(), 0);
        // Each round registers the counter again, so the old observer has to go first or one post
        // could be counted more than once.
        eng::Notifications::instance().removeAllObservers(this);
    }
}

} // namespace
