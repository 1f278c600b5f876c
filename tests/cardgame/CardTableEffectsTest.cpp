// The special-card effects and boosters on small tables of the real card table layer, stepped on
// the frame clock: each effect reaches its end state, no effect leaves input locked, and cards
// that have left the table have no node left behind.

#include "src/cardgame/CardTableEffects.h"

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Skeleton.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Widget.h"
#include "src/cardgame/CardNode.h"
#include "src/cardgame/CardNodeBottle.h"
#include "src/cardgame/CardNodeMole.h"
#include "src/cardgame/CardNodeNormal.h"
#include "src/cardgame/CardNodeNormalEffects.h"
#include "src/cardgame/CardNodeSpecial.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LayerPlayLevel.h"
#include "src/cardgame/LevelData.h"
#include "src/core/GameItemStore.h"
#include "src/core/StringTable.h"
#include "src/core/GameConfig.h"
#include "src/core/UiTheme.h"
#include "tests/cardgame/LevelTestSupport.h"
#include "tests/common/GameTest.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

/// A card of a kind at a spot of its own, so taps reach it alone.
CardData at(int id, int kind, int num, float x, float y, std::vector<int> covers = {})
{
    CardData c = level_test::card(id, std::move(covers), num, kind);
    c.x = x;
    c.y = y;
    return c;
}

class CardTableEffectsTest : public testing_support::GameTest
{
protected:
    void TearDown() override
    {
        LevelData::clear();
        GameConfig::unload();
        LayerCardTable::isForbid = false;
        GameTest::TearDown();
    }

    /// Lays out the cards on a table in the running scene and steps past the deal. `edit` may set
    /// markers on the loaded records before the deal.
    void layOut(std::vector<CardData> cards, int stock = 10, const std::function<void()>& edit = {})
    {
        level_test::install(level_test::level(std::move(cards), stock));
        if (edit)
            edit();
        addTable();
        table_->restart();
        stepSeconds(4.0);
        ASSERT_FALSE(LayerCardTable::isForbid) << "the deal keeps input locked";
    }
    /// A table in the running scene where the level screen puts it: its origin at the screen's
    /// centre.
    void addTable()
    {
        table_ = new LayerCardTable();
        table_->autorelease();
        table_->setAnchor({0.0f, 0.0f});
        table_->setPosition(float(UiTheme::screenSize) / 2.0f, 360.0f);
        scene()->addChild(table_);
    }
    static CardData& loaded(int id)
    {
        for (CardData& c : LevelData::cards)
            if (c.id == id)
                return c;
        static CardData none;
        ADD_FAILURE() << "no loaded card " << id;
        return none;
    }
    CardTableModel& model() { return table_->model(); }
    CardTableEffects& effects() { return CardTableEffects::of(*table_); }
    /// The card of an id, on the table or anywhere in the model.
    CardRef refOf(int id) const
    {
        for (CardRef ref = 0; ref < table_->model().cardCount(); ++ref)
            if (table_->model().card(ref).data.id == id && table_->model().card(ref).moveKind == MoveKind::Table)
                return ref;
        ADD_FAILURE() << "no card " << id;
        return kNoCard;
    }
    bool onTable(int id) const { return table_->model().onTable(refOf(id)); }
    void tap(int id)
    {
        CardNode* node = table_->nodeOf(refOf(id));
        ASSERT_NE(node, nullptr) << "card " << id << " has no node";
        tapNode(node->touchWidget());
    }
    void play(int id)
    {
        CardNode* node = table_->nodeOf(refOf(id));
        ASSERT_NE(node, nullptr);
        table_->playTableCard(node);
    }
    /// Steps until input is free and no effect step is pending (at most `seconds`).
    void settle(double seconds = 12.0)
    {
        for (double t = 0.0; t < seconds; t += 0.1)
        {
            stepSeconds(0.1);
            if (!LayerCardTable::isForbid && effects().locks() == 0 && effects().pendingSteps() == 0 &&
                effects().busyCards() == 0)
                break;
        }
        stepSeconds(0.5);
    }
    /// What must hold after every effect: free input, no locks, and every card that has left
    /// the table and the piles has no node in the table's map and none under the table.
    void expectSettled()
    {
        // A won table keeps input locked for the won screen.
        EXPECT_TRUE(!LayerCardTable::isForbid || table_->isWon());
        EXPECT_EQ(effects().locks(), 0);
        const CardTableModel& m = model();
        for (CardRef ref = 0; ref < m.cardCount(); ++ref)
        {
            const bool somewhere = m.onTable(ref) || m.inStock(ref) ||
                                   std::find(m.wasteCards().begin(), m.wasteCards().end(), ref) != m.wasteCards().end();
            if (somewhere)
                continue;
            SCOPED_TRACE("card " + std::to_string(m.card(ref).data.id));
            CardNode* node = table_->nodeOf(ref);
            EXPECT_TRUE(node == nullptr || node->parent() == nullptr) << "a card that left keeps its node";
        }
        expectNoGoneCovers();
    }
    /// No table card is covered by an id that no table card has any more.
    void expectNoGoneCovers()
    {
        const CardTableModel& m = model();
        for (CardRef ref : m.tableCards())
            for (int id : m.card(ref).covers)
            {
                bool found = false;
                for (CardRef other : m.tableCards())
                    found = found || m.card(other).data.id == id;
                EXPECT_TRUE(found) << "card " << m.card(ref).data.id << " covered by gone id " << id;
            }
    }
    int stockSize() const { return static_cast<int>(table_->model().stockCards().size()); }

    LayerCardTable* table_ = nullptr;
};

TEST_F(CardTableEffectsTest, VolcanoHitsTheFreeCardsThenTheFirstSingleCovered)
{
    // Two free cards, three each covered by one card (ids 4..6 under 7..9), the volcano free.
    layOut({at(1, 8, 3, -500, 200), at(2, 0, 3, -300, 200), at(3, 1, 4, -100, 200), at(4, 2, 5, 100, 0, {7}),
            at(5, 3, 6, 300, 0, {8}), at(6, 0, 7, 500, 0, {9}), at(7, 5, 0, 100, 200), at(8, 5, 0, 300, 200),
            at(9, 5, 0, 500, 200)});
    const size_t waste = model().wasteCards().size();
    tap(1);
    EXPECT_TRUE(LayerCardTable::isForbid);
    EXPECT_FALSE(onTable(1));
    settle();
    // The free normal cards 2 and 3, then 4 and 5, the first single-covered ones; wild cards are
    // no targets.
    for (int id : {2, 3, 4, 5})
        EXPECT_FALSE(onTable(id)) << id;
    EXPECT_TRUE(onTable(6));
    EXPECT_EQ(model().wasteCards().size(), waste + 4);
    expectSettled();
}

TEST_F(CardTableEffectsTest, SweepTakesItsColourOrLeavesAlone)
{
    // A red sweep (value 1) with two red cards and a black one; a black sweep with none.
    layOut({at(1, 9, 1, -500, 200), at(2, 0, 3, -300, 200), at(3, 1, 8, -100, 200), at(4, 2, 5, 100, 200),
            at(5, 9, 2, 300, 200), at(6, 0, 5, 300, 0, {5})});
    tap(1);
    settle();
    EXPECT_FALSE(onTable(1));
    EXPECT_FALSE(onTable(2));
    EXPECT_FALSE(onTable(3));
    EXPECT_TRUE(onTable(4));
    expectSettled();
    // The black sweep's only black card went already: it leaves and uncovers card 6.
    play(4);
    settle();
    tap(5);
    settle();
    EXPECT_FALSE(onTable(5));
    EXPECT_TRUE(model().card(refOf(6)).isFree());
    expectSettled();
}

TEST_F(CardTableEffectsTest, MalletHitsTheFirstFreeMoleOnly)
{
    layOut({at(1, 21, 0, -400, 200), at(2, 22, 0, -100, 200), at(3, 22, 0, 200, 200), at(4, 0, 3, 200, 0, {2})});
    EXPECT_NE(dynamic_cast<CardNodeMole*>(table_->nodeOf(refOf(2))), nullptr);
    tap(1);
    EXPECT_TRUE(LayerCardTable::isForbid);
    settle();
    EXPECT_FALSE(onTable(1));
    EXPECT_FALSE(onTable(2));
    EXPECT_TRUE(onTable(3));
    EXPECT_TRUE(model().card(refOf(4)).isFree());
    expectSettled();
}

TEST_F(CardTableEffectsTest, FlowerCardOpensTheFreeFlowersAndLeaves)
{
    layOut({at(1, 23, 0, -400, 200), at(2, 0, 3, -100, 200), at(3, 1, 3, 200, 200), at(4, 2, 3, 200, 0, {3})}, 10,
           []
           {
               loaded(2).fl = 1;
               loaded(4).fl = 1;
           });
    auto* flower = dynamic_cast<CardNodeSpecial*>(table_->nodeOf(refOf(1)));
    ASSERT_NE(flower, nullptr);
    auto* opened = dynamic_cast<CardNodeNormal*>(table_->nodeOf(refOf(2)));
    ASSERT_NE(opened, nullptr);
    eng::Ptr<eng::Node> flowers = CardNodeNormalEffects::marker(*opened, 4512);
    ASSERT_TRUE(flowers);
    tap(1);
    EXPECT_FALSE(onTable(1));
    // A second tap during the removal look reaches nothing.
    tapNode(flower->touchWidget());
    // The free card's flowers open 2.1667 s on and go 1.1667 s later.
    stepSeconds(2.2);
    EXPECT_NE(flowers->parent(), nullptr);
    EXPECT_NE(CardNodeNormalEffects::face(*opened)->childByName("NodeEffectFlower"), nullptr);
    stepSeconds(1.2);
    EXPECT_EQ(flowers->parent(), nullptr);
    settle();
    EXPECT_EQ(model().card(refOf(2)).data.fl, 0);
    EXPECT_EQ(model().card(refOf(4)).data.fl, 1) << "a covered flower card keeps its flowers";
    expectSettled();
}

TEST_F(CardTableEffectsTest, WheatBombAndRankCardsPlayTheirLookAsTheModelCounts)
{
    // A wheat card (1), a bomb of two moves (2) and a king that steps up (3), all free.
    layOut({at(1, 0, 3, -400, 200), at(2, 1, 7, -100, 200), at(3, 2, 12, 200, 200)}, 10,
           []
           {
               loaded(1).l = 1;
               loaded(2).b = 2;
               loaded(3).var = 1;
           });
    int loses = 0;
    eng::Notifications::instance().addObserver(this, "show_lose", [&loses] { ++loses; });
    const auto sounds = [](const char* name)
    { return eng::Audio::instance().playCount(std::string("rainfall/") + name + ".ogg"); };
    const auto effects = [](eng::Node* card, int entry)
    {
        int n = 0;
        for (const auto& child : card->children())
            if (auto* root = dynamic_cast<eng::ui::LayoutRoot*>(child.get()))
                n += root->fileName() == getTableString(entry) ? 1 : 0;
        return n;
    };
    auto* wheatCard = dynamic_cast<CardNodeNormal*>(table_->nodeOf(refOf(1)));
    auto* bombCard = table_->nodeOf(refOf(2));
    ASSERT_NE(wheatCard, nullptr);
    ASSERT_NE(bombCard, nullptr);
    eng::Ptr<eng::Node> wheat = CardNodeNormalEffects::marker(*wheatCard, "wheat");
    ASSERT_TRUE(wheat);

    // The wheat takes the open card and blasts 0.3 s later; the card's refresh keeps it till then.
    model().card(refOf(1)).data.num = (model().card(model().openCard()).data.num + 1) % 13;
    tap(1);
    EXPECT_EQ(model().card(refOf(1)).data.l, 0);
    stepSeconds(CardNodeNormalEffects::kStoneDelay + 0.05);
    ASSERT_NE(wheat->parent(), nullptr);
    EXPECT_EQ(static_cast<eng::Skeleton*>(wheat.get())->currentAnimation(), "blast");
    EXPECT_EQ(effects(wheatCard, 4586), 1);
    stepSeconds(CardNodeNormalEffects::kEffectSeconds);
    EXPECT_EQ(wheat->parent(), nullptr);
    EXPECT_EQ(effects(wheatCard, 4586), 0);
    settle();

    // Each draw ticks the bomb with its shake and steps the king round to the ace, then the two.
    const size_t shakes = sounds("twostoryOnto_gho_polymorphism"), steps = sounds("twostoryOnto_pum_decision");
    tapNode(table_->nodeOf(model().stockCards().front())->touchWidget());
    stepSeconds(1.0);
    EXPECT_EQ(model().card(refOf(2)).data.b, 1);
    EXPECT_EQ(model().card(refOf(3)).data.num, 0);
    EXPECT_EQ(sounds("twostoryOnto_gho_polymorphism"), shakes + 1);
    EXPECT_EQ(sounds("twostoryOnto_pum_decision"), steps + 1);
    EXPECT_EQ(effects(bombCard, 4578), 0);
    tapNode(table_->nodeOf(model().stockCards().front())->touchWidget());
    stepSeconds(0.6);
    EXPECT_EQ(model().card(refOf(2)).data.b, 0);
    EXPECT_EQ(model().card(refOf(3)).data.num, 1);
    EXPECT_EQ(effects(bombCard, 4578), 1);
    EXPECT_EQ(sounds("twostoryOnto_fin_nut"), 1u);
    EXPECT_EQ(loses, 0);
    stepSeconds(CardNodeNormalEffects::kLoseDelay);
    EXPECT_EQ(loses, 1);
    eng::Notifications::instance().removeAllObservers(this);
}

TEST_F(CardTableEffectsTest, KeyCardBonusAddsThreeOrFourStockCardsTheFourthWild)
{
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u})
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        eng::random::seed(seed);
        layOut({at(1, 10, 0, -300, 200), at(2, 0, 3, 100, 200)});
        const std::vector<CardRef> before = model().stockCards();
        tap(1);
        EXPECT_TRUE(LayerCardTable::isForbid);
        settle();
        const auto& stock = model().stockCards();
        const int added = static_cast<int>(stock.size() - before.size());
        EXPECT_TRUE(added == 3 || added == 4) << added;
        int wild = 0;
        for (CardRef ref : stock)
            if (std::find(before.begin(), before.end(), ref) == before.end())
            {
                wild += model().card(ref).data.t == 5 ? 1 : 0;
                EXPECT_NE(table_->nodeOf(ref), nullptr);
            }
        EXPECT_EQ(wild, added == 4 ? 1 : 0);
        EXPECT_FALSE(onTable(1));
        expectSettled();
        table_->removeFromParent();
        LevelData::clear();
    }
}

TEST_F(CardTableEffectsTest, UncoveredAddAndDiceCardsPayTheirCountIntoTheStock)
{
    // Card 1 covers an add card of 3 and a dice card; playing it uncovers both.
    layOut({at(1, 0, 4, 0, 200), at(2, 6, 3, -200, 0, {1}), at(3, 7, 0, 200, 0, {1}), at(4, 21, 0, 500, 200)});
    const int dice = model().card(refOf(3)).data.num;
    ASSERT_GE(dice, 1);
    ASSERT_LE(dice, 6);
    const int stock = stockSize();
    play(1);
    settle();
    EXPECT_EQ(stockSize(), stock + 3 + dice);
    EXPECT_FALSE(onTable(2));
    EXPECT_FALSE(onTable(3));
    expectSettled();
}

struct MoveCase
{
    const char* name;
    std::function<void(CardData&, CardData&)> mark; // (played card 1, other card 2)
    std::function<void(CardTableEffectsTest&)> check;
};

class CardTableMoveEffectsTest : public CardTableEffectsTest
{
public:
    using CardTableEffectsTest::model;
    using CardTableEffectsTest::onTable;
    using CardTableEffectsTest::refOf;
    using CardTableEffectsTest::stockSize;
    int stockBefore = 0;
    /// Table cards whose record passes the test.
    int count(const std::function<bool(const CardData&)>& test) const
    {
        int n = 0;
        for (CardRef ref : table_->model().tableCards())
            n += test(table_->model().card(ref).data) ? 1 : 0;
        return n;
    }
};

TEST_F(CardTableMoveEffectsTest, WhatAPlayStartsRunsToItsEnd)
{
    // Card 1 is played; cards 2, 3, 6 and 7 are plain free cards, card 3 covers card 4, cards 6
    // and 7 cover card 5.
    const MoveCase cases[] = {
        {"woodpecker removes the first plain free card", [](CardData& p, CardData&) { p.w = 1; },
         [](CardTableEffectsTest& t) { EXPECT_FALSE(static_cast<CardTableMoveEffectsTest&>(t).onTable(2)); }},
        {"wild change turns a free normal card wild", [](CardData& p, CardData&) { p.ti = 1; },
         [](CardTableEffectsTest& t)
         {
             auto& m = static_cast<CardTableMoveEffectsTest&>(t);
             EXPECT_EQ(m.count([](const CardData& d) { return d.t == 5; }), 1);
         }},
        {"robot at its last count takes the top stock card", [](CardData&, CardData& o) { o.h = 1; },
         [](CardTableEffectsTest& t)
         {
             auto& m = static_cast<CardTableMoveEffectsTest&>(t);
             EXPECT_EQ(m.stockSize(), m.stockBefore - 1);
             EXPECT_EQ(m.model().card(m.refOf(2)).data.h, 1) << "the robot starts its count again";
         }},
        {"medusa at its last count turns the card to stone", [](CardData&, CardData& o) { o.st = 1; },
         [](CardTableEffectsTest& t)
         {
             auto& m = static_cast<CardTableMoveEffectsTest&>(t);
             EXPECT_EQ(m.model().card(m.refOf(2)).data.st, 0);
             EXPECT_EQ(m.model().card(m.refOf(2)).data.tableValue1, 2);
         }},
        {"flake at its end ices the free normal cards", [](CardData&, CardData& o) { o.sf = 1; },
         [](CardTableEffectsTest& t)
         {
             auto& m = static_cast<CardTableMoveEffectsTest&>(t);
             EXPECT_EQ(m.count([](const CardData& d) { return d.tableValue2 > 0; }), 2);
         }},
        {"sandglass ticks on a free card", [](CardData&, CardData& o) { o.s = 2; },
         [](CardTableEffectsTest& t)
         {
             auto& m = static_cast<CardTableMoveEffectsTest&>(t);
             EXPECT_EQ(m.model().card(m.refOf(2)).data.s, 1);
         }},
        {"sun at 0 takes cards off the table",
         [](CardData&, CardData& o)
         {
             o.t = 26;
             o.sn = 1;
         },
         [](CardTableEffectsTest& t)
         {
             auto& m = static_cast<CardTableMoveEffectsTest&>(t);
             // The free cards 3, 6 and 7, then card 4 under card 3: four at most.
             for (int id : {2, 3, 4, 6, 7})
                 EXPECT_FALSE(m.onTable(id)) << id;
             EXPECT_TRUE(m.model().card(m.refOf(5)).isFree());
         }},
        {"tumbler at its last count opens and leaves",
         [](CardData& p, CardData& o)
         {
             p.t = 2;
             o.tu = 1; // odd: takes suits 2 and 3
         },
         [](CardTableEffectsTest& t) { EXPECT_FALSE(static_cast<CardTableMoveEffectsTest&>(t).onTable(2)); }},
    };
    for (const MoveCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        layOut({at(1, 0, 4, -400, 200), at(2, 1, 7, -100, 200), at(3, 2, 9, 200, 200), at(4, 3, 9, 200, 0, {3}),
                at(5, 0, 2, 500, 0, {6, 7}), at(6, 1, 5, 400, 200), at(7, 2, 6, 600, 200)},
               10, [&] { c.mark(loaded(1), loaded(2)); });
        stockBefore = stockSize();
        play(1);
        settle();
        c.check(*this);
        expectSettled();
        table_->removeFromParent();
        LevelData::clear();
    }
}

TEST_F(CardTableEffectsTest, CountdownsTickOnPlaysAndNotOnDraws)
{
    // Card 1 is played; free beside it a sandglass (2), a snowflake (3), a timed blast (4), a
    // robot (5), a bomb (6) and a two-faced card (7).
    layOut({at(1, 0, 4, -500, 200), at(2, 1, 7, -300, 200), at(3, 2, 9, -100, 200), at(4, 26, 0, 100, 200),
            at(5, 3, 11, 300, 200), at(6, 0, 12, 500, 200), at(7, 1, 2, 0, -50)},
           10,
           []
           {
               loaded(2).s = 3;
               loaded(3).sf = 3;
               loaded(4).sn = 3;
               loaded(5).h = 3;
               loaded(6).b = 5;
               loaded(7).inversed = {2, 15};
           });
    struct Counts
    {
        int s, sf, sn, h, b;
        bool flipped;
    };
    auto counts = [&]
    {
        return Counts{model().card(refOf(2)).data.s,  model().card(refOf(3)).data.sf,
                      model().card(refOf(4)).data.sn, model().card(refOf(5)).data.h,
                      model().card(refOf(6)).data.b,  model().card(refOf(7)).twoFaceFlipped};
    };
    const Counts dealt = counts();
    tapNode(table_->nodeOf(model().stockCards().front())->touchWidget());
    settle();
    // A draw: the robot, the bomb and the two-faced card move; the countdowns wait.
    Counts c = counts();
    EXPECT_EQ(c.s, dealt.s);
    EXPECT_EQ(c.sf, dealt.sf);
    EXPECT_EQ(c.sn, dealt.sn);
    EXPECT_EQ(c.h, dealt.h - 1);
    EXPECT_EQ(c.b, dealt.b - 1);
    EXPECT_NE(c.flipped, dealt.flipped);

    play(1);
    settle();
    // A play: everything moves one step.
    c = counts();
    EXPECT_EQ(c.s, dealt.s - 1);
    EXPECT_EQ(c.sf, dealt.sf - 1);
    EXPECT_EQ(c.sn, dealt.sn - 1);
    EXPECT_EQ(c.h, dealt.h - 2);
    EXPECT_EQ(c.b, dealt.b - 2);
    EXPECT_EQ(c.flipped, dealt.flipped);
    expectSettled();
}

TEST_F(CardTableEffectsTest, ABottleFilledThreeTimesRemovesUpToThreeCardsAndLeaves)
{
    layOut({at(1, 29, 0, -500, 200), at(2, 0, 3, -300, 200), at(3, 0, 4, -100, 200), at(4, 0, 5, 100, 200),
            at(5, 1, 6, 300, 200), at(6, 2, 7, 500, 200), at(7, 21, 0, 0, -100)});
    auto* bottle = dynamic_cast<CardNodeBottle*>(table_->nodeOf(refOf(1)));
    ASSERT_NE(bottle, nullptr);
    for (int id : {2, 3, 4})
    {
        model().card(refOf(id)).data.t = bottle->requiredSuit();
        play(id);
        settle(2.0);
    }
    settle();
    EXPECT_FALSE(onTable(1));
    // Cards 5 and 6 were the only free normal cards left: both went.
    EXPECT_FALSE(onTable(5));
    EXPECT_FALSE(onTable(6));
    expectSettled();
}

TEST_F(CardTableEffectsTest, MirrorCopiesANormalOpenCardOnly)
{
    layOut({at(1, 0, 3, -300, 200), at(2, 0, 3, 100, 200)}, 10, [] { loaded(1).kind31Flag = 1; });
    const CardData open = model().card(model().openCard()).data;
    tap(1);
    EXPECT_TRUE(LayerCardTable::isForbid);
    settle();
    const CardData& mirror = model().card(refOf(1)).data;
    EXPECT_EQ(mirror.kind31Flag, 0);
    EXPECT_EQ(mirror.num, open.num);
    EXPECT_EQ(mirror.t, open.t);
    expectSettled();
    // A wild card on the waste is no face to copy: the tap only shakes.
    model().card(refOf(2)).data.kind31Flag = 1;
    ASSERT_TRUE(effects().useWildCardBooster(table_->toWorld({0.0f, 0.0f})));
    settle();
    tap(2);
    EXPECT_FALSE(LayerCardTable::isForbid);
    EXPECT_EQ(model().card(refOf(2)).data.kind31Flag, 1);
}

TEST_F(CardTableEffectsTest, WildCardBoosterLandsOnTheWasteAndIsNoUndo)
{
    layOut({at(1, 0, 3, -300, 200)});
    const size_t waste = model().wasteCards().size();
    LayerCardTable::isForbid = true;
    EXPECT_FALSE(effects().useWildCardBooster({0.0f, 0.0f})) << "refused while input is locked";
    LayerCardTable::isForbid = false;
    ASSERT_TRUE(effects().useWildCardBooster({0.0f, 0.0f}));
    settle();
    ASSERT_EQ(model().wasteCards().size(), waste + 1);
    const TableCard& top = model().card(model().openCard());
    EXPECT_EQ(top.data.t, 5);
    EXPECT_EQ(top.moveKind, MoveKind::WildBooster);
    EXPECT_FALSE(model().canUndo());
    // Any table card plays on it.
    EXPECT_TRUE(model().canPlayOnWaste(refOf(1)));
    expectSettled();
}

TEST_F(CardTableEffectsTest, StartBoostersRunInTheirOrderAndEndUnlocked)
{
    // Eight plain free cards and one covered card.
    std::vector<CardData> cards;
    for (int id = 1; id <= 8; ++id)
        cards.push_back(at(id, id % 4, id % 13, -560.0f + 160.0f * static_cast<float>(id - 1), 200));
    cards.push_back(at(9, 0, 3, 0, 0, {4}));
    layOut(cards);
    const int stock = stockSize();
    const size_t table = model().tableCards().size();
    int videoSteps = 0;
    LayerCardTable::isForbid = true;
    const float seconds = effects().runStartBoosters({true, true, true, true},
                                                     [&]
                                                     {
                                                         ++videoSteps;
                                                         LayerCardTable::isForbid = false;
                                                     });
    EXPECT_GT(seconds, 2.15f + 0.5f + 0.75f + 2.06f + 1.5f + 2.3f - 0.01f);
    stepSeconds(seconds + 4.0);
    settle();
    EXPECT_EQ(videoSteps, 1) << "with the clear-card booster the video step runs once, after it";
    // Three cards cleared onto the waste; one card became wild; dice and colour cards in the stock.
    EXPECT_EQ(model().tableCards().size(), table - 3);
    int wild = 0;
    for (CardRef ref : model().tableCards())
        wild += model().card(ref).data.t == 5 ? 1 : 0;
    EXPECT_EQ(wild, 1);
    int colour = 0;
    for (CardRef ref : model().stockCards())
        colour += model().card(ref).data.t == 24 || model().card(ref).data.t == 25 ? 1 : 0;
    EXPECT_EQ(colour, 2);
    EXPECT_GE(stockSize(), stock + 2 + 1);
    EXPECT_LE(stockSize(), stock + 2 + 6);
    expectSettled();
}

TEST_F(CardTableEffectsTest, TheDealEndsWithTheChosenBoostersEachSpentOnce)
{
    std::vector<CardData> cards;
    for (int id = 1; id <= 6; ++id)
        cards.push_back(at(id, id % 4, id % 13, -500.0f + 200.0f * static_cast<float>(id - 1), 200));
    level_test::install(level_test::level(cards, 10));
    int owned[7] = {};
    for (int item = 3; item <= 6; ++item)
    {
        GameItemStore::addCount(static_cast<GameItem>(item), 2);
        owned[item] = GameItemStore::getCount(static_cast<GameItem>(item));
    }
    LayerPlayLevel::isSelect = {false, true, true, true};
    addTable();
    table_->restart();
    stepSeconds(4.0);
    EXPECT_TRUE(LayerCardTable::isForbid) << "the boosters hold the start lock";
    settle(20.0);
    EXPECT_FALSE(LayerCardTable::isForbid);
    for (int item = 3; item <= 6; ++item)
        EXPECT_EQ(GameItemStore::getCount(static_cast<GameItem>(item)), owned[item] - (item == 3 ? 0 : 1)) << item;
    for (bool chosen : LayerPlayLevel::isSelect)
        EXPECT_FALSE(chosen);
    int wild = 0;
    for (CardRef ref : model().tableCards())
        wild += model().card(ref).data.t == 5 ? 1 : 0;
    EXPECT_EQ(wild, 1);
    expectSettled();
}

TEST_F(CardTableEffectsTest, AnEffectThatEmptiesTheTableWinsOnce)
{
    struct Case
    {
        const char* name;
        std::vector<CardData> cards;
        int tapped;
    };
    const Case cases[] = {
        {"volcano", {at(1, 8, 3, -300, 200), at(2, 0, 3, 0, 200), at(3, 1, 5, 300, 200)}, 1},
        {"sweep", {at(1, 9, 1, -300, 200), at(2, 0, 3, 0, 200), at(3, 1, 5, 300, 200)}, 1},
        {"mallet", {at(1, 21, 0, -300, 200), at(2, 22, 0, 0, 200)}, 1},
        {"key-card bonus", {at(1, 10, 0, -300, 200)}, 1},
        {"flowers", {at(1, 23, 0, -300, 200)}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        layOut(c.cards);
        const size_t wins = eng::Audio::instance().playCount("rainfall/twostoryOnto_rep_happy.ogg");
        tap(c.tapped);
        stepSeconds(12.0);
        EXPECT_TRUE(model().tableCards().empty());
        EXPECT_TRUE(table_->isWon());
        EXPECT_EQ(eng::Audio::instance().playCount("rainfall/twostoryOnto_rep_happy.ogg"), wins + 1);
        table_->removeFromParent();
        scene()->removeChildByName(getTableString(3247)); // the won screen
        LevelData::clear();
    }
}

TEST_F(CardTableEffectsTest, ATableWithEveryKindAndEveryBoosterPlaysToItsEnd)
{
    // Row one the tapped kinds and the counters, row two the move effects, row three what lies
    // on the add and dice cards and the marked normal cards.
    std::vector<CardData> cards = {
        at(1, 8, 3, -560, 250),        at(2, 9, 1, -420, 250),  at(3, 9, 2, -280, 250),  at(4, 10, 0, -140, 250),
        at(5, 21, 0, 0, 250),          at(6, 22, 0, 140, 250),  at(7, 23, 0, 280, 250),  at(8, 26, 0, 420, 250),
        at(9, 29, 0, 560, 250),        at(10, 0, 3, -560, 100), at(11, 1, 3, -420, 100), at(12, 6, 2, -280, 100, {20}),
        at(13, 7, 0, -140, 100, {21}), at(14, 0, 4, 0, 100),    at(15, 1, 5, 140, 100),  at(16, 2, 6, 280, 100),
        at(17, 3, 7, 420, 100),        at(18, 0, 8, 560, 100),  at(19, 1, 9, -560, -50), at(20, 2, 10, -280, -50),
        at(21, 3, 11, -140, -50),      at(22, 0, 2, 0, -50),    at(23, 1, 1, 140, -50),  at(24, 24, 0, 280, -50),
        at(25, 25, 0, 420, -50),
    };
    level_test::install(level_test::level(cards, 40));
    loaded(8).sn = 3;
    loaded(10).tu = 1; // takes black cards
    loaded(11).tu = 2; // takes red cards
    loaded(14).w = 1;
    loaded(15).ti = 1;
    loaded(16).sf = 2;
    loaded(17).h = 2;
    loaded(18).st = 2;
    loaded(19).s = 1;
    loaded(22).kind31Flag = 1;
    loaded(23).fl = 1;
    LayerPlayLevel::isSelect = {true, true, true, true};
    addTable();
    table_->restart();
    stepSeconds(4.0);
    settle(20.0);

    auto tapsOnItsOwn = [&](CardRef ref)
    {
        const int t = model().card(ref).data.t;
        return t == 8 || t == 9 || t == 10 || t == 23 || (t == 21 && model().classifyTap(ref) == TapAction::HitMole);
    };
    int moves = 0;
    while (!table_->isWon() && moves < 300)
    {
        ++moves;
        if (LayerCardTable::isForbid)
        {
            stepSeconds(0.25);
            continue;
        }
        CardRef next = kNoCard;
        for (CardRef ref : model().tableCards())
            if (model().card(ref).isFree() && !effects().isBusy(ref) && tapsOnItsOwn(ref))
            {
                next = ref;
                break;
            }
        if (next == kNoCard)
        {
            // A playable card, one that feeds the bottle first.
            next = model().findRemovableCard();
            auto* bottle = dynamic_cast<CardNodeBottle*>(table_->nodeOf(refOf(9)));
            for (CardRef ref : model().missedCards())
                if (bottle != nullptr && model().onTable(refOf(9)) &&
                    model().card(ref).data.t == bottle->requiredSuit())
                    next = ref;
        }
        // The mirror copies only a normal open card of value 0..12.
        const CardRef open = model().openCard();
        const bool copyable = open != kNoCard && model().card(open).data.isNormal() &&
                              model().card(open).data.num >= 0 && model().card(open).data.num <= 12;
        if (next == kNoCard && copyable && model().onTable(refOf(22)) && model().card(refOf(22)).data.kind31Flag > 0)
            next = refOf(22);
        if (next == kNoCard && !model().stockCards().empty())
            next = model().stockCards().front();
        if (next == kNoCard)
            break;
        if (CardNode* node = table_->nodeOf(next))
            touchTap(node->touchWidget());
        stepSeconds(0.6);
        expectNoGoneCovers();
    }
    stepSeconds(8.0);
    EXPECT_TRUE(table_->isWon()) << "after " << moves << " moves, " << model().tableCards().size() << " cards left";
    expectSettled();
    // Every special kind has left the table.
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
        EXPECT_FALSE(onTable(id)) << id;
}

TEST_F(CardTableEffectsTest, EffectsWithoutATargetDoNothingAndLeaveInputFree)
{
    // Card 1 is played; card 2 is the only other card and never a target (a mallet).
    struct Case
    {
        const char* name;
        std::function<void(CardData&)> mark; // on the played card 1
        const char* silentSound;             // a sound that must not play; "" for none
    };
    const Case cases[] = {
        {"woodpecker with no plain free card", [](CardData& p) { p.w = 1; }, "twostoryOnto_ato_cli"},
        {"wild change with no free normal card", [](CardData& p) { p.ti = 1; }, "twostoryOnto_ban_debugger"},
        {"flake with no card to ice", [](CardData& p) { p.sf = 1; }, "twostoryOnto_ban_debugger"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        layOut({at(1, 0, 4, -300, 200), at(2, 21, 0, 100, 200)}, 10, [&] { c.mark(loaded(1)); });
        const size_t sounds = eng::Audio::instance().playCount(std::string("rainfall/") + c.silentSound + ".ogg");
        play(1);
        EXPECT_FALSE(LayerCardTable::isForbid);
        settle();
        EXPECT_EQ(eng::Audio::instance().playCount(std::string("rainfall/") + c.silentSound + ".ogg"), sounds);
        EXPECT_TRUE(onTable(2));
        expectSettled();
        table_->removeFromParent();
        LevelData::clear();
    }
    // A robot firing over an empty stock takes nothing; the clear-card booster without a plain
    // free card keeps its uses.
    layOut({at(1, 0, 4, -300, 200), at(2, 1, 7, 100, 200)}, 1,
           []
           {
               loaded(2).h = 1;
               loaded(2).g = 1; // coins: no plain card
           });
    ASSERT_EQ(stockSize(), 0);
    play(1);
    settle();
    EXPECT_EQ(model().card(refOf(2)).data.h, 1);
    expectSettled();
    model().removeThreeCharges = 2;
    EXPECT_FLOAT_EQ(effects().useRemoveThreeBooster(), 2.3f);
    EXPECT_EQ(model().removeThreeCharges, 2);
    settle();
    EXPECT_TRUE(onTable(2));
}

TEST_F(CardTableEffectsTest, BoosterDurations)
{
    layOut({at(1, 0, 3, -300, 200)});
    model().removeThreeCharges = 0;
    EXPECT_FLOAT_EQ(effects().useRemoveThreeBooster(), 0.0f);
    EXPECT_FLOAT_EQ(effects().useWildOnTableBooster(0.0f), 2.06f);
    EXPECT_FLOAT_EQ(effects().useTwoJokersBooster(0.0f), 1.5f);
    const int stock = stockSize();
    const float dice = effects().useAddCardsBooster(0.0f);
    const int count = static_cast<int>((dice - 2.15f - 0.75f) / 0.5f + 0.5f);
    EXPECT_GE(count, 1);
    EXPECT_LE(count, 6);
    stepSeconds(dice + 2.0);
    settle();
    EXPECT_EQ(stockSize(), stock + 2 + count);
    expectSettled();
}

TEST_F(CardTableEffectsTest, ARestartMidEffectDropsItsStepsAndLock)
{
    layOut({at(1, 8, 3, -300, 200), at(2, 0, 3, 0, 200), at(3, 1, 3, 300, 200)});
    tap(1);
    stepSeconds(0.6);
    EXPECT_TRUE(LayerCardTable::isForbid);
    table_->restart();
    EXPECT_EQ(effects().locks(), 0);
    stepSeconds(6.0);
    EXPECT_FALSE(LayerCardTable::isForbid);
    EXPECT_TRUE(onTable(1));
    EXPECT_TRUE(onTable(2));
    expectSettled();
}

} // namespace
