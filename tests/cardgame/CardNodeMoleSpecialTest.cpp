// The mole and flower-clearing card nodes: their backs by card theme, the mole's skeleton, the
// turn-up of a free card only, and the flower card's removal on the frame clock.

#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "src/cardgame/CardNodeMole.h"
#include "src/cardgame/CardNodeSpecial.h"
#include "tests/cardgame/CardNodeTestSupport.h"

namespace
{

using card_test::CardNodeTest;

// One theme and the back that both kinds share under it. Themes 0 and 7 expect the same image, the
// one used when a theme has no back of its own here.
struct BackCase
{
    int theme;
    const char* back;
};

// card theme | back image
constexpr BackCase kBacks[] = {
    {1, "device/filter/cons_delicious.png"}, {2, "device/past/gard_feature.png"},   {3, "images/cards3/poker_back.png"},
    {4, "images/cards4/poker_back.png"},     {5, "images/cards5/poker_back.png"},   {6, "images/cards6/poker_back.png"},
    {0, "chopstick/chan_abstraction.png"},   {7, "chopstick/chan_abstraction.png"},
};

// Runs both kinds through the eight themes, with a new record and node each time because the image
// is chosen while the node is created and built. The nodes are not bound to a table, so the back
// cannot depend on one.
TEST_F(CardNodeTest, MoleAndFlowerCardBacksFollowTheCardTheme)
{
    for (int kind : {22, 23})
        for (const BackCase& c : kBacks)
        {
            SCOPED_TRACE("kind " + std::to_string(kind) + " theme " + std::to_string(c.theme));
            GameConfig::card_theme = c.theme;
            CardData record = kindCard(1, kind);
            CardNode* node = CardNodeFactory::create(record);
            ASSERT_NE(node, nullptr);
            EXPECT_STREQ(node->typeName(), kind == 22 ? "CardNodeMole" : "CardNodeSpecial");
            node->buildView();
            auto* back = dynamic_cast<eng::Sprite*>(part(node, {170, 824}));
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(back->frameName(), c.back);
        }
}

TEST_F(CardNodeTest, TheMoleIdlesOnItsTextNode)
{
    layOut({kindCard(1, 22)});
    auto* mole = build<CardNodeMole>(1);
    ASSERT_NE(mole, nullptr);
    ASSERT_NE(mole->mole(), nullptr);
    // The skeleton hangs under the face's node and is found there by name, so it moves along with
    // that node.
    EXPECT_EQ(part(mole, {170, 1395})->childByName("mole"), mole->mole());
    EXPECT_EQ(mole->mole()->position(), (eng::Vec2{25.0f, 115.0f}));
    EXPECT_EQ(mole->mole()->currentAnimation(), "mole_1");
    EXPECT_TRUE(mole->mole()->isLooping());
    mole->playHit();
    EXPECT_EQ(mole->mole()->currentAnimation(), "mole_2");
}

// Cards 1 and 2 name card 3 as lying on them and are covered; cards 4 and 5 have the same kinds
// but lie free, so the only difference is the cover.
TEST_F(CardNodeTest, OnlyAFreeMoleOrFlowerCardTurnsUp)
{
    // Card 3 lies on cards 1 and 2.
    layOut({level_test::card(1, {3}, CardData::kNoFace, 22), level_test::card(2, {3}, CardData::kNoFace, 23),
            level_test::card(3, {}, 4, 0), kindCard(4, 22), kindCard(5, 23)});
    for (int id : {1, 2, 4, 5})
    {
        SCOPED_TRACE(id);
        CardNode* node = build(id);
        ASSERT_NE(node, nullptr);
        // Read after build, whose refresh has already set a look. A covered card is compared with
        // that look, not with a fixed frame.
        const int before = node->shownFrame();
        node->turnUpIfFree();
        if (id <= 2)
            EXPECT_EQ(node->shownFrame(), before) << "a covered card does not change";
        else
            EXPECT_EQ(node->shownFrame(), 20);
    }
}

TEST_F(CardNodeTest, TheFlowerCardsRemovalLookEndsWithTheCardGone)
{
    layOut({kindCard(1, 23)});
    auto* card = build<CardNodeSpecial>(1);
    ASSERT_NE(card, nullptr);
    card->setPosition(200.0f, 100.0f);
    // Compared as a difference, so plays counted before this point do not matter. Two calls to
    // playRemove may add just one.
    const size_t sounds = plays("twostoryOnto_you_man");
    // Keeps the node alive once the table has let go of it, as its parent is still read at the
    // end.
    eng::Ptr<CardNode> keep = card;
    card->playRemove();
    card->playRemove(); // a second call does nothing
    EXPECT_EQ(plays("twostoryOnto_you_man"), sounds + 1);
    // By now the card has moved from 200, 100 to the centre, grown to 1.3 and gained the child
    // named by entry 1398.
    stepSeconds(0.55);
    EXPECT_EQ(card->position(), (eng::Vec2{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(card->scale(), 1.3f);
    EXPECT_NE(card->childByName(getTableString(1398)), nullptr);
    // Together with the 0.55 seconds already stepped, this ends 0.05 seconds after kRemoveSeconds.
    stepSeconds(CardNodeSpecial::kRemoveSeconds - 0.55 + 0.05);
    EXPECT_EQ(card->parent(), nullptr);
}

} // namespace
