// The magic pair board on the stage with the real store: the deal on the seeded random seam, taps
// through the touch dispatch, a move for every pair, the win and the entry layer that follows, the
// out-of-moves panels with the bought moves, the booster and its pick, the quit popup, the guide,
// and the layouts it cannot trust (odd slot counts, stored levels without a layout).

#include "src/minigames/LayerMagicPairBoard.h"

#include "src/core/CoinBalance.h"
#include "src/core/LangText.h"
#include "src/core/StarList.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/minigames/LayerMagicPairEvent.h"
#include "src/minigames/LayerMagicPairQuit.h"
#include "src/minigames/LayerMagicPairShop.h"
#include "src/minigames/LayerMagicPairWin.h"
#include "src/minigames/NodeMagicPairTile.h"
#include "tests/common/GameTest.h"
#include "tests/common/TempResourceRoot.h"

#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

#include <map>
#include <string>
#include <vector>

namespace
{

using Board = LayerMagicPairBoard;
using C = MagicPairConfig;
using Tile = NodeMagicPairTile;

// The fixture opens real boards on the test scene. It writes the config slots and the coins to the
// shared store before a board is created, reads the tiles' kinds to choose a pair, and plays moves
// as taps on the tile buttons. The tests therefore work with whatever deal the random source gives
// instead of relying on fixed tile positions.
class MagicPairBoardTest : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // Lists kept in memory are dropped before and after a test, so slots read in one test
        // cannot come from another.
        StarList::unloadAll();
    }
    void TearDown() override
    {
        StarList::unloadAll();
        // A temporary resource root ends with the body of its test, but a layout loaded from it
        // could stay in the loader's cache. Clearing it here keeps a replaced level 3 from being
        // dealt in a later test.
        eng::ui::LayoutLoader::clearCache();
        GameTest::TearDown();
    }
    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    static std::string boardName() { return getTableString(Board::kNameEntry); }
    static std::string entryName() { return getTableString(LayerMagicPairEvent::kNameEntry); }

    /// A board of that level opened on the scene, its tiles face down and tappable.
    Board* open(int level, int boosters = 2, int coins = CoinBalance::kStartCoins)
    {
        Board::saveConfig(C::Level, level);
        Board::saveConfig(C::Boosters, boosters);
        // With the guide step at 1 the level 1 guide stays away, so it cannot open over the tiles
        // that a test is about to tap. The guide test expects it at step 0 alone.
        Board::saveConfig(C::GuideStep, 1);
        // The balance is set anew for every board, so a case in a loop does not inherit what the
        // previous case spent.
        store().setInt(CoinBalance::kKey, coins);
        Board* board = Board::create();
        scene()->addChild(board, 0, boardName());
        // Tests tap as soon as this returns, so the wait has to outlast the opening.
        stepSeconds(1.0);
        return board;
    }
    // Looks the board up by name instead of keeping a pointer. After a quit or a win the board is
    // gone, and this returns null where a kept pointer would dangle.
    Board* board() const { return scene()->childAs<Board>(boardName()); }

    /// Indexes into the board's tiles: two of one kind, or two of different kinds.
    static std::pair<int, int> pairOf(Board* b, bool match)
    {
        // Returns the first pair, in index order, whose kinds are equal or different as asked.
        // With kinds 1, 0, 0, 1 a match gives {0, 3} and a miss gives {0, 1}.
        const auto& tiles = b->tiles();
        for (size_t i = 0; i < tiles.size(); ++i)
            for (size_t j = i + 1; j < tiles.size(); ++j)
                if ((tiles[i]->kind() == tiles[j]->kind()) == match)
                    return {int(i), int(j)};
        // Records the failure without stopping the test. The fallback indexes can be used only
        // while the board still has at least two tiles.
        ADD_FAILURE() << "no " << (match ? "matching" : "differing") << " pair";
        return {0, 1};
    }
    /// Taps two tiles and waits until the pair is settled (a match also flown off).
    void playPair(Board* b, bool match)
    {
        const auto [i, j] = pairOf(b, match);
        // Both tiles are looked up and held before the first tap. A match takes them out of the
        // board's list, which shifts the indexes and could otherwise release them.
        const eng::Ptr<Tile> a = b->tiles()[size_t(i)];
        const eng::Ptr<Tile> c = b->tiles()[size_t(j)];
        tapNode(a->tileButton());
        tapNode(c->tileButton());
        // A match needs longer because its tiles also leave the board. Its outcome is stored
        // early, but what follows on the stage comes later, as the win test shows at 0.35 s and
        // 1.2 s.
        stepSeconds(match ? 1.3 : 0.8);
    }
    void tapButton(Board* b, int tag) { tapNode(b->button(tag)); }
};

TEST_F(MagicPairBoardTest, EveryLevelDealsEachKindOnTwoTilesWithItsMoves)
{
    struct Case
    {
        int level;
        int moves;
    };
    const Case cases[] = {{1, 5}, {2, 7}, {3, 8}, {4, 8}, {5, 10}, {6, 10}, {7, 12}, {8, 12}};
    // Three seeds give different shuffles, so the rules of the deal are not confirmed by one lucky
    // order.
    for (uint32_t seed : {7u, 99u, 2026u})
        for (const Case& c : cases)
        {
            SCOPED_TRACE("level " + std::to_string(c.level) + " seed " + std::to_string(seed));
            // The seed must be set before open(), because the tiles are dealt inside it.
            eng::random::seed(seed);
            Board* b = open(c.level);
            EXPECT_EQ(b->movesLeft(), c.moves);
            EXPECT_EQ(b->movesText()->text(), std::to_string(c.moves));
            const size_t slots = b->levelLayout()->childCount();
            EXPECT_GE(slots, 2u);
            EXPECT_EQ(slots % 2, 0u);
            ASSERT_EQ(b->tiles().size(), slots);
            std::map<int, int> perKind;
            for (const auto& tile : b->tiles())
            {
                ++perKind[tile->kind()];
                EXPECT_EQ(tile->picture()->frameName(), Tile::pictureOf(tile->kind()));
            }
            // Half as many kinds as slots, together with the count of two below, means that no
            // kind is dealt twice over. Level 1 has six slots, so it shows three kinds on two
            // tiles each.
            EXPECT_EQ(perKind.size(), slots / 2);
            for (auto [kind, n] : perKind)
                EXPECT_EQ(n, 2) << "kind " << kind;
            // Level 1 starts with the same kind on its first two tiles whatever the seed, because
            // its guide points at these two as a matching pair.
            if (c.level == 1)
            {
                EXPECT_EQ(b->tiles()[0]->kind(), 0);
                EXPECT_EQ(b->tiles()[1]->kind(), 0);
            }
            // The old board has to go before the next case, since each board is added under the
            // same name.
            b->removeFromParent();
            stepFrames(1);
        }
}

TEST_F(MagicPairBoardTest, TapsOnTheBoardNeverReachTheScreenBelow)
{
    eng::ui::Button* below = eng::ui::Button::create();
    // With its anchor in the corner, the button spans -1000 to 2000 on both axes, so it lies under
    // each of the three tap points.
    below->setAnchor({0, 0});
    below->setContentSize({3000, 3000});
    below->setPosition(-1000, -1000);
    int reached = 0;
    below->setClickCallback([&reached](eng::ui::Widget*) { ++reached; });
    scene()->addChild(below, -1);
    open(2);
    for (eng::Vec2 at : {eng::Vec2{5, 5}, eng::Vec2{640, 40}, eng::Vec2{1275, 715}})
        tapAt(at);
    // A tap that passed through the board would run the callback below, so three leaking taps
    // would count 3.
    EXPECT_EQ(reached, 0);
}

TEST_F(MagicPairBoardTest, StoredLevelsWithoutALayoutOpenTheNearestOne)
{
    struct Case
    {
        int stored;
        int layout; // the level whose layout opens
        int moves;
    };
    // The layout level is the stored one held within 1 to 10: 12 opens 10, 0 and -3 open 1, and 9
    // is in range and stays.
    const Case cases[] = {{12, 10, 5}, {9, 9, 5}, {0, 1, 5}, {-3, 1, 5}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(Board::layoutLevel(c.stored), c.layout);
        Board* b = open(c.stored);
        // The layout names stand in consecutive table entries starting with level 1, hence the
        // minus one: a stored 12 resolves to level 10, which is the first entry plus 9.
        EXPECT_EQ(
            b->levelLayout()->childCount(),
            eng::ui::LayoutLoader::load(getTableString(Board::kFirstLevelLayoutEntry + c.layout - 1))->childCount());
        EXPECT_FALSE(b->tiles().empty());
        EXPECT_EQ(b->movesLeft(), c.moves);
        // Choosing a nearby layout does not rewrite the slot. The store still holds 12 after level
        // 10's layout was opened.
        EXPECT_EQ(Board::readConfig(C::Level), c.stored);
        b->removeFromParent();
        stepFrames(1);
    }
    EXPECT_TRUE(logContains("stored level 12 has no board layout"));
}

/// A level layout of n slots in a row, each with its tile button.
std::string levelLayoutJson(int n)
{
    std::string slots;
    // The comma goes in front of each slot but the first, so n = 0 still gives valid JSON with an
    // empty list. Slots are 130 apart and the buttons 110 wide, which leaves a gap of 20; slot 6
    // sits at x = 200 + 780 = 980.
    for (int i = 0; i < n; ++i)
        slots += std::string(i ? "," : "") + R"({"name":"Slot)" + std::to_string(i) + R"(","position":[)" +
                 std::to_string(200 + 130 * i) + R"(,330],"children":[{"type":"button","name":"TileButton",)" +
                 R"("anchor":[0.5,0.5],"size":[110,125]}]})";
    return R"({"name":"OddLevel","children":[)" + slots + "]}";
}

TEST_F(MagicPairBoardTest, AnOddLayoutHidesItsLastSlotAndCanStillBeCleared)
{
    testing_support::TempResourceRoot resources("magic-pair-odd");
    resources.write("layouts/minigames/magic_pair_level_3.json", levelLayoutJson(7));
    // A level 3 layout already in the cache would be used instead of the one just written, so the
    // cache is emptied between the write and open().
    eng::ui::LayoutLoader::clearCache();

    Board* b = open(3);
    // Seven slots make three pairs and leave one over. The slot at index 6 gets no tile and is
    // hidden.
    ASSERT_EQ(b->tiles().size(), 6u);
    EXPECT_FALSE(b->levelLayout()->children()[6]->isVisible());
    EXPECT_TRUE(logContains("slot 6 gets no kind"));
    // Three matches use three of level 3's eight moves, so the win below comes from the empty
    // board and not from the moves running out.
    for (int pair = 0; pair < 3; ++pair)
        playPair(b, true);
    EXPECT_TRUE(b->tiles().empty());
    EXPECT_EQ(Board::readConfig(C::LevelWon), 1);
    EXPECT_NE(scene()->childByName(LayerMagicPairWin::kName), nullptr);
}

TEST_F(MagicPairBoardTest, ALayoutWithoutAPairDealsNothingAndTheBoardStillCloses)
{
    // One slot and none both hold zero pairs, so either layout must end in an empty board.
    for (int slots : {1, 0})
    {
        SCOPED_TRACE(slots);
        testing_support::TempResourceRoot resources("magic-pair-empty");
        resources.write("layouts/minigames/magic_pair_level_3.json", levelLayoutJson(slots));
        eng::ui::LayoutLoader::clearCache();
        Board* b = open(3, 2);
        EXPECT_TRUE(b->tiles().empty());
        EXPECT_TRUE(logContains("fewer than a pair"));
        tapButton(b, Board::kTagBooster);
        stepSeconds(2.0);
        EXPECT_EQ(Board::getBoosterCount(), 2);
        // A board that has been cleared has an empty tile list too. One that never had tiles must
        // not be taken for it, so neither the win flag nor the out-of-moves panel may appear, and
        // the booster tap above must cost nothing.
        EXPECT_EQ(Board::readConfig(C::LevelWon), 0);
        EXPECT_FALSE(b->seekByName("BuyMovesPanel")->isVisible());
        tapButton(b, Board::kTagClose);
        EXPECT_NE(scene()->childByName(LayerMagicPairQuit::kName), nullptr);
        scene()->removeChildByName(LayerMagicPairQuit::kName);
        b->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(MagicPairBoardTest, AMatchCostsAMoveAndTheLastMoveOnAClearingMatchWins)
{
    Board* b = open(1); // 6 tiles, 5 moves
    // Two misses and three matches use exactly the five moves and clear all six tiles, so the last
    // move and the last pair fall together.
    playPair(b, false);
    playPair(b, false);
    EXPECT_EQ(b->movesLeft(), 3);
    playPair(b, true);
    EXPECT_EQ(b->movesLeft(), 2);
    EXPECT_EQ(b->tiles().size(), 4u);
    EXPECT_FALSE(b->isBusy());
    playPair(b, true);

    // The last move clears the board: the win is stored when the pair is decided.
    const auto [i, j] = pairOf(b, true);
    // Tapped here and not through playPair(), whose 1.3 s wait would run past the moment when the
    // win is stored but its layer has not appeared.
    tapNode(b->tiles()[size_t(i)]->tileButton());
    tapNode(b->tiles()[size_t(j)]->tileButton());
    stepSeconds(0.35);
    EXPECT_EQ(b->movesLeft(), 0);
    EXPECT_TRUE(b->tiles().empty());
    EXPECT_EQ(Board::readConfig(C::LevelWon), 1);
    // Reads the saved string itself, where the won flag is the value at index 2 of six. This shows
    // that the win has reached the store and not just the list in memory.
    EXPECT_EQ(StarList::parse(store().getString(Board::kConfigKey), 6).values[2], 1);
    EXPECT_EQ(scene()->childByName(LayerMagicPairWin::kName), nullptr);
    // That makes 1.2 s since the second tap. The win layer follows the stored flag, so leaving in
    // between does not lose the win.
    stepSeconds(0.85);
    EXPECT_NE(scene()->childByName(LayerMagicPairWin::kName), nullptr);
    EXPECT_FLOAT_EQ(b->seekByName("EndCover")->positionY(), 0);
    EXPECT_FALSE(b->seekByName("BuyMovesPanel")->isVisible()); // a cleared board shows no out-of-moves panels

    // The banner leaves after 3 s, and 1/3 s later the entry layer takes the board's place.
    stepSeconds(3.2);
    EXPECT_EQ(scene()->childByName(LayerMagicPairWin::kName), nullptr);
    EXPECT_NE(board(), nullptr);
    EXPECT_EQ(scene()->childByName(entryName()), nullptr);
    // The wait so far, 3.2 s, ends between the banner's leaving at 3 s and the change at about
    // 3.33 s. These 0.2 s bring it to 3.4 s and past the change.
    stepSeconds(0.2);
    EXPECT_EQ(board(), nullptr);
    EXPECT_NE(scene()->childAs<LayerMagicPairEvent>(entryName()), nullptr);
    // The entry layer plays the level-complete step from the stored flag and moves the level on.
    stepSeconds(5.0);
    EXPECT_EQ(Board::readConfig(C::Level), 2);
    EXPECT_EQ(Board::readConfig(C::LevelWon), 0);
}

TEST_F(MagicPairBoardTest, TheLastMoveWithTilesLeftLocksTheBoardBehindBothPanels)
{
    struct Case
    {
        const char* name;
        int misses;
        bool lastIsMatch;
    };
    // The last move can be a miss or a match. Four misses and a match also spend five moves but
    // leave four tiles, so a match alone does not keep the board open.
    const Case cases[] = {{"five misses", 5, false}, {"four misses and a match", 4, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Board* b = open(1);
        for (int k = 0; k < c.misses; ++k)
            playPair(b, false);
        if (c.lastIsMatch)
            playPair(b, true);
        // The extra time lets the panels finish moving, because their exact resting positions are
        // compared below.
        stepSeconds(0.4);
        EXPECT_EQ(b->movesLeft(), 0);
        EXPECT_TRUE(b->isBusy());
        EXPECT_EQ(b->movesText()->text(), "0");
        EXPECT_TRUE(b->button(Board::kTagGiveUp)->isVisible());
        EXPECT_TRUE(b->seekByName("BuyMovesPanel")->isVisible());
        EXPECT_EQ(b->button(Board::kTagGiveUp)->position(), eng::Vec2(220, 132));
        EXPECT_EQ(b->seekByName("BuyMovesPanel")->position(), eng::Vec2(641, 124));
        // Tiles are still on the board, but a tap on one must not select it while the board is
        // locked.
        tapNode(b->tiles()[0]->tileButton());
        EXPECT_EQ(b->firstSelection(), nullptr);
        EXPECT_EQ(Board::readConfig(C::LevelWon), 0);
        b->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(MagicPairBoardTest, MovesAreBoughtForFiveThousandCoinsOrTheShopOpens)
{
    struct Case
    {
        int coins;
        bool buys;
    };
    // The two balances sit on either side of the price: 5000 is just enough and leaves 0, while
    // 4999 is one short, so nothing is deducted and the shop opens.
    for (const Case& c : {Case{5000, true}, Case{4999, false}})
    {
        SCOPED_TRACE(c.coins);
        Board* b = open(1, 2, c.coins);
        for (int k = 0; k < 5; ++k)
            playPair(b, false);
        stepSeconds(0.4);
        tapButton(b, Board::kTagBuyMoves);
        stepSeconds(0.4);
        EXPECT_EQ(CoinBalance::count(), c.buys ? 0 : c.coins);
        EXPECT_EQ(b->movesLeft(), c.buys ? 3 : 0);
        EXPECT_EQ(b->isBusy(), !c.buys);
        EXPECT_EQ(scene()->childByName(LayerMagicPairShop::kName) != nullptr, !c.buys);
        EXPECT_EQ(b->seekByName("BuyMovesPanel")->isVisible(), !c.buys);
        if (c.buys)
        {
            EXPECT_EQ(b->seekByName("BuyMovesPanel")->position(), eng::Vec2(641, -132));
            // Plays on with the bought moves, from 3 to 2, which shows that the purchase also
            // unlocked the tiles.
            playPair(b, true);
            EXPECT_EQ(b->movesLeft(), 2);
        }
        scene()->removeChildByName(LayerMagicPairShop::kName);
        b->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(MagicPairBoardTest, TheBoosterClearsOnePairWithoutAMove)
{
    struct Case
    {
        int boosters, coins;
        bool halfOpen; // a first tile is turned up before the booster
        bool clears;
        int boostersAfter, coinsAfter;
    };
    // A booster in stock is used first, so 2 become 1 and the 100 coins stay. With none in stock
    // 3000 coins pay for one use, and 2999 open the shop and leave the tiles alone.
    const Case cases[] = {
        {0, 3000, false, true, 0, 0},
        {2, 100, true, true, 1, 100},
        {0, 2999, false, false, 0, 2999},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.boosters) + " boosters, " + std::to_string(c.coins) + " coins");
        Board* b = open(2, c.boosters, c.coins);
        // The badge and the buy marker exclude each other: one shows with at least one booster,
        // the other with none.
        EXPECT_EQ(b->boosterBadge()->isVisible(), c.boosters > 0);
        EXPECT_EQ(b->boosterBuyMarker()->isVisible(), c.boosters < 1);
        const size_t before = b->tiles().size();
        if (c.halfOpen)
            tapNode(b->tiles()[0]->tileButton());
        tapButton(b, Board::kTagBooster);
        EXPECT_EQ(Board::getBoosterCount(), c.boostersAfter);
        EXPECT_EQ(CoinBalance::count(), c.coinsAfter);
        EXPECT_EQ(scene()->childByName(LayerMagicPairShop::kName) != nullptr, !c.clears);
        if (c.halfOpen)
        {
            // Checked before the long wait, because the single open tile is turned back as the
            // booster starts and not when its pair is gone.
            EXPECT_FALSE(b->tiles()[0]->isFaceUp());
        }
        stepSeconds(2.0);
        EXPECT_EQ(b->tiles().size(), c.clears ? before - 2 : before);
        // Level 2 still has its full seven moves in each case. Neither the booster nor a single
        // tile turned up before it counts as a move.
        EXPECT_EQ(b->movesLeft(), 7);
        EXPECT_FALSE(b->isBusy());
        for (const auto& tile : b->tiles())
            EXPECT_FALSE(tile->isFaceUp());
        EXPECT_EQ(b->boosterBadge()->isVisible(), c.boostersAfter > 0);
        scene()->removeChildByName(LayerMagicPairShop::kName);
        b->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(MagicPairBoardTest, TheBoosterIsIgnoredWhileAPairIsPending)
{
    Board* b = open(2, 2);
    // A pair of different kinds is used so that the eight tiles must all remain. With a match the
    // count would fall anyway and hide a booster that had worked.
    const auto [i, j] = pairOf(b, false);
    const eng::Ptr<Tile> a = b->tiles()[size_t(i)];
    const eng::Ptr<Tile> c = b->tiles()[size_t(j)];
    tapNode(a->tileButton());
    tapNode(c->tileButton());
    tapButton(b, Board::kTagBooster);
    EXPECT_EQ(Board::getBoosterCount(), 2);
    EXPECT_EQ(CoinBalance::count(), CoinBalance::kStartCoins);
    EXPECT_EQ(b->firstSelection(), a.get());
    EXPECT_EQ(b->secondSelection(), c.get());
    stepSeconds(2.0);
    // The pending miss resolved as any other: a move spent, both tiles back, none removed.
    EXPECT_EQ(b->movesLeft(), 6);
    EXPECT_EQ(b->tiles().size(), 8u);
    EXPECT_FALSE(a->isFaceUp());
    EXPECT_FALSE(c->isFaceUp());
    EXPECT_FALSE(b->isBusy());
}

TEST_F(MagicPairBoardTest, TheBoostersPickEndsAfterTwentyPassesInOrder)
{
    struct Case
    {
        const char* name;
        std::vector<int> kinds;
        std::vector<int> draws; // repeated as needed
        std::pair<int, int> pick;
    };
    // A draw of 0 takes a tile and 99 passes it over. In the fourth case tile 0 is taken, tile 1
    // is taken but of another kind, and tile 2 is passed over, yet the answer is still tile 0 with
    // its partner, tile 2.
    const Case cases[] = {
        {"every tile taken", {1, 0, 1, 0}, {0}, {0, 2}},
        {"nothing taken: the first tile and its partner", {1, 0, 0, 1}, {99}, {0, 3}},
        {"one taken, its partner never", {0, 1, 1, 0}, {99, 0, 99, 99}, {1, 2}},
        {"a taken tile of another kind is passed", {0, 1, 0, 1}, {0, 0, 99, 0}, {0, 2}},
        {"no pair", {0, 1}, {0}, {-1, -1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        size_t n = 0;
        int calls = 0;
        const auto draw = [&]
        {
            ++calls;
            // The draws repeat from the start when they run out, so a short list serves any number
            // of passes. With four draws the fifth call returns the first one again.
            return c.draws[n++ % c.draws.size()];
        };
        EXPECT_EQ(Board::pickBoosterPair(c.kinds, draw), c.pick);
        // The number of draws is bounded by passes times tiles. Without that bound, draws that
        // never take a tile would keep the scan going forever.
        EXPECT_LE(calls, Board::kBoosterScanPasses * int(c.kinds.size()));
    }
}

TEST_F(MagicPairBoardTest, QuitRemovesTheBoardAndBringsTheEntryLayerBack)
{
    struct Case
    {
        int opener; // the board's button that asks
        const char* answer;
        bool quits;
    };
    const Case cases[] = {
        {Board::kTagClose, "Quit", true},
        {Board::kTagClose, "KeepPlaying", false},
        {Board::kTagClose, "Close", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.answer);
        // open() does not touch the tickets, so they are set here to show that leaving the level
        // neither refunds nor spends any.
        Board::saveConfig(C::Tickets, 4);
        Board* b = open(3);
        tapButton(b, c.opener);
        auto* quit = scene()->childAs<LayerMagicPairQuit>(LayerMagicPairQuit::kName);
        ASSERT_NE(quit, nullptr);
        tap(std::string(LayerMagicPairQuit::kName) + "/" + LayerMagicPairQuit::kRootName + "/" + c.answer);
        // On a quit the board goes at once, and the entry layer appears only during the following
        // 0.4 s.
        EXPECT_EQ(board() == nullptr, c.quits);
        EXPECT_EQ(scene()->childByName(entryName()), nullptr);
        stepSeconds(0.4);
        EXPECT_EQ(scene()->childByName(LayerMagicPairQuit::kName), nullptr);
        EXPECT_EQ(scene()->childByName(entryName()) != nullptr, c.quits);
        EXPECT_EQ(Board::readConfig(C::Level), 3);
        EXPECT_EQ(Board::readConfig(C::Tickets), 4);
        // Which of the two layers is left depends on the answer. Both are removed by name, because
        // b no longer points to a live board after a quit.
        scene()->removeChildByName(entryName());
        scene()->removeChildByName(boardName());
        stepFrames(1);
    }
}

TEST_F(MagicPairBoardTest, TheGiveUpButtonAsksToo)
{
    Board* b = open(1);
    // The give-up button comes with the out-of-moves panels, so level 1's five moves have to be
    // spent first.
    for (int k = 0; k < 5; ++k)
        playPair(b, false);
    stepSeconds(0.4);
    tapButton(b, Board::kTagGiveUp);
    EXPECT_NE(scene()->childByName(LayerMagicPairQuit::kName), nullptr);
}

TEST_F(MagicPairBoardTest, LevelOnesGuidePointsAtTheFirstTwoTilesOnce)
{
    LangText::readLanguageTable();
    TutorialGuideLayer* overlay = TutorialGuideLayer::create();
    scene()->addChild(overlay, 100);
    struct Case
    {
        int level, stepBefore, stepAfter;
        bool tapFirst; // the first tile is turned before the guide is due
        bool shown;
    };
    // The guide needs level 1, step 0 and no tile turned yet. A player who taps first does not see
    // it, and the step stays 0; when it is shown, the step moves to 1 and it does not return.
    const Case cases[] = {
        {2, 0, 0, false, false}, {1, 0, 1, false, true}, {1, 1, 1, false, false}, {1, 0, 0, true, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("level " + std::to_string(c.level) + " step " + std::to_string(c.stepBefore) +
                     (c.tapFirst ? " tapped" : ""));
        overlay->setVisible(false);
        Board::saveConfig(C::Level, c.level);
        Board::saveConfig(C::GuideStep, c.stepBefore);
        // Created by hand because open() would store guide step 1 and wait too long to tap a tile
        // before the guide is due.
        Board* b = Board::create();
        scene()->addChild(b, 0, boardName());
        // The guide is due at about 1 s. This stops just short of it, and the 0.2 s further down
        // lead past it.
        stepSeconds(0.9);
        if (c.tapFirst)
            tapNode(b->tiles()[0]->tileButton());
        EXPECT_EQ(Board::readConfig(C::GuideStep), c.stepBefore);
        stepSeconds(0.2);
        EXPECT_EQ(Board::readConfig(C::GuideStep), c.stepAfter);
        EXPECT_EQ(overlay->isVisible(), c.shown);
        if (c.shown)
        {
            EXPECT_NE(overlay->bubbleText()->text().find("matching"), std::string::npos);
        }
        scene()->removeChildByName(boardName());
        stepFrames(1);
    }
}

} // namespace
