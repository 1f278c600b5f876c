/*
 * Runs the coin counters, item icons, item flights and the level star bar in a live scene, steps
 * frames and compares what is shown with what is stored. The coin tests follow two numbers: the
 * balance, raised as soon as a flight is started, and the shown count, which catches up as coins
 * or icons land. Both start at 5000 here, and both must agree once a flight has ended or its scene
 * has been replaced. Layout children are looked up by name, many of those names coming from the
 * string table by index.
 */
#include "src/cardgame/LevelData.h"
#include "src/core/CoinBalance.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LevelStarProgress.h"
#include "src/core/NodeCoins.h"
#include "src/core/StringTable.h"
#include "tests/core/StoreTestSupport.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace
{

// Adds a recorder for the shown balance and readers for the two labels an icon can carry. The
// readers are static because they need nothing but the icon.
class StoreNodesTest : public store_test::StoreTest
{
protected:
    /// The balance the counters show after every step of frames until `seconds` have passed, as
    /// distinct values.
    std::vector<int> shownSteps(double seconds)
    {
        // The value shown before the first frame opens the list, so a flight that changes nothing
        // still yields one entry: amount 0 gives {5000}.
        std::vector<int> steps{NodeCoins::shownCount()};
        // Sixty frames stand for one second, so 2.5 seconds make 150 single steps. Stepping one
        // frame at a time keeps two landings from merging into one entry, unless they fall in the
        // same frame.
        for (int f = 0; f < int(seconds * 60); ++f)
        {
            stepFrames(1);
            // Only the last entry is compared, so a value that left and came back would be listed
            // again and fail the expected row.
            if (NodeCoins::shownCount() != steps.back())
                steps.push_back(NodeCoins::shownCount());
        }
        return steps;
    }

    // A missing label and a hidden one both read as an empty string, so a case row can say "not
    // shown" without telling the two apart.
    static std::string plainText(eng::Node* icon)
    {
        auto* t = eng::ui::findAs<eng::ui::Text>(icon, "Text");
        return t && t->isVisible() ? t->text() : "";
    }
    static std::string bitmapText(eng::Node* icon)
    {
        auto* b = eng::ui::findAs<eng::ui::BitmapText>(icon, getTableString(104));
        return b && b->isVisible() ? b->string() : "";
    }
};

} // namespace

// A flight has 13 landings: twelve add amount / 12 in whole coins and the last adds the rest. For
// 25 that is twelve steps of 2, up to 5024, then 1 more. For 5 the step is 0, so the shown balance
// jumps from 5000 to 5005 at the last landing.
TEST_F(StoreNodesTest, CoinFlightPaysAtOnceAndTheCounterCountsUpInTwelveStepsAndTheRestLast)
{
    struct Case
    {
        int amount;
        std::vector<int> steps; // the shown balance as it rises
    };
    // amount flown, the shown balance after each landing that changed it
    const Case cases[] = {
        {25, {5000, 5002, 5004, 5006, 5008, 5010, 5012, 5014, 5016, 5018, 5020, 5022, 5024, 5025}},
        {5, {5000, 5005}},
        {0, {5000}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.amount);
        // A new in-memory store puts the balance and the shown count back to 5000, so the rows do
        // not add up.
        eng::KeyValueStore::shared().openInMemory();
        NodeCoins::showAddEffect(scene(), {100, 100}, {900, 600}, c.amount);
        EXPECT_EQ(CoinBalance::count(), 5000 + c.amount) << "paid before the first coin lands";
        // Reads the stored key itself, so the payment must have reached the store. For the zero
        // row the default of 5000 is enough.
        EXPECT_EQ(eng::KeyValueStore::shared().getInt(CoinBalance::kKey, 5000), 5000 + c.amount);
        int posts = 0;
        // Registered after the flight has started, so only posts made while frames are stepped are
        // counted: 13 for each amount, zero included.
        eng::Notifications::instance().addObserver(this, "gold_count_change", [&posts] { ++posts; });
        EXPECT_EQ(shownSteps(2.5), c.steps);
        EXPECT_EQ(posts, 13) << "every landing posts the change";
        EXPECT_EQ(CoinBalance::count(), 5000 + c.amount);
        // The callback refers to this row's local counter, so it is removed before that counter
        // goes out of scope.
        eng::Notifications::instance().removeAllObservers(this);
    }
    // The first coin lands 1.5 s after it leaves, not before; a delayed flight waits its delay.
    for (float delay : {0.0f, 1.6f})
    {
        SCOPED_TRACE(delay);
        eng::KeyValueStore::shared().openInMemory();
        NodeCoins::showAddEffect(scene(), {0, 0}, {500, 0}, 120, delay);
        EXPECT_EQ(CoinBalance::count(), 5120);
        // Stops 0.05 s short of the first landing; the next 0.1 s goes just past it.
        stepSeconds(delay + 1.45);
        EXPECT_EQ(NodeCoins::shownCount(), 5000);
        stepSeconds(0.1);
        // 120 coins give steps of 10, so one landing shows at least 5010. Staying below 5120
        // proves that the last coin is still in the air.
        EXPECT_GE(NodeCoins::shownCount(), 5010);
        EXPECT_LT(NodeCoins::shownCount(), 5120);
        stepSeconds(1.0);
        EXPECT_EQ(NodeCoins::shownCount(), 5120);
    }
    EXPECT_GE(eng::Audio::instance().playCount(soundPath("twostoryOnto_glo_ski")), 1u);
}

TEST_F(StoreNodesTest, CoinsInFlightWhenTheSceneGoesArePaidOnceAndShownAtOnce)
{
    NodeCoins::showAddEffect(scene(), {100, 100}, {900, 600}, 1000);
    EXPECT_EQ(CoinBalance::count(), 6000);
    stepSeconds(1.6); // some coins have landed
    const int landed = NodeCoins::shownCount() - 5000;
    EXPECT_GT(landed, 0);
    EXPECT_LT(landed, 1000);
    eng::Stage::instance().runScene(eng::Scene::create());
    stepFrames(1);
    EXPECT_EQ(NodeCoins::shownCount(), 6000);
    // Longer than what was left of the flight, so a landing that still ran after the scene change
    // would push a number past 6000.
    stepSeconds(3);
    EXPECT_EQ(CoinBalance::count(), 6000);
    EXPECT_EQ(NodeCoins::shownCount(), 6000);
}

TEST_F(StoreNodesTest, CounterFollowsTheBalanceAndOpensTheStore)
{
    eng::Node* icon = eng::ui::LayoutLoader::load("coins_icon_probe.csb");
    icon->setPosition(300, 650);
    scene()->addChild(icon);
    NodeCoins* counter = NodeCoins::create();
    counter->setNodes(icon, scene(), true);
    auto* button = eng::ui::findAs<eng::ui::Button>(icon, getTableString(672));
    ASSERT_NE(button, nullptr);
    auto* label = eng::ui::findAs<eng::ui::Text>(button, "Text");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "5,000");
    EXPECT_FLOAT_EQ(icon->scale(), 1.1f);
    // The expected aim is a point in the icon's own space taken to world space, so the icon's
    // position and scale both enter into it. endPos is static, one target for the class and not
    // one per counter.
    const eng::Vec2 aim = icon->toWorld({-84, 0});
    EXPECT_FLOAT_EQ(NodeCoins::endPos.x, aim.x);
    EXPECT_FLOAT_EQ(NodeCoins::endPos.y, aim.y);

    // Added without a flight, so the label moves at once: 5,000 + 1,234,567 = 1,239,567.
    NodeCoins::addCoins(1234567);
    EXPECT_EQ(label->text(), "1,239,567");
    // Coins of a fly-in are paid at once and counted up on the label as they land.
    NodeCoins::showAddEffect(scene(), {0, 0}, {500, 0}, 24);
    EXPECT_EQ(CoinBalance::count(), 1239591);
    EXPECT_EQ(label->text(), "1,239,567");
    stepSeconds(3);
    EXPECT_EQ(label->text(), "1,239,591");

    int storeAsks = 0;
    eng::Notifications::instance().addObserver(this, "show_coins_store", [&storeAsks] { ++storeAsks; });
    // Press and release are sent apart because the grey tint can be seen only between them.
    touchDown(button);
    EXPECT_EQ(button->color(), (eng::Color3B{180, 180, 180}));
    touchUp();
    EXPECT_EQ(button->color(), (eng::Color3B{255, 255, 255}));
    EXPECT_EQ(storeAsks, 1);

    // A counter that has gone no longer listens.
    icon->removeFromParent();
    counter->removeFromParent();
    stepFrames(1);
    NodeCoins::addCoins(1);
    EXPECT_EQ(storeAsks, 1);
}

// The item picks the form of the text: 1500 reads +1,5k, 3000 reads +3K, 30 gets a minute unit and
// 10 a percent sign. The font flag picks the label that may show. Rows with two empty strings are
// icons that show no count at all, as the points item does once the bitmap font is asked for.
TEST_F(StoreNodesTest, ItemIconsWriteTheirCounts)
{
    struct Case
    {
        GameItem item;
        int count;
        bool bitmapFont;
        const char* plain;  // visible plain label
        const char* bitmap; // visible bitmap label
    };
    // item, count, bitmap font, plain label shown, bitmap label shown
    const Case cases[] = {
        {GameItem::DreamDashGoldStars, 1500, false, "+1,5k", ""},
        {GameItem::AsiaJourneyPoints, 3000, false, "+3K", ""},
        {GameItem::AsiaJourneyPoints, 3000, true, "", ""},
        {GameItem::UnlimitedStartBooster1, 30, true, "", "30min"},
        {GameItem::BonusStarChestPercent, 10, false, "10%", ""},
        {GameItem::Coins, 25000, true, "", "25,000"},
        {GameItem::CountedItem24, 4, false, "", ""},
        {GameItem::Undo, 2, false, "X2", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(gameItemInfo(c.item)->name);
        eng::Node* icon = GameItemStore::getNode(c.item, c.count, 0, c.bitmapFont);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(plainText(icon), c.plain);
        EXPECT_EQ(bitmapText(icon), c.bitmap);
    }
    // The two variants of the shared layout.
    eng::Node* first = GameItemStore::getNode(GameItem::CountedItem22, 1, 0, false);
    eng::Node* second = GameItemStore::getNode(GameItem::CountedItem23, 1, 0, false);
    // Exactly one of the two nodes shows for each item, so both are checked on both icons.
    EXPECT_TRUE(eng::ui::findChild(first, getTableString(626))->isVisible());
    EXPECT_FALSE(eng::ui::findChild(first, getTableString(627))->isVisible());
    EXPECT_FALSE(eng::ui::findChild(second, getTableString(626))->isVisible());
    EXPECT_TRUE(eng::ui::findChild(second, getTableString(627))->isVisible());

    // A y offset moves both labels.
    eng::Node* still = GameItemStore::getNode(GameItem::Undo, 2, 0, false);
    // Same item and count as the icon above, so the difference in height is the offset alone,
    // whatever coordinates the layout uses.
    eng::Node* moved = GameItemStore::getNode(GameItem::Undo, 2, 7, false);
    // With the plain font this item shows only "Text", yet the hidden bitmap label has to move as
    // well.
    for (const std::string& name : {std::string("Text"), getTableString(104)})
        EXPECT_FLOAT_EQ(eng::ui::findChild(moved, name)->position().y - eng::ui::findChild(still, name)->position().y,
                        7.0f);

    // None still gets a node, while an item without an icon gives null, so callers have to check.
    // The flight test below relies on FarmCash being such an item.
    EXPECT_NE(GameItemStore::getNode(GameItem::None, 1, 0, false), nullptr);
    EXPECT_EQ(GameItemStore::getNode(GameItem::MergeType27Level2, 1, 0, false), nullptr);
    EXPECT_EQ(GameItemStore::getNode(GameItem::FarmCash, 1, 0, false), nullptr);

    // A reward cell holds the icon; its count shows only when asked.
    eng::Node* cell = GameItemStore::createRewardCell(GameItem::Undo, 3, 0, false, false, 1.2f);
    eng::Node* holder = eng::ui::findChild(eng::ui::findChild(cell, getTableString(41)), getTableString(170));
    ASSERT_NE(holder, nullptr);
    // Asserted, because the next line indexes the first child.
    ASSERT_EQ(holder->children().size(), 1u);
    EXPECT_EQ(plainText(holder->children()[0].get()), "");
}

TEST_F(StoreNodesTest, FlownItemsArePaidBeforeTheyLeaveAndCoinsCountUpAsTheyLand)
{
    struct Case
    {
        bool toBuilding;
        GameItem item;
        int count;
        double flight; // seconds until the icon lands
    };
    // the building's flight or the plain one, the item, its count, its flight
    const Case cases[] = {{false, GameItem::Undo, 2, 0.7}, {true, GameItem::WildCard, 1, 0.8}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(toInt(c.item));
        // Compared with the count before the flight, since a fresh store already holds some items:
        // Undo starts at 3.
        const int before = GameItemStore::getCount(c.item);
        // Taken before the flight, so one child more is the flying icon and the same number again
        // means it has been removed.
        const size_t children = scene()->children().size();
        if (c.toBuilding)
            GameItemStore::flyItemToBuilding(c.item, scene(), {0, 0}, {400, 300}, c.count, 1.0f, true, true);
        else
            GameItemStore::flyItemEffect(c.item, scene(), {0, 0}, {400, 300}, c.count, 0.6f, false);
        EXPECT_EQ(GameItemStore::getCount(c.item), before + c.count) << "paid as the icon leaves";
        EXPECT_EQ(scene()->children().size(), children + 1) << "the icon flies";
        // Goes 0.05 s past the landing, so the icon has had a frame in which to leave.
        stepSeconds(c.flight + 0.05);
        EXPECT_EQ(scene()->children().size(), children) << "and is gone when it landed";
        EXPECT_EQ(GameItemStore::getCount(c.item), before + c.count);
    }

    // Coins reach the balance at once and the counters as the icon lands, also when a scene
    // change cuts the flight short.
    GameItemStore::flyItemEffect(GameItem::Coins, scene(), {0, 0}, {400, 300}, 70, 0.6f, false);
    EXPECT_EQ(CoinBalance::count(), 5070);
    EXPECT_EQ(NodeCoins::shownCount(), 5000);
    // The same 0.7 s flight as the first row plus a margin. One icon carries the whole amount, so
    // the count goes from 5000 to 5070 in one go.
    stepSeconds(0.75);
    EXPECT_EQ(NodeCoins::shownCount(), 5070);
    GameItemStore::flyItemEffect(GameItem::Coins, scene(), {0, 0}, {400, 300}, 30, 0.6f, false);
    // Less than half of the 0.7 s flight, so the icon is still in the air when the scene is
    // replaced. The 30 coins must then show without a landing: 5070 + 30 = 5100.
    stepSeconds(0.3);
    eng::Stage::instance().runScene(eng::Scene::create());
    stepFrames(1);
    EXPECT_EQ(NodeCoins::shownCount(), 5100);
    EXPECT_EQ(CoinBalance::count(), 5100);

    // A flight of items paid earlier adds nothing; an item without an icon, or no parent, is
    // paid without a flight.
    GameItemStore::flyPaidItemEffect(GameItem::Undo, scene(), {0, 0}, {400, 300}, 9, 1.0f, false);
    GameItemStore::flyItemEffect(GameItem::FarmCash, scene(), {0, 0}, {1, 1}, 30, 1.0f, false);
    GameItemStore::flyItemEffect(GameItem::Coins, nullptr, {0, 0}, {1, 1}, 30, 1.0f, false);
    stepSeconds(1.0);
    // The 3 held at the start plus the 2 of the first row; the 9 flown as already paid are not
    // added.
    EXPECT_EQ(GameItemStore::getCount(GameItem::Undo), 5);
    // Only the 30 coins sent without a parent are new here: 5100 + 30 = 5130.
    EXPECT_EQ(CoinBalance::count(), 5130);
    EXPECT_EQ(NodeCoins::shownCount(), 5130);
    EXPECT_TRUE(logContains("shown without a flight"));
}

TEST_F(StoreNodesTest, StarBarPlacesItsMarksAndResets)
{
    LevelData::starScores = {1000, 2000, 4000};
    eng::Node* bar = eng::ui::LayoutLoader::load("star_bar_probe.csb");
    scene()->addChild(bar);
    // Leftovers of an earlier level, planted so that the zeros checked below prove that setNodes
    // clears both.
    LevelStarData::starsCount = 1;
    LevelStarData::score = 900;
    LevelStarProgress* progress = LevelStarProgress::create();
    progress->setNodes(bar, scene());
    EXPECT_EQ(LevelStarProgress::getInstance(), progress);
    EXPECT_EQ(LevelStarProgress::getStarsCount(), 0);
    EXPECT_EQ(LevelStarData::score, 0);
    EXPECT_FALSE(bar->isVisible());
    eng::Node* holder = eng::ui::findChild(bar, getTableString(258));
    ASSERT_NE(holder, nullptr);
    // The marks stand in proportion to the scores, with 4000 at 198: 2000 falls at 99, and 1000 at
    // 49.5, which is expected as 49.
    const int expected[3] = {49, 99, 198};
    for (int i = 0; i < 3; ++i)
    {
        eng::Node* star = holder->seekByName(getTableString(714) + std::to_string(i + 1));
        ASSERT_NE(star, nullptr);
        EXPECT_FLOAT_EQ(star->position().x, float(expected[i]));
        // A light hung on each star by hand, so that resetBar has something to take away.
        star->addChild(eng::Node::create(), 0, "NodeGameStarLight");
    }

    LevelStarProgress::setOneStar();
    EXPECT_EQ(LevelStarProgress::getStarsCount(), 1);
    progress->resetBar();
    EXPECT_EQ(LevelStarProgress::getStarsCount(), 0);
    eng::Node* marker = eng::ui::findChild(holder, getTableString(124));
    EXPECT_FLOAT_EQ(marker->position().x, -2.0f);
    EXPECT_FALSE(marker->isVisible());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(holder->seekByName(getTableString(714) + std::to_string(i + 1))->childByName("NodeGameStarLight"),
                  nullptr);

    progress->removeFromParent();
    stepFrames(1);
    EXPECT_EQ(LevelStarProgress::getInstance(), nullptr);
    // The scores are static and would otherwise carry over into later tests.
    LevelData::starScores.clear();
}
