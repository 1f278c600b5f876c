// The card table's rules through its model: levels packed by our packer and loaded through
// LevelData, then played move by move without a scene.

#include "src/cardgame/CardTableModel.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/events/LayerOpenBoxEvent.h"

#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "src/cardgame/LevelCipher.h"
#include "src/cardgame/LevelData.h"
#include "tests/cardgame/LevelTestSupport.h"
#include "tests/common/GameTest.h"

#include <algorithm>
#include <set>

using level_test::card;
using level_test::level;

namespace
{

// Shared fixture. start() installs a level and replaces model_, then byId(), draw(), setOpen() and
// play() act on that model. Cards are named by layout id in the tests and by CardRef in the model,
// so byId() translates between the two.
class CardTableModelTest : public testing_support::GameTest
{
protected:
    void TearDown() override
    {
        // LevelData holds the installed level in static state that outlives the model, so it is
        // emptied here to keep one test's level out of the next.
        LevelData::clear();
        GameTest::TearDown();
    }

    /// Installs the level and sets the table up with the initial draw landed.
    CardTableModel& start(const LevelFile& f, int levelNumber = 30)
    {
        level_test::install(f);
        model_ = std::make_unique<CardTableModel>(levelNumber);
        // EXPECT and not ASSERT: the fatal macros use a plain return and do not compile in a
        // function that returns a value.
        EXPECT_TRUE(model_->restart());
        model_->turnUpFreeCards();
        // The true marks the initial draw. It takes a card from the stock like any other, so a
        // level packed with 21 stock cards is left with 20, but it cannot be undone and does not
        // tick bombs. The tests below count their stock with this card in mind.
        const auto draw = model_->drawFromStock(true);
        model_->landStockDraw(draw.card);
        return *model_;
    }
    /// The table card with that layout id.
    CardRef byId(int id) const
    {
        // Only cards still on the table are searched. Once a card is played its id gives kNoCard,
        // so a test that needs the card afterwards must keep the CardRef from before the move.
        for (CardRef ref : model_->tableCards())
            if (model_->card(ref).data.id == id)
                return ref;
        return kNoCard;
    }
    /// Draws a stock card and lands it.
    CardRef draw()
    {
        // Drawing and landing are two steps in the model. Between them the card counts as flying,
        // which blocks undo and obstacle clears. Tests of that state call the two steps themselves
        // instead of this helper.
        const CardRef ref = model_->drawFromStock(false).card;
        model_->landStockDraw(ref);
        return ref;
    }
    /// Sets the open card's face.
    void setOpen(int num, int suit)
    {
        // Writes straight into the model's card, so a test does not depend on the random value
        // that was dealt. There must be an open card, so this has to follow a draw or a play.
        TableCard& open = model_->card(model_->openCard());
        open.data.num = num;
        open.data.t = suit;
    }
    CardRef play(CardRef ref)
    {
        // playToWaste() changes the waste and the streak at once, while landOnWaste() ends the
        // flight. Leaving out the landing would keep canUndo() false.
        EXPECT_TRUE(model_->playToWaste(ref).played);
        model_->landOnWaste(ref);
        return ref;
    }

    // Replaced on each start(), so a reference or CardRef taken earlier in the same test belongs
    // to the old model and must be looked up again.
    std::unique_ptr<CardTableModel> model_;
};

TEST_F(CardTableModelTest, MatchRuleAgainstTheOpenCard)
{
    // Values run 0 to 12 and wrap, so 0 plays on 12. With 100 as the value of either card the
    // kinds must be equal: kind 2 accepts 2/9 but not 3/9. Kind 5 plays on 0/3 and, when open,
    // takes 24 and 25 but not 8. Kind 24 pairs with kinds 0 and 1 and not with 2, and kind 25
    // pairs with 3 and not with 1.
    struct Case
    {
        int openKind, openNum, kind, num;
        bool match;
    };
    // open kind | open value | card kind | card value | playable
    constexpr Case kCases[] = {
        {0, 12, 1, 0, true},   {0, 12, 2, 11, true},  {0, 0, 3, 12, true},    {0, 0, 0, 1, true},
        {0, 5, 0, 7, false},   {0, 5, 0, 5, false},   {2, 100, 2, 9, true},   {2, 100, 3, 9, false},
        {1, 4, 1, 100, true},  {1, 4, 0, 100, false}, {1, 100, 1, 100, true}, {0, 3, 5, 100, true},
        {5, 0, 3, 8, true},    {5, 0, 24, 0, true},   {5, 0, 25, 0, true},    {5, 0, 8, 0, false},
        {24, 0, 0, 9, true},   {24, 0, 1, 2, true},   {24, 0, 2, 2, false},   {24, 0, 24, 0, true},
        {24, 0, 25, 0, false}, {25, 0, 3, 7, true},   {25, 0, 1, 7, false},   {25, 0, 25, 0, true},
        {0, 6, 24, 0, true},   {2, 6, 24, 0, false},  {3, 6, 25, 0, true},    {1, 6, 25, 0, false},
        {0, 6, 9, 5, false},   {0, 6, 22, 5, false},
    };
    // One table card serves all rows. canPlayOnWaste() only asks and moves nothing, so rewriting
    // the two faces is enough to set up the next row.
    start(level({card(1)}));
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << c.openKind << "/" << c.openNum << " <- " << c.kind << "/" << c.num);
        setOpen(c.openNum, c.openKind);
        TableCard& t = model_->card(byId(1));
        t.data.t = c.kind;
        t.data.num = c.num;
        EXPECT_EQ(model_->canPlayOnWaste(byId(1)), c.match);
    }
    // Flowers, a sandglass or the mirror refuse any match.
    setOpen(4, 0);
    TableCard& t = model_->card(byId(1));
    t.data.t = 0;
    t.data.num = 5;
    // The loop walks pointers to data members. A 5 on an open 4 would match, so each refusal comes
    // from the marker alone, and each marker is reset so that the next is judged by itself.
    for (int CardData::*marker : {&CardData::fl, &CardData::s, &CardData::kind31Flag})
    {
        t.data.*marker = 1;
        EXPECT_FALSE(model_->canPlayOnWaste(byId(1)));
        t.data.*marker = 0;
    }
    // Shows that the same card matches again with the markers gone, so the refusals above were not
    // caused by its face.
    EXPECT_TRUE(model_->canPlayOnWaste(byId(1)));
}

TEST_F(CardTableModelTest, PlayingUncoversDealsAndCountsTheStreak)
{
    // Card 1 lies on cards 2 and 3; card 4 lies on card 3 too.
    start(level({card(2, {1, 4}), card(3, {1}), card(1, {}, 6, 0), card(4, {}, 8, 1)}));
    // The second argument of card() lists the ids that cover it. Card 2 waits for both 1 and 4,
    // card 3 only for 1. With an open 5, card 1 (a 6) is playable.
    setOpen(5, 2);
    ASSERT_EQ(model_->classifyTap(byId(2)), TapAction::Ignored); // covered
    const CardRef one = byId(1);
    ASSERT_EQ(model_->classifyTap(one), TapAction::Play);
    const auto result = model_->playToWaste(one);
    ASSERT_TRUE(result.played);
    // The result carries the streak index before this play, so the first play reports 0 while
    // streak() moves on to 1.
    EXPECT_EQ(result.streakIndex, 0);
    EXPECT_EQ(result.streakCoins, 0); // first entry of {0, 5, 10}
    EXPECT_EQ(result.uncovered, std::vector<CardRef>{byId(3)});
    EXPECT_TRUE(model_->card(byId(3)).faceUp);
    // The layout gives card 3 no value, so one is dealt as it turns up and only its range can be
    // checked.
    EXPECT_GE(model_->card(byId(3)).data.num, 0);
    EXPECT_LT(model_->card(byId(3)).data.num, 13);
    // Card 4 still covers card 2, so removing card 1 alone does not free it.
    EXPECT_FALSE(model_->card(byId(2)).isFree());
    EXPECT_EQ(model_->openCard(), one);
    EXPECT_TRUE(model_->card(one).moving);
    EXPECT_FALSE(model_->canUndo()); // still in flight
    model_->landOnWaste(one);
    EXPECT_TRUE(model_->canUndo());

    // A second play in the same streak pays the next entry; a draw resets the streak.
    setOpen(7, 0);
    // The open card now shows 7, so card 4 with its 8 plays. Index 1 reads the second coin entry,
    // and the running total is 0 + 5 = 5.
    const auto second = model_->playToWaste(byId(4));
    EXPECT_EQ(second.streakIndex, 1);
    EXPECT_EQ(second.streakCoins, 5);
    EXPECT_EQ(second.streakScore, 200);
    EXPECT_EQ(model_->streakCoinsCount(), 5);
    EXPECT_EQ(second.uncovered, std::vector<CardRef>{byId(2)});
    model_->landOnWaste(model_->openCard());
    EXPECT_EQ(model_->streak(), 2);
    EXPECT_EQ(model_->tableMoves(), 2);
    draw();
    EXPECT_EQ(model_->streak(), 0);
    // A draw ends the streak but leaves the number of table moves alone. The two counters must not
    // be merged.
    EXPECT_EQ(model_->tableMoves(), 2);
}

TEST_F(CardTableModelTest, StreakRewardRepeatsItsLastEntryAndNeedsACoinList)
{
    std::vector<CardData> cards;
    for (int id = 1; id <= 5; ++id)
        cards.push_back(card(id, {}, id % 2 == 1 ? 1 : 2, 0)); // 1, 2, 1, 2, 1: a run from 0 or 2
    start(level(cards));
    setOpen(0, 1);
    std::vector<int> coins;
    // The plays follow each other with no landing between them, so a card can be played onto one
    // that is still flying. With the coin list {0, 5, 10}, indices 3 and 4 are past the end and
    // are paid from the last entry, 10.
    for (int id = 1; id <= 5; ++id)
        coins.push_back(model_->playToWaste(byId(id)).streakCoins);
    EXPECT_EQ(coins, (std::vector<int>{0, 5, 10, 10, 10}));

    LevelFile noCoins = level({card(1, {}, 1, 0)});
    // Without a coin list there is no entry to repeat, and the score of the streak drops to 0
    // together with the coins.
    noCoins.continuousRewardCoins.clear();
    start(noCoins);
    setOpen(0, 1);
    const auto result = model_->playToWaste(byId(1));
    EXPECT_EQ(result.streakCoins, 0);
    EXPECT_EQ(result.streakScore, 0);
    // Paid or not, a table play is a move: leaving now counts as a loss.
    EXPECT_TRUE(model_->hasPlayed());
}

TEST_F(CardTableModelTest, UndoOfATableMoveCoversAgain)
{
    // Card 1 lies on cards 2 and 3; card 3 carries leaves and stays face up when covered again.
    CardData leafy = card(3, {1}, 4, 0);
    leafy.cl = 1;
    start(level({card(2, {1}, 3, 0), leafy, card(1, {}, 6, 0)}));
    EXPECT_FALSE(model_->canUndo()); // only the initial draw
    // With nothing to take back, undo() reports undone as false instead of touching the initial
    // card.
    EXPECT_FALSE(model_->undo().undone);

    setOpen(5, 2);
    const CardRef one = play(byId(1));
    ASSERT_TRUE(model_->card(byId(2)).faceUp);
    ASSERT_TRUE(model_->canUndo());
    const auto undo = model_->undo();
    EXPECT_TRUE(undo.undone);
    EXPECT_EQ(undo.kind, MoveKind::Table);
    // coveredAgain names only the cards that are turned face down. Card 3 is covered again as
    // well, but it stays face up and so is not listed.
    EXPECT_EQ(undo.coveredAgain, std::vector<CardRef>{byId(2)});
    EXPECT_FALSE(model_->card(byId(2)).faceUp);
    EXPECT_FALSE(model_->card(byId(2)).isFree());
    EXPECT_TRUE(model_->card(byId(3)).faceUp); // leaves keep it up
    EXPECT_FALSE(model_->card(byId(3)).isFree());
    // The CardRef from before the play is still good after the undo: the same card returns to the
    // table, and only the initial draw is left on the waste.
    EXPECT_TRUE(model_->onTable(one));
    EXPECT_EQ(model_->wasteCards().size(), 1u);
    EXPECT_EQ(model_->streak(), 0);
    EXPECT_EQ(model_->tableMoves(), 0);
    EXPECT_FALSE(model_->canUndo());
}

TEST_F(CardTableModelTest, UndoAfterADrawKeepsTheStreakAtZero)
{
    // Three stock cards: one goes to the initial draw, two are left to draw from.
    start(level({card(1, {}, 6, 0), card(2, {}, 9, 0)}, 3));
    setOpen(5, 0);
    play(byId(1));
    ASSERT_EQ(model_->streak(), 1);
    const CardRef drawn = draw();
    ASSERT_EQ(model_->streak(), 0);
    const auto undoDraw = model_->undo();
    EXPECT_EQ(undoDraw.kind, MoveKind::Stock);
    // The front of the stock is the next card to be drawn, so an undone draw must go back there,
    // face down.
    EXPECT_EQ(model_->stockCards().front(), drawn);
    EXPECT_FALSE(model_->card(drawn).faceUp);
    const auto undoPlay = model_->undo();
    EXPECT_EQ(undoPlay.kind, MoveKind::Table);
    // The draw had already reset the streak, and undoing it did not bring the streak back. Undoing
    // the play therefore starts from 0 and must stay at 0 instead of reaching -1.
    EXPECT_EQ(model_->streak(), 0);
    EXPECT_EQ(model_->tableMoves(), 0);
}

TEST_F(CardTableModelTest, UndoOfTheLastStockCardPutsItBack)
{
    // Two stock cards: the initial draw takes one, so the next draw empties the stock and its undo
    // has to refill an empty list.
    start(level({card(1, {}, 6, 0)}, 2));
    const CardRef last = draw();
    EXPECT_TRUE(model_->stockCards().empty());
    // Kept before the undo, because the redraw below must show this value and not a newly dealt
    // one.
    const int value = model_->card(last).data.num;
    ASSERT_TRUE(model_->undo().undone);
    EXPECT_EQ(model_->stockCards(), std::vector<CardRef>{last});
    // Drawn again it keeps the face it was dealt.
    EXPECT_EQ(model_->card(draw()).data.num, value);
}

TEST_F(CardTableModelTest, NoUndoOfTheBoosterWildCardOrWhileADrawFlies)
{
    start(level({card(1, {}, 6, 0)}, 4));
    draw();
    ASSERT_TRUE(model_->canUndo());
    // Drawn but not landed on purpose. Even the earlier, finished draw cannot be undone until this
    // one has landed.
    const CardRef flying = model_->drawFromStock(false).card;
    EXPECT_FALSE(model_->canUndo());
    EXPECT_FALSE(model_->undo().undone);
    model_->landStockDraw(flying);
    EXPECT_TRUE(model_->canUndo());
    // Undo looks at the move kind stored on the open card, so setting it here is enough to make
    // that card count as a booster's.
    model_->card(model_->openCard()).moveKind = MoveKind::WildBooster;
    EXPECT_FALSE(model_->canUndo());
    EXPECT_FALSE(model_->undo().undone);
    // The initial card and two draws. The refused undo calls removed none of them.
    EXPECT_EQ(model_->wasteCards().size(), 3u);
}

TEST_F(CardTableModelTest, TwoFaceCardsTurnOnEveryMoveAndBackOnUndo)
{
    // A two-face card has no value of its own. Each side is stored as suit * 13 + rank: 17 gives
    // suit 1 rank 4, and 48 gives suit 3 rank 9.
    CardData twoFace = card(2, {}, CardData::kNoFace, 30);
    twoFace.inversed = {13 + 4, 39 + 9}; // suit 1 rank 4, suit 3 rank 9
    start(level({card(1, {}, 6, 0), twoFace}, 4));
    const CardRef tf = byId(2);
    // Still the first side, so the initial draw did not turn it. The draw below is the first move
    // that does.
    EXPECT_EQ(model_->card(tf).data.num, 4);
    EXPECT_EQ(model_->card(tf).data.t, 1);
    draw();
    EXPECT_EQ(model_->card(tf).data.num, 9);
    EXPECT_EQ(model_->card(tf).data.t, 3);
    model_->undo();
    EXPECT_EQ(model_->card(tf).data.num, 4);
}

TEST_F(CardTableModelTest, FixedFirstDrawsOfTheTutorialLevels)
{
    struct Case
    {
        int level;
        int stock;
        int firstValue; // -1: not fixed
        int lastValue;
    };
    // Level 2 fixes both ends of the stock: 12 on the first draw and 7 on the last. With a single
    // stock card the first draw is also the last, and the 7 wins.
    constexpr Case kCases[] = {{1, 5, 5, -1},   {3, 5, 9, -1}, {11, 5, 1, -1}, {23, 5, 1, -1},
                               {501, 5, 6, -1}, {2, 5, 12, 7}, {2, 1, 7, 7}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " stock " << c.stock);
        start(level({card(1, {}, 6, 0)}, c.stock), c.level);
        EXPECT_EQ(model_->card(model_->openCard()).data.num, c.firstValue);
        // Starts from the initial draw, so that with a stock of one, where the loop does not run,
        // the check of the last value still has a card to look at.
        CardRef last = model_->openCard();
        while (!model_->stockCards().empty())
            last = draw();
        if (c.lastValue >= 0)
        {
            EXPECT_EQ(model_->card(last).data.num, c.lastValue);
        }
    }
}

TEST_F(CardTableModelTest, ObstaclesSpendTheOpenCard)
{
    CardData wheat = card(1, {}, 6, 0);
    wheat.l = 1;
    CardData bomb = card(2, {}, 6, 1);
    // Nine is high enough that the few moves made before this card is cleared do not bring its
    // bomb to zero.
    bomb.b = 9;
    CardData stone = card(4, {}, 6, 0);
    stone.tableValue1 = 2;
    start(level({wheat, bomb, card(3, {2}, 9, 0), stone}, 4));
    model_->card(byId(4)).data.tableValue1 = 2; // stone layers come from a medusa, not from the file
    setOpen(5, 0);
    const CardRef open = model_->openCard();

    // Card 1 is a 6 on an open 5 and would match, but the obstacle comes first: the tap asks for a
    // clear, not a play.
    ASSERT_EQ(model_->classifyTap(byId(1)), TapAction::ClearWheat);
    auto hit = model_->clearWheat(byId(1));
    EXPECT_TRUE(hit.hit);
    // The clear is paid for with the open card. That was the only waste card, so the waste is
    // empty and drawNeeded tells the caller to draw a new one.
    EXPECT_EQ(hit.spent, open);
    EXPECT_EQ(model_->card(byId(1)).data.l, 0);
    // Clearing wheat leaves the card on the table with its marker at 0, while the bomb card
    // further down is removed altogether.
    EXPECT_TRUE(model_->onTable(byId(1)));
    EXPECT_TRUE(model_->wasteCards().empty());
    EXPECT_TRUE(hit.drawNeeded);
    EXPECT_EQ(model_->streak(), 0);

    // Nothing while the waste is empty or its card still flies.
    EXPECT_FALSE(model_->clearBombCard(byId(2)).hit);
    const CardRef flying = model_->drawFromStock(false).card;
    EXPECT_FALSE(model_->clearBombCard(byId(2)).hit);
    model_->landStockDraw(flying);
    setOpen(5, 0);

    ASSERT_EQ(model_->classifyTap(byId(2)), TapAction::ClearBomb);
    const CardRef bombRef = byId(2);
    // A clear the tap does not ask for changes nothing.
    EXPECT_FALSE(model_->clearWheat(bombRef).hit);
    // The refused clear must not have spent the open card either.
    EXPECT_EQ(model_->wasteCards().size(), 1u);
    hit = model_->clearBombCard(bombRef);
    EXPECT_TRUE(hit.bombCardOff);
    EXPECT_FALSE(model_->onTable(bombRef));
    // Card 2 leaves the table like a played card does, so card 3 beneath it is freed in the same
    // step.
    EXPECT_EQ(hit.uncovered, std::vector<CardRef>{byId(3)});

    // The bomb clear used up the only waste card, so a new open card is needed before the stone
    // can be hit.
    draw();
    setOpen(5, 0);
    ASSERT_EQ(model_->classifyTap(byId(4)), TapAction::BreakStone);
    model_->breakStone(byId(4));
    // One hit takes one layer, from 2 to 1, so the stone needs a second open card.
    EXPECT_EQ(model_->card(byId(4)).data.tableValue1, 1);
}

TEST_F(CardTableModelTest, BombsTickOnEveryMoveAndReportTheExplosion)
{
    CardData bomb = card(1, {}, 3, 0);
    bomb.b = 2;
    start(level({bomb, card(2, {}, 9, 1)}, 5));
    EXPECT_EQ(model_->card(byId(1)).data.b, 2); // the initial draw does not tick
    EXPECT_TRUE(model_->landStockDraw(model_->drawFromStock(false).card).bombsExploded.empty());
    EXPECT_EQ(model_->card(byId(1)).data.b, 1);
    // The counter goes 2, 1, 0 over the two draws. The explosion is reported in the result of the
    // landing, so a caller that ignores that result misses it.
    const auto land = model_->landStockDraw(model_->drawFromStock(false).card);
    EXPECT_EQ(land.bombsExploded, std::vector<CardRef>{byId(1)});
}

TEST_F(CardTableModelTest, RankStepCardsMoveWithEveryMove)
{
    // var 1 steps the value up and var 2 steps it down, both with a wrap: 12 becomes 0 and 0
    // becomes 12. These exact values also show that the initial draw made no step; with one more,
    // card 1 would stand at 1.
    CardData up = card(1, {}, 12, 0);
    up.var = 1;
    CardData down = card(2, {}, 0, 2);
    down.var = 2;
    start(level({up, down}, 5));
    draw();
    EXPECT_EQ(model_->card(byId(1)).data.num, 0);  // king to ace
    EXPECT_EQ(model_->card(byId(2)).data.num, 12); // ace to king
}

TEST_F(CardTableModelTest, TapDispatchBySpecialKind)
{
    start(level({card(1, {}, 0, 8), card(2, {}, 0, 9), card(3, {}, 0, 10), card(4, {}, 0, 21), card(5, {}, 0, 23),
                 card(6, {}, 0, 0)},
                3));
    // Card 6 has value 0 and kind 0, which does not neighbour 9, so it gives the plain NoMatch
    // answer.
    setOpen(9, 0);
    EXPECT_EQ(model_->classifyTap(byId(1)), TapAction::Volcano);
    EXPECT_EQ(model_->classifyTap(byId(2)), TapAction::Sweep);
    EXPECT_EQ(model_->classifyTap(byId(3)), TapAction::KeyBonus);
    EXPECT_EQ(model_->classifyTap(byId(4)), TapAction::NoMatch); // no mole on the table
    EXPECT_EQ(model_->classifyTap(byId(5)), TapAction::ClearFlowers);
    EXPECT_EQ(model_->classifyTap(byId(6)), TapAction::NoMatch);
    // Two cards are left in the stock, and the back one is not the next to be drawn. Tapping it
    // still counts as a draw, so the whole pile can be tapped.
    EXPECT_EQ(model_->classifyTap(model_->stockCards().back()), TapAction::DrawStock);
    EXPECT_EQ(model_->classifyTap(model_->openCard()), TapAction::Ignored);
    // Turning card 6 into a mole changes the answer for card 4 although card 4 itself is
    // unchanged: kind 21 depends on what else lies free on the table.
    model_->card(byId(6)).data.t = 22;
    EXPECT_EQ(model_->classifyTap(byId(4)), TapAction::HitMole);
    // Kind 23 is offered by the hint; kind 21 is shaken once per free mole.
    EXPECT_EQ(model_->findRemovableCard(), byId(5));
    EXPECT_EQ(model_->shakeList(), (std::vector<CardRef>{byId(5), byId(4)}));
}

TEST_F(CardTableModelTest, LayoutDropsUnknownCoversAndUnusedKinds)
{
    // The reader accepts these; the table lays out what can be played.
    const std::string json = R"({"bottomNum": 3, "bottomCardRewardCoins": [], "wildCost": [1], "cardSendInterval": 0,
      "cardFlyInterval": 0, "passRate": 0, "sendCardPosY": 0, "starScores": [1, 2, 3],
      "desk": [{"id": 1, "o": [42, 1], "z": 140, "special": {"num": 20}, "t": 1},
               {"id": 2, "t": 13, "o": []},
               {"id": 3, "t": 31, "o": [2]}]})";
    // The cipher is applied to plain JSON to get the form that loadFromBytes() reads. This goes
    // round the packer, so the test can use values the packer might not write.
    std::vector<uint8_t> bytes(json.begin(), json.end());
    level_cipher::apply(bytes.data(), bytes.size());
    ASSERT_TRUE(LevelData::loadFromBytes(bytes, "odd"));
    CardTableModel table(40);
    ASSERT_TRUE(table.restart());
    // Card 2 has the unused kind 13 and is left out, so two of the three desk entries remain.
    ASSERT_EQ(table.tableCards().size(), 2u);
    const TableCard& first = table.card(table.tableCards()[0]);
    // Card 1 names id 42, which does not exist, and itself as covers. Neither may hold it down, or
    // it could not be played at all.
    EXPECT_TRUE(first.isFree());
    // The 140 in the file is limited to 99.
    EXPECT_EQ(first.data.z, 99);
    EXPECT_EQ(first.data.num, CardData::kNoFace); // 20 is no face value
    const TableCard& mirror = table.card(table.tableCards()[1]);
    EXPECT_TRUE(mirror.isFree()); // its cover was the skipped card
    // Kind 31 ends up as a flag on the card, the same flag that refuses any match in the match
    // rule test.
    EXPECT_EQ(mirror.data.kind31Flag, 1);
    EXPECT_TRUE(logContains("covered by id 42"));
    EXPECT_TRUE(logContains("kind 13"));
}

TEST_F(CardTableModelTest, StockSlotsAndDrawOrders)
{
    start(level({card(1)}, 21));
    ASSERT_EQ(model_->stockCards().size(), 20u);
    // Slots step 10 to the left: slot 1 is at -74 and slot 14 at -64 - 140 = -204. From there on
    // the slots share one place, so a large stock does not spread further.
    EXPECT_FLOAT_EQ(model_->stockPosition(0).x, -64.0f);
    EXPECT_FLOAT_EQ(model_->stockPosition(1).x, -74.0f);
    for (int n = 14; n < 20; ++n)
        EXPECT_FLOAT_EQ(model_->stockPosition(n).x, -204.0f);
    EXPECT_FLOAT_EQ(model_->stockPosition(3).y, -247.0f);
    EXPECT_FLOAT_EQ(model_->wastePosition().x, 74.0f);
    EXPECT_EQ(model_->stockZOrder(0), 80);
    // Slot 0 holds the next card to be drawn and must be above all the others, including those
    // that share a place.
    for (int n = 1; n < 20; ++n)
        EXPECT_LT(model_->stockZOrder(n), model_->stockZOrder(0));
    EXPECT_FLOAT_EQ(model_->stockY(), -247.0f);
    // The second constructor argument moves the stock: 1080 gives -265 where the default gives
    // -247.
    EXPECT_FLOAT_EQ(CardTableModel(1, 1080).stockY(), -265.0f);

    // One added stock card goes to a random place above the bottom card, never below it.
    const CardRef bottom = model_->stockCards().back();
    // The place is random, so one call proves little. Repeating it shows that the bottom card
    // stays last however the stock grows.
    for (int n = 0; n < 20; ++n)
    {
        const CardRef added = model_->addOneStockCard();
        EXPECT_EQ(model_->stockCards().back(), bottom);
        EXPECT_TRUE(model_->inStock(added));
        // An added card has no value yet.
        EXPECT_EQ(model_->card(added).data.num, CardData::kNoFace);
    }
    // With an empty stock there is no bottom card to stay above, so the new card simply becomes
    // the stock.
    CardTableModel empty(1);
    const CardRef only = empty.addOneStockCard();
    EXPECT_EQ(empty.stockCards(), std::vector<CardRef>{only});
}

TEST_F(CardTableModelTest, MultiTableLevelWithKeysIsPlayedToItsEnd)
{
    // Main table: 1 lies on 2; extra table 1: 3 lies on 4; extra table 2 (the last): one card.
    // Values run 6, 7, 8, 9, 10 from the open 5, so each card plays on the one before.
    LevelFile f = level({card(2, {1}, 7, 0), card(1, {}, 6, 1)}, 6);
    f.extraTablesCards = {{card(4, {3}, 9, 2), card(3, {}, 8, 3)}, {card(5, {}, 10, 0)}};
    start(f);
    EXPECT_EQ(model_->keyCards(), 1); // card 2 lies on no other card
    // The key sits on the card that covers no other, so it is the last one to come free. Card 1
    // lies on card 2 and gets none.
    EXPECT_TRUE(model_->card(byId(2)).keyCard);
    EXPECT_FALSE(model_->card(byId(1)).keyCard);
    EXPECT_FLOAT_EQ(model_->tableClearedDelay(), 2.0f);

    setOpen(5, 0);
    ASSERT_TRUE(model_->canPlayOnWaste(byId(1)));
    play(byId(1));
    EXPECT_EQ(model_->keyCards(), 1);
    // The key on card 2 is still there, so asking now reports NotCleared and does not change the
    // table.
    EXPECT_EQ(model_->endOfTable(), CardTableModel::TableEnd::NotCleared);
    ASSERT_TRUE(model_->canPlayOnWaste(byId(2)));
    const auto last = model_->playToWaste(byId(2));
    EXPECT_TRUE(last.keyCard);
    EXPECT_TRUE(last.tableEmptied);
    EXPECT_EQ(model_->keyCards(), 0);
    EXPECT_TRUE(model_->landOnWaste(model_->openCard()));
    // Saved before endOfTable(), because that call sets up the next table.
    const size_t waste = model_->wasteCards().size();
    const size_t stock = model_->stockCards().size();
    // endOfTable() not only answers but also moves on: when it returns NextTable, the table index
    // and the key count already belong to the new table. It should be called once for each cleared
    // table.
    ASSERT_EQ(model_->endOfTable(), CardTableModel::TableEnd::NextTable);
    EXPECT_EQ(model_->tableIndex(), 1);
    EXPECT_EQ(model_->keyCards(), 1);
    EXPECT_EQ(model_->wasteCards().size(), waste); // the stock and the waste stay
    EXPECT_EQ(model_->stockCards().size(), stock);
    // The new table's free cards are not turned up by endOfTable(), so this has to follow each
    // change of table before anything is played.
    model_->turnUpFreeCards();

    for (int id : {3, 4})
    {
        // The open card is carried over from the table before, a 7, so the 8 of card 3 plays on it
        // and the 9 of card 4 on that.
        ASSERT_TRUE(model_->canPlayOnWaste(byId(id))) << id;
        play(byId(id));
    }
    ASSERT_EQ(model_->endOfTable(), CardTableModel::TableEnd::NextTable);
    EXPECT_EQ(model_->tableIndex(), 2);
    EXPECT_EQ(model_->keyCards(), 0); // the last table has none
    // The delay is 2 seconds on the first table, which has a key, and 0 on the last, which has
    // none.
    EXPECT_FLOAT_EQ(model_->tableClearedDelay(), 0.0f);
    model_->turnUpFreeCards();
    ASSERT_TRUE(model_->canPlayOnWaste(byId(5)));
    play(byId(5));
    EXPECT_EQ(model_->endOfTable(), CardTableModel::TableEnd::Won);

    // Six stock cards less the initial draw leave 5, so the payout is 5 cards, 50 coins and five
    // scores of 500.
    const auto payout = model_->payOutStock();
    EXPECT_EQ(payout.cards, static_cast<int>(stock));
    EXPECT_EQ(payout.totalCoins(), static_cast<int>(stock) * 10);
    EXPECT_EQ(payout.scores, std::vector<int>(stock, 500));
}

TEST_F(CardTableModelTest, AnEmptyExtraTableIsPassedOver)
{
    // The packer refuses such a file; the reader still reads it and the level must not stall.
    const std::string json = R"({"bottomNum": 3, "bottomCardRewardCoins": [], "wildCost": [1], "cardSendInterval": 0,
      "cardFlyInterval": 0, "passRate": 0, "sendCardPosY": 0, "starScores": [1, 2, 3],
      "spare": {"desks": [{"desk": []}, {"desk": []}]}, "desk": [{"id": 1, "special": {"num": 6}, "t": 0}]})";
    std::vector<uint8_t> bytes(json.begin(), json.end());
    level_cipher::apply(bytes.data(), bytes.size());
    ASSERT_TRUE(LevelData::loadFromBytes(bytes, "empty spare"));
    // The main table and two extra ones that hold no cards.
    ASSERT_EQ(LevelData::getTableCount(), 3);
    model_ = std::make_unique<CardTableModel>(40);
    ASSERT_TRUE(model_->restart());
    model_->landStockDraw(model_->drawFromStock(true).card);
    setOpen(5, 0);
    play(byId(1));
    // One call passes over both empty tables and reports the win. If it stopped at NextTable the
    // player would face a table without a card to play.
    EXPECT_EQ(model_->endOfTable(), CardTableModel::TableEnd::Won);
}

TEST_F(CardTableModelTest, WinWithAnEmptyStockPaysNothing)
{
    // The single stock card becomes the initial open card, so nothing is left to be paid out.
    start(level({card(1, {}, 6, 0)}, 1));
    setOpen(5, 0);
    play(byId(1));
    ASSERT_EQ(model_->endOfTable(), CardTableModel::TableEnd::Won);
    EXPECT_EQ(model_->payOutStock().cards, 0);
    EXPECT_EQ(model_->payOutStock().totalCoins(), 0);
}

// --- Deal and difficulty -----------------------------------------------------------------------------

TEST(CardTableRules, EasyPercentByLevel)
{
    // Some rows worked out: from 11 to 19 the percent is 50 - level / 10, so 11 gives 48.9. From
    // 20 to 100 the rows fit 40 - (level - 20) / 8, so 27 gives 40 - 0.875 = 39.125. Level 3000
    // gives about 7.7.
    struct Case
    {
        int level;
        double percent;
    };
    // level | easy percent
    constexpr Case kCases[] = {{1, 100},
                               {3, 100},
                               {4, 50},
                               {10, 50},
                               {11, 48.9},
                               {19, 48.1},
                               {20, 40},
                               {27, 39.125},
                               {100, 30},
                               {300, 25 - 5.0 / 3},
                               {600, 19},
                               {1000, 15},
                               {3000, 10 - 10 * 2000.0 / 8700}};
    // The percents are fractions that binary floating point cannot all hold exactly, so they are
    // compared with a small tolerance.
    for (const Case& c : kCases)
        EXPECT_NEAR(CardTableModel::computeEasyPercent(c.level), c.percent, 1e-9) << c.level;
}

TEST(CardTableRules, BandTables)
{
    // The levels sit on the edges of the bands: 49 still belongs to the lower band and 50 opens
    // the next, and 3999 and 4000 do the same further up.
    EXPECT_EQ(CardTableModel::failurePenalty(49), 40);
    EXPECT_EQ(CardTableModel::failurePenalty(50), 35);
    EXPECT_EQ(CardTableModel::failurePenalty(799), 20);
    EXPECT_EQ(CardTableModel::failurePenalty(3999), 8);
    EXPECT_EQ(CardTableModel::failurePenalty(4000), 5);
    EXPECT_EQ(CardTableModel::streakBonus(27, 3), 14);
    EXPECT_EQ(CardTableModel::streakBonus(999, 2), 30);
    EXPECT_EQ(CardTableModel::streakBonus(1000, 3), 80);
}

TEST_F(CardTableModelTest, DifficultyOfAnAttempt)
{
    struct Case
    {
        const char* name;
        int level;
        DifficultyConfig config;
        int gameTime;
        int previous; // the difficulty before the start
        int difficulty;
        int stored; // slot 1 afterwards
    };
    constexpr int kNow = 1000000;
    // When an attempt sets the difficulty to -25 here, the stored percent becomes -25 too. In the
    // other rows the stored percent stays as it was, even where the difficulty falls to -69, -73
    // or -100.
    const Case kCases[] = {
        // A recent win, a stored percent at or below -E, a streak of 3: odd levels raise it, even keep it.
        {"streak even level", 26, {3, -50, kNow - 100, 0, 0}, kNow, 11, 11, -50},
        {"streak odd level", 27, {3, -50, kNow - 100, 0, 0}, kNow, 11, -25, -25},
        {"long absence", 600, {0, -50, kNow - 50000, 0, 2}, kNow, 0, -69, -50},
        {"stored above -E", 300, {0, 0, kNow - 100, 0, 0}, kNow, 0, -25, -25},
        {"losses without a streak", 300, {1, -90, kNow - 100, 0, 2}, kNow, 0, -73, -90},
        {"capped at 100", 30, {1, -90, 0, 0, 5}, kNow, 0, -100, -90},
        {"up to 25 nothing", 25, {3, -50, 0, 0, 0}, kNow, 7, 7, -50},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CardTableModel table(c.level);
        // Set to a known value first, so that rows which expect no change (11 and 7) can tell
        // "left alone" from "set to zero".
        table.setDifficulty(c.previous);
        // startAttempt() writes to the config it is given, so each row works on a copy and the
        // original stays available for the attempts check.
        DifficultyConfig config = c.config;
        table.startAttempt(config, c.gameTime);
        EXPECT_EQ(table.difficulty(), c.difficulty);
        EXPECT_EQ(config.storedPercent, c.stored);
        EXPECT_EQ(config.attempts, c.config.attempts + 1);
        EXPECT_EQ(table.attempt(), c.config.attempts + 1);
    }
}

TEST_F(CardTableModelTest, ReachEventOnceInTenStarts)
{
    CardTableModel table(345);
    DifficultyConfig config;
    int sent = 0;
    for (int i = 0; i < 300; ++i)
    {
        // The same config goes through all 300 starts, so its attempt count grows by one each
        // time. That is why the event data ends in i + 1.
        const auto startInfo = table.startAttempt(config, 0);
        if (startInfo.sendReachEvent)
        {
            ++sent;
            EXPECT_EQ(startInfo.reachEvent, "level_reach3");
            EXPECT_EQ(startInfo.reachData, "345@" + std::to_string(i + 1));
        }
    }
    // One in ten of 300 starts is about 30. The bounds are wide because the choice is random.
    EXPECT_GT(sent, 10);
    EXPECT_LT(sent, 60);
}

TEST(CardTableRules, RunLengthTakesTheLastMarkedEntry)
{
    // From 5 either 4 or 6 can be played, but after one of them the other is two steps away, so
    // the run is 1 and not 2.
    EXPECT_EQ(CardTableModel::chainLength({4, 6}, 5, 0), 1);
    EXPECT_EQ(CardTableModel::chainLength({6, 7, 8}, 5, 0), 3);
    EXPECT_EQ(CardTableModel::chainLength({0, 1}, 12, 0), 2); // the wrap
    EXPECT_EQ(CardTableModel::chainLength({}, 5, 0), 0);
    // The third argument is the length counted so far. Neither 100 nor 3 can follow a 9, so the 2
    // comes back unchanged.
    EXPECT_EQ(CardTableModel::chainLength({100, 3}, 9, 2), 2);
}

TEST_F(CardTableModelTest, BestValueAndDeadValues)
{
    start(level({card(1, {}, 3, 0), card(2, {}, 4, 1), card(3, {}, 9, 2)}));
    EXPECT_EQ(model_->getFreeCardValues(), (std::vector<int>{3, 4, 9}));
    // From 2, 3, 4 or 5 two cards play in a row (3 and 4); from 8 or 10 only the 9.
    for (int i = 0; i < 20; ++i)
    {
        // Several start values give the same longest run and one of them is picked at random, so
        // the loop accepts the whole range.
        const int v = model_->pickBestValue(model_->getFreeCardValues());
        EXPECT_TRUE(v >= 2 && v <= 5) << v;
    }
    // No playable value: the random start is returned.
    eng::random::seed(99);
    // The generator is seeded, read once and seeded again, so that pickBestValue() meets the same
    // first number. The expected value is that number modulo 13.
    const int expected = eng::random::next() % 13;
    eng::random::seed(99);
    EXPECT_EQ(model_->pickBestValue({100}), expected);
    // Dead values: no neighbour among 3, 4, 9.
    EXPECT_EQ(model_->deadValues(), (std::vector<int>{0, 1, 6, 7, 9, 11, 12}));
    EXPECT_EQ(model_->faceUpValues(), (std::set<int>{3, 4, 9}));
    // Neighbours wrap round, so 0 has 12 as well as 1.
    EXPECT_EQ(CardTableModel::neighbourValues(0), (std::set<int>{1, 12}));
    // 10 lives because it neighbours the 9. 0 has only 1 and 12 as neighbours and neither is
    // there. By the same rule 9 itself is dead, since 8 and 10 are missing, while 3 and 4 keep
    // each other alive.
    EXPECT_FALSE(CardTableModel::isValueDead(10, {3, 4, 9}));
    EXPECT_TRUE(CardTableModel::isValueDead(0, {3, 4, 9}));
}

TEST_F(CardTableModelTest, DealtValuesFollowTheDifficulty)
{
    start(level({card(1, {}, 3, 0), card(2, {}, 4, 1), card(3, {}, 9, 2)}), 40);
    // Read once before the loop. dealValue() only returns a value and lays no card, so the list
    // stays valid for all 30 rounds.
    const std::vector<int> dead = model_->deadValues();
    model_->setDifficulty(100); // always a dead value
    for (int i = 0; i < 30; ++i)
    {
        const int v = model_->dealValue(true);
        EXPECT_NE(std::find(dead.begin(), dead.end(), v), dead.end()) << v;
    }
    // At the other end the values come from the best starts for 3, 4 and 9, which are 2 to 5.
    model_->setDifficulty(-100); // always helpful
    for (int i = 0; i < 30; ++i)
    {
        const int v = model_->dealValue(true);
        EXPECT_TRUE(v >= 2 && v <= 5) << v;
    }
    // Level 3 deals helpful values only.
    CardTableModel easy(3);
    DifficultyConfig config;
    // The help percent is read after startAttempt(), which works it out for the level.
    easy.startAttempt(config, 0);
    EXPECT_FLOAT_EQ(easy.helpPercent(), 100.0f);
}

TEST_F(CardTableModelTest, RandomPoolFillsOnHalfTheFramesAndFallsBack)
{
    CardTableModel table(5);
    EXPECT_TRUE(table.randomPool().empty());
    eng::random::seed(5);
    const int fresh = eng::random::next();
    eng::random::seed(5);
    // Seeding twice with the same number shows that an empty pool falls back to the generator
    // itself.
    EXPECT_EQ(table.popRandom(), fresh); // empty pool: a fresh number
    int frames = 0;
    // The frame limit ends the loop even if the pool were to stop filling; the size check below
    // would then fail.
    while (table.randomPool().size() < CardTableModel::kMaxPool && frames < 2000)
    {
        table.update(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_EQ(table.randomPool().size(), CardTableModel::kMaxPool);
    EXPECT_GT(frames, 150); // about half the frames add one
    // A full pool must not grow, however many frames follow.
    table.update(1.0f / 60.0f);
    EXPECT_EQ(table.randomPool().size(), CardTableModel::kMaxPool);
    // Numbers are taken from the back, so the newest one is used first.
    const int top = table.randomPool().back();
    EXPECT_EQ(table.popRandom(), top);
}

TEST_F(CardTableModelTest, TapHintAfterFiveIdleSecondsOnEarlyLevels)
{
    for (int levelNumber : {4, 5})
    {
        start(level({card(1)}), levelNumber);
        int hints = 0;
        // Six seconds at 60 frames per second: long enough for one hint after five seconds, too
        // short for a second one.
        for (int f = 0; f < 60 * 6; ++f)
            hints += model_->update(1.0f / 60.0f) ? 1 : 0;
        EXPECT_EQ(hints, levelNumber <= 4 ? 1 : 0);
        // About one second has passed since the timer started again at five. This holds for level
        // 5 too, so the timer restarts even where no hint is shown.
        EXPECT_LT(model_->idleTime(), 1.1f);
    }
}

TEST_F(CardTableModelTest, SameSeedSameGame)
{
    const LevelFile f = level({card(2, {1}), card(3, {1}), card(1), card(4)}, 8);
    auto playThrough = [&]
    {
        // Seeded before start(), because setting up the table and the first draw already use
        // random numbers.
        eng::random::seed(4242);
        start(f, 30);
        std::vector<int> faces;
        while (!model_->stockCards().empty())
            faces.push_back(model_->card(draw()).data.num);
        // The table faces are compared along with the draws, so a change in the order of random
        // calls shows up in either place.
        for (CardRef ref : model_->tableCards())
            faces.push_back(model_->card(ref).data.num);
        return faces;
    };
    EXPECT_EQ(playThrough(), playThrough());
}

TEST_F(CardTableModelTest, FarmTokensAddUpToTwenty)
{
    std::vector<CardData> cards;
    for (int id = 1; id <= 10; ++id)
        cards.push_back(card(id, {}, 3, 0));
    start(level(cards));
    model_->placeCardRewards(false);
    // Without the flag no farm tokens are placed at all.
    for (CardRef ref : model_->tableCards())
        EXPECT_EQ(model_->card(ref).tokens.farm, 0);
    model_->placeCardRewards(true);
    int total = 0, carriers = 0;
    for (CardRef ref : model_->tableCards())
    {
        total += model_->card(ref).tokens.farm;
        carriers += model_->card(ref).tokens.farm > 0 ? 1 : 0;
    }
    // The tokens are split over three cards, but the sum and the number of carriers are fixed. No
    // seed is set, so both must hold for any split.
    EXPECT_EQ(total, 20);
    EXPECT_EQ(carriers, 3);
}

TEST_F(CardTableModelTest, JollySantaTokensMarkOneCardWhileTheEventRuns)
{
    std::vector<CardData> cards;
    for (int id = 1; id <= 10; ++id)
        cards.push_back(card(id, {}, 3, 0));
    // Reads model_ through this on each call, so the same lambda counts on whichever table start()
    // built last.
    const auto carriers = [this]
    {
        int n = 0;
        for (CardRef ref : model_->tableCards())
        {
            const int t = model_->card(ref).tokens.jollySanta;
            EXPECT_TRUE(t == 0 || t == 1) << t;
            n += t > 0 ? 1 : 0;
        }
        return n;
    };
    start(level(cards));
    model_->placeCardRewards(false);
    EXPECT_EQ(carriers(), 0); // not running
    // An end time in the future is what makes the event count as running. It is set on static
    // state, so it also holds for the models built afterwards.
    EventScheduler::setEventEndTime(EActivitiesType::JollySanta, getGameTime() + 1000);
    int marked = 0;
    // A single seed might draw 0 and mark nothing. Over twenty seeds each table must keep to the
    // quota and at least one must have a mark.
    for (uint32_t seed = 1; seed <= 20; ++seed)
    {
        eng::random::seed(seed);
        start(level(cards));
        model_->placeCardRewards(false);
        const int n = carriers();
        EXPECT_LE(n, 1); // a quota of one; a drawn 0 leaves the card unmarked
        marked += n;
    }
    EXPECT_GT(marked, 0);
    // The event times are shared by the whole process. Without this a later test would see the
    // event as running.
    EventScheduler::unloadEventConfigs();
}

TEST_F(CardTableModelTest, SnowmanRiderTokensMarkUpToFiveCardsWhileTheEventRuns)
{
    std::vector<CardData> cards;
    for (int id = 1; id <= 12; ++id)
        cards.push_back(card(id, {}, 3, 0));
    const auto carriers = [this]
    {
        int n = 0;
        for (CardRef ref : model_->tableCards())
        {
            const int t = model_->card(ref).tokens.snowman;
            // The amount is drawn from 0 to 6, so a chosen card can still end up without a token.
            EXPECT_TRUE(t >= 0 && t <= 6) << t;
            n += t > 0 ? 1 : 0;
        }
        return n;
    };
    start(level(cards));
    model_->placeCardRewards(false);
    EXPECT_EQ(carriers(), 0); // not running
    EventScheduler::setEventEndTime(EActivitiesType::SnowmanRider, getGameTime() + 1000);
    int marked = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed)
    {
        eng::random::seed(seed);
        start(level(cards));
        model_->placeCardRewards(false);
        const int n = carriers();
        EXPECT_LE(n, 5); // a quota of five; a drawn 0 leaves the card unmarked
        marked += n;
    }
    // Twenty tables with at most five cards each could give 100. More than 20 shows that tables
    // usually mark more than one card.
    EXPECT_GT(marked, 20);
    EventScheduler::unloadEventConfigs();
}

TEST_F(CardTableModelTest, OpenBoxTokensMarkAtMostTwoCardsWithTheNextBoxsCost)
{
    std::vector<CardData> cards;
    for (int id = 1; id <= 10; ++id)
        cards.push_back(card(id, {}, 3, 0));
    eng::KeyValueStore::shared().setString("open_box_config", "0*4*0*0*0*6*0*0*0*1*1*0*0*0*0*0*0");
    // Drops the config held in memory so that the string just stored is the one that gets read.
    LayerOpenBoxEvent::unloadConfig();
    EventScheduler::setEventEndTime(EActivitiesType::OpenBox, getGameTime() + 1000);
    int marked = 0;
    for (uint32_t seed = 1; seed <= 10; ++seed)
    {
        eng::random::seed(seed);
        start(level(cards));
        model_->placeCardRewards(false);
        int n = 0;
        for (CardRef ref : model_->tableCards())
        {
            const int t = model_->card(ref).tokens.openBox;
            // The amount is not random here: a marked card carries exactly the cost of the next
            // box.
            EXPECT_TRUE(t == 0 || t == LayerOpenBoxEvent::getNextBoxCost()) << t;
            n += t > 0 ? 1 : 0;
        }
        EXPECT_LE(n, 2);
        marked += n;
    }
    EXPECT_GT(marked, 10);
    EventScheduler::unloadEventConfigs();
    // Unloaded again so that the config of this test does not stay in memory for the next one.
    LayerOpenBoxEvent::unloadConfig();
}

} // namespace

TEST_F(CardTableModelTest, TreasureExpressTokensMarkAtMostFiveCardsWhileTheSaleRuns)
{
    std::vector<CardData> cards;
    // Twenty cards are far more than the quota of five, so the limit checked below comes from the
    // quota and not from a shortage of cards.
    for (int id = 1; id <= 20; ++id)
        cards.push_back(card(id, {}, 3, 0));
    EventScheduler::setEventEndTime(EActivitiesType::TreasureExpress, getGameTime() + 1000);
    int marked = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed)
    {
        eng::random::seed(seed);
        start(level(cards));
        model_->placeCardRewards(false);
        int n = 0;
        for (CardRef ref : model_->tableCards())
        {
            const int t = model_->card(ref).tokens.treasureExpress;
            EXPECT_TRUE(t >= 0 && t <= 6) << t;
            n += t > 0 ? 1 : 0;
        }
        EXPECT_LE(n, 5);
        marked += n;
    }
    // The most possible is 20 tables times 5 cards, 100. The low bound leaves room for cards whose
    // drawn amount was 0.
    EXPECT_GT(marked, 20);
    EventScheduler::unloadEventConfigs();
}

TEST_F(CardTableModelTest, EggSmashTokensMarkAtMostFiveCardsWhileTheEventRuns)
{
    std::vector<CardData> cards;
    for (int id = 1; id <= 20; ++id)
        cards.push_back(card(id, {}, 3, 0));
    EventScheduler::setEventEndTime(EActivitiesType::EggSmash, getGameTime() + 1000);
    int marked = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed)
    {
        eng::random::seed(seed);
        start(level(cards));
        model_->placeCardRewards(false);
        int n = 0;
        for (CardRef ref : model_->tableCards())
        {
            const int t = model_->card(ref).tokens.eggSmash;
            // Amounts go up to 2 here, so a drawn 0 is more of a risk than in the events with up
            // to 6, yet the same bound of more than 20 marks must be reached.
            EXPECT_TRUE(t >= 0 && t <= 2) << t;
            n += t > 0 ? 1 : 0;
        }
        EXPECT_LE(n, 5);
        marked += n;
    }
    EXPECT_GT(marked, 20);
    EventScheduler::unloadEventConfigs();
}
