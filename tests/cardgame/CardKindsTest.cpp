// The special card kinds on the headless stage: the class each kind code builds, their looks by
// card theme, and their count-downs, fills and removals on the frame clock.

#include "engine/base/Random.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"
#include "src/cardgame/CardNodeAdd.h"
#include "src/cardgame/CardNodeBottle.h"
#include "src/cardgame/CardNodeDice.h"
#include "src/cardgame/CardNodeExtraKind.h"
#include "src/cardgame/CardNodeKind10.h"
#include "src/cardgame/CardNodeKind26.h"
#include "src/cardgame/CardNodeKind9.h"
#include "src/cardgame/CardNodeNormal.h"
#include "src/cardgame/CardNodeTumblerEven.h"
#include "src/cardgame/CardNodeTumblerOdd.h"
#include "src/cardgame/CardNodeVolcano.h"
#include "src/cardgame/CardNodeWild.h"
#include "src/cardgame/LevelFile.h"
#include "tests/cardgame/CardNodeTestSupport.h"

#include <set>

namespace
{

using card_test::CardNodeTest;

/// The effect layouts of that file playing on the card table.
int effectsOnTableOf(eng::Node* table, const std::string& file)
{
    // Just the table's direct children are looked at, so a layout nested inside a card node is not
    // counted. The cast yields null for children of other types and skips them. File names are
    // compared whole, extension included.
    int n = 0;
    for (const auto& child : table->children())
        if (auto* root = dynamic_cast<eng::ui::LayoutRoot*>(child.get()))
            n += root->fileName() == file ? 1 : 0;
    return n;
}

// One row feeds t, num and tu into a fresh record. className is compared both with the factory's
// class name and with the built node's typeName. An empty string also means that create returns
// null.
struct KindCase
{
    int t;
    int num;
    int tu;
    const char* className; // "" for a kind that is never laid out
    int kindAfter;         // t once the node has taken the record
};

// t | num | tu | class | t afterwards
constexpr KindCase kKinds[] = {
    {0, 3, 0, "CardNodeNormal", 0},
    {1, 3, 0, "CardNodeNormal", 1},
    {2, 3, 0, "CardNodeNormal", 2},
    {3, 3, 0, "CardNodeNormal", 3},
    {4, 3, 0, "", 4},
    {5, 3, 0, "CardNodeWild", 5},
    {6, 3, 0, "CardNodeAdd", 6},
    {7, 3, 0, "CardNodeDice", 7},
    {8, 3, 0, "CardNodeVolcano", 8},
    {9, 1, 0, "CardNodeExtraKind", 9},
    {9, 2, 0, "CardNodeKind9", 9},
    {9, -1, 0, "CardNodeKind9", 9},
    {10, 3, 0, "CardNodeKind10", 10},
    {11, 3, 0, "CardNodeKind10", 10},
    {12, 3, 0, "", 12},
    {20, 3, 0, "", 20},
    {21, 3, 0, "CardNodeKind21", 21},
    {22, 3, 0, "CardNodeMole", 22},
    {23, 3, 0, "CardNodeSpecial", 23},
    {24, 3, 0, "CardNodeRed", 24},
    {25, 3, 0, "CardNodeKind25", 25},
    {26, 3, 0, "CardNodeKind26", 26},
    {27, 3, 0, "", 27},
    {28, 3, 0, "", 28},
    {29, 3, 0, "CardNodeBottle", 29},
    {30, 3, 0, "CardNodeNormal", 30},
    {31, 3, 0, "CardNodeNormal", 31},
    {32, 3, 0, "CardNodeKind10", 10},
    {33, 3, 0, "CardNodeKind10", 10},
    {34, 3, 0, "CardNodeKind10", 10},
    {35, 3, 0, "", 35},
    {2, 3, 1, "CardNodeTumblerOdd", 90001},
    {8, 3, 3, "CardNodeTumblerOdd", 90001}, // the count decides before the kind
    {0, 3, 2, "CardNodeTumblerEven", 90002},
    {29, 3, 4, "CardNodeTumblerEven", 90002},
};

// Checks the choice of class apart from the building: classFor decides from the record, then
// create acts on the same record and may rewrite its t. The rows cover the cases where num or tu
// sways the choice, such as t 9, which gives CardNodeExtraKind for num 1 and CardNodeKind9 for num
// 2 or -1.
TEST_F(CardNodeTest, EveryKindCodeBuildsItsClass)
{
    for (const KindCase& k : kKinds)
    {
        SCOPED_TRACE("t " + std::to_string(k.t) + " num " + std::to_string(k.num) + " tu " + std::to_string(k.tu));
        CardData record = kindCard(1, k.t, k.num);
        record.tu = k.tu;
        // Asked before create, because create changes the record. A row with t 32 reads 10
        // afterwards, and one with t 8 and tu 3 reads 90001, so a later call would judge different
        // input.
        EXPECT_STREQ(CardNodeFactory::className(CardNodeFactory::classFor(record)), k.className);
        CardNode* node = CardNodeFactory::create(record);
        // A kind without a node must leave its record untouched, and there is no node to call, so
        // the row ends here.
        if (k.className[0] == '\0')
        {
            EXPECT_EQ(node, nullptr);
            EXPECT_EQ(record.t, k.t);
            continue;
        }
        ASSERT_NE(node, nullptr);
        EXPECT_STREQ(node->typeName(), k.className);
        EXPECT_EQ(record.t, k.kindAfter);
        // An unbound node builds and refreshes without a table.
        node->buildView();
        node->updateView();
        node->turnUpIfFree();
    }
    // Every kind a level may lay out has a node, and no other kind has one.
    for (int t = -1; t <= 40; ++t)
    {
        // The range runs past both ends of the table's kinds, from -1 to 40, so the level file's
        // rule and the factory's rule have to agree on unknown codes too. Adding a kind to one of
        // them alone fails here.
        CardData record = kindCard(1, t, 3);
        EXPECT_EQ(level_file::isLayoutKind(t), CardNodeFactory::classFor(record) != CardNodeClass::None) << t;
    }
}

// build hands the factory the table's own record by reference, so a kind rewritten by create shows
// up in the model. Cards 1 to 3 are dealt as 11, 32 and 34 and all read back as 10.
TEST_F(CardNodeTest, MembersBuildFromTheTableRecordWithTheirFixedKind)
{
    layOut({kindCard(1, 11), kindCard(2, 32), kindCard(3, 34), kindCard(4, 5), kindCard(5, 29), kindCard(6, 26)});
    for (int id = 1; id <= 3; ++id)
    {
        auto* node = build<CardNodeKind10>(id);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(record(id).t, 10);
        // Idle frames loop from the start.
        ASSERT_NE(node->cardTimeline(), nullptr);
        EXPECT_TRUE(node->cardTimeline()->isLooping());
        EXPECT_EQ(node->cardTimeline()->startFrame(), 430);
        EXPECT_EQ(node->cardTimeline()->endFrame(), 550);
    }
    ASSERT_NE(build<CardNodeWild>(4), nullptr);
    auto* bottle = build<CardNodeBottle>(5);
    ASSERT_NE(bottle, nullptr);
    // The new bottle rests at frame 10, which is also where the frames of its first fill begin.
    EXPECT_EQ(bottle->cardTimeline()->currentFrame(), 10);
    EXPECT_EQ(record(5).t, 29);
    ASSERT_NE(build<CardNodeKind26>(6), nullptr);
}

// One row names the theme, the kind and the images expected. With an empty face the test asks only
// that the face image differs from the back image.
struct ThemeCase
{
    int theme;
    int kind;
    const char* back;
    const char* face; // "" when the face keeps its own image
};

// card theme | kind | back image | face image
constexpr ThemeCase kThemes[] = {
    {1, 5, "device/filter/cons_singer.png", "device/filter/cons_singer.png"},
    {1, 6, "device/filter/cons_drop.png", "device/filter/cons_drop.png"},
    {1, 8, "device/filter/cons_delicious.png", ""},
    {2, 5, "device/past/gard_mobile.png", "device/past/gard_mobile.png"},
    {2, 7, "device/past/gard_worried.png", "device/past/gard_worried.png"},
    {2, 21, "device/past/gard_feature.png", ""},
    {4, 5, "images/cards4/poker_back5.png", "images/cards4/poker_back5.png"},
    {6, 6, "images/cards6/poker_back6.png", "images/cards6/poker_back6.png"},
    {3, 10, "images/cards3/poker_back.png", ""},
    {0, 5, "chopstick/chan_equivalence.png", "chopstick/chan_equivalence.png"},
    {7, 6, "chopstick/chan_hand.png", "chopstick/chan_hand.png"},
    {9, 9, "chopstick/chan_abstraction.png", ""},
};

// The theme is a static setting that the nodes read, so it is set before each node is created and
// built. The fixture's TearDown puts it back to 1, which keeps the last theme used from leaking
// into other tests.
TEST_F(CardNodeTest, BacksAndFacesFollowTheCardTheme)
{
    for (const ThemeCase& c : kThemes)
    {
        SCOPED_TRACE("theme " + std::to_string(c.theme) + " kind " + std::to_string(c.kind));
        GameConfig::card_theme = c.theme;
        CardData record = kindCard(1, c.kind, 2);
        CardNode* node = CardNodeFactory::create(record);
        ASSERT_NE(node, nullptr);
        node->buildView();
        // part walks down from the card's layout root by string-table entries: 170, then 824 for
        // the back or 1395 for the face. A missing step gives null, the cast keeps it null, and
        // the assertions below stop the test before it is used.
        auto* back = dynamic_cast<eng::Sprite*>(part(node, {170, 824}));
        auto* face = dynamic_cast<eng::Sprite*>(part(node, {170, 1395}));
        ASSERT_NE(back, nullptr);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(back->frameName(), c.back);
        if (c.face[0] != '\0')
            EXPECT_EQ(face->frameName(), c.face);
        else
            EXPECT_NE(face->frameName(), c.back);
    }
    // The jokers, the counters, the bottle and the tumblers keep their layout's images.
    GameConfig::card_theme = 1;
    // Theme 1 is used because its back images in the rows above all lie under device/filter.
    // Finding no such path in the frame name shows that the theme did not replace the layout's own
    // image.
    for (int kind : {24, 25, 26, 29})
    {
        CardData record = kindCard(1, kind, 2);
        CardNode* node = CardNodeFactory::create(record);
        node->buildView();
        auto* back = dynamic_cast<eng::Sprite*>(part(node, {170, 824}));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->frameName().find("device/filter"), std::string::npos) << kind;
    }
}

TEST_F(CardNodeTest, AddCardShowsItsCountAndDiceCardItsDraw)
{
    // A count of 0 is the edge case: both the digit and its plate are hidden, whereas 3 shows both
    // with the image num3.
    CardData zero = kindCard(1, 6, 0), three = kindCard(2, 6, 3);
    CardData dice[8];
    for (int n = 0; n < 8; ++n)
        dice[n] = kindCard(10 + n, 7, 9);
    // The table works on copies of these records. The values drawn by the dice nodes are therefore
    // read back through record(), not from the local array.
    std::vector<CardData> cards{zero, three};
    cards.insert(cards.end(), std::begin(dice), std::end(dice));
    layOut(cards);

    auto* none = build<CardNodeAdd>(1);
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->numberSprite()->isVisible());
    EXPECT_FALSE(none->numberPlate()->isVisible());
    auto* add = build<CardNodeAdd>(2);
    EXPECT_TRUE(add->numberSprite()->isVisible());
    EXPECT_TRUE(add->numberPlate()->isVisible());
    EXPECT_EQ(add->numberSprite()->frameName(), "chopstick/num3.png");

    // Collects the draws to show that they vary. With even odds, eight dice all agree about once
    // in 280,000 runs (6 / 6^8), so a failure here almost surely means a fixed value.
    std::set<int> seen;
    for (int n = 0; n < 8; ++n)
    {
        auto* card = build<CardNodeDice>(10 + n);
        ASSERT_NE(card, nullptr);
        const int d = card->dice();
        ASSERT_GE(d, 1);
        ASSERT_LE(d, 6);
        seen.insert(d);
        // The card was dealt with 9, which no die can show, so equality proves that the draw was
        // written into the table's record. The digit and die images must follow the same value.
        EXPECT_EQ(record(10 + n).num, d);
        EXPECT_EQ(card->diceSprite()->frameName(), "chopstick/redice" + std::to_string(d) + ".png");
        EXPECT_EQ(card->numberSprite()->frameName(), "chopstick/num" + std::to_string(d) + ".png");
        EXPECT_TRUE(card->numberPlate()->isVisible());
    }
    EXPECT_GT(seen.size(), 1u); // drawn, not fixed
}

// Follows one card through idle loop, flight to the centre, closing frames and removal. The steps
// build on each other, so a changed wait shifts the time at which the later checks look.
TEST_F(CardNodeTest, Kind10FliesOffOnceAndRemovesItself)
{
    layOut({kindCard(1, 33)});
    auto* card = build<CardNodeKind10>(1);
    ASSERT_NE(card, nullptr);
    // An off-centre, tilted start makes the flight's end visible: position 0, 0 and rotation 0
    // would prove nothing if the card began there.
    card->setPosition(300.0f, -120.0f);
    card->setRotation(15.0f);
    stepFrames(20);
    // A refresh after a move keeps the idle loop going rather than restarting it.
    const int frame = card->cardTimeline()->currentFrame();
    card->updateView();
    EXPECT_EQ(card->cardTimeline()->currentFrame(), frame);

    // The second call must be ignored. If it started another flight, the sound would be counted
    // twice.
    card->flyAway();
    card->flyAway(); // uncovered and tapped in one move
    EXPECT_EQ(plays("twostoryOnto_des_wrapper"), 1u);
    EXPECT_FALSE(card->touchWidget()->isTouchEnabled());
    EXPECT_EQ(card->localZ(), 60);
    stepSeconds(0.5);
    EXPECT_NEAR(card->positionX(), 0.0f, 0.01f);
    EXPECT_NEAR(card->positionY(), 0.0f, 0.01f);
    EXPECT_NEAR(card->scale(), 1.3f, 0.001f);
    EXPECT_NEAR(card->rotation(), 0.0f, 0.01f);
    // The flight ends at half a second, and one further frame lets the timeline switch from the
    // idle loop to frames 270 to 425.
    stepFrames(1);
    EXPECT_EQ(card->cardTimeline()->startFrame(), 270);
    EXPECT_EQ(card->cardTimeline()->endFrame(), 425);
    // A refresh during the fly-off does not bring the idle loop back.
    card->updateView();
    EXPECT_EQ(card->cardTimeline()->startFrame(), 270);
    EXPECT_EQ(card->parent(), table_);
    // Half a second and one frame have passed since flyAway. This step brings the total to
    // kFlySeconds less one frame, so the card must still be on the table; the three frames below
    // then carry it past the end.
    stepSeconds(CardNodeKind10::kFlySeconds - 0.5 - 2.0 / 60.0);
    EXPECT_EQ(card->parent(), table_);
    // Holds a reference of its own, since the table drops the node on removal and card->parent()
    // is read afterwards.
    eng::Ptr<CardNode> keep = card;
    stepFrames(3);
    EXPECT_EQ(card->parent(), nullptr);
}

TEST_F(CardNodeTest, ShakingKindsJitterUntilTheyFade)
{
    // Kind 9 splits by face value: num 1 builds the extra card and num 4 the sweep card.
    layOut({kindCard(1, 9, 1), kindCard(2, 9, 4), kindCard(3, 8)});
    auto* extra = build<CardNodeExtraKind>(1);
    auto* sweep = build<CardNodeKind9>(2);
    auto* volcano = build<CardNodeVolcano>(3);
    ASSERT_TRUE(extra && sweep && volcano);
    EXPECT_FALSE(extra->blinkPart()->isVisible());
    for (CardNode* card : {static_cast<CardNode*>(extra), static_cast<CardNode*>(sweep)})
        card->setPosition(200.0f, 100.0f);
    volcano->setPosition(-200.0f, 50.0f);
    eng::Node* face = part(sweep, {170, 1395});
    // Taken before the shaking starts, as the jitter is measured from this resting place. The loop
    // below allows offsets from -3 to +2 on both axes, with 0.01 to spare for rounding.
    const eng::Vec2 home = face->position();

    extra->flyAway();
    sweep->flyAway();
    volcano->flyAway();
    stepSeconds(0.5);
    for (CardNode* card :
         {static_cast<CardNode*>(extra), static_cast<CardNode*>(sweep), static_cast<CardNode*>(volcano)})
    {
        EXPECT_NEAR(card->positionX(), 0.0f, 0.01f);
        EXPECT_NEAR(card->scale(), 1.3f, 0.001f);
    }
    stepSeconds(0.25);
    EXPECT_TRUE(sweep->blinkPart()->isVisible());
    EXPECT_LT(sweep->blinkPart()->opacity(), 255);
    EXPECT_NE(sweep->shakePart()->rotation(), 0.0f);
    // The bounds alone would also pass for a face that never moves, so at least one of the 30
    // frames has to show an offset.
    bool moved = false;
    for (int n = 0; n < 30; ++n)
    {
        stepFrames(1);
        const eng::Vec2 p = face->position();
        ASSERT_GE(p.x, home.x - 3.01f);
        ASSERT_LE(p.x, home.x + 2.01f);
        ASSERT_GE(p.y, home.y - 3.01f);
        ASSERT_LE(p.y, home.y + 2.01f);
        moved = moved || p.x != home.x || p.y != home.y;
    }
    EXPECT_TRUE(moved);

    // Both nodes leave their parents during the fade and are still read afterwards, so the test
    // keeps them alive.
    eng::Ptr<eng::Node> keepFace = face;
    eng::Ptr<CardNode> keepVolcano = volcano;
    sweep->fadeAway();
    volcano->fadeAway();
    // Looks in the middle of the fade, when the face is already partly transparent. The next 0.3
    // seconds bring the total to 0.55, by which time the fade is over.
    stepSeconds(0.25);
    EXPECT_LT(face->opacity(), 255);
    stepSeconds(0.3);
    // The face is gone and stays still; the sweep card waits for the table, the volcano left.
    EXPECT_EQ(face->parent(), nullptr);
    EXPECT_EQ(sweep->parent(), table_);
    EXPECT_EQ(volcano->parent(), nullptr);
    // A shake still running on the detached face would move it during the next half second, so its
    // position is compared before and after.
    const eng::Vec2 last = face->position();
    stepSeconds(0.5);
    EXPECT_EQ(face->position().x, last.x);
    EXPECT_EQ(face->position().y, last.y);
    // The extra card goes on shaking until it is faded in turn.
    EXPECT_NE(part(extra, {170, 1395}), nullptr);
}

// The record changes as soon as countDown is called, while sound, frames and text follow on the
// frame clock. The even tumbler is watched through one count that leaves 1, the odd one through
// the count that reaches 0.
TEST_F(CardNodeTest, TumblersCountDownOncePerCardAndOpenAtZero)
{
    // The parity of tu picks the class and the kind given here is overwritten: tu 1 turns t 2 into
    // 90001, and tu 2 turns t 0 into 90002.
    CardData odd = kindCard(1, 2), even = kindCard(2, 0);
    odd.tu = 1;
    even.tu = 2;
    layOut({odd, even});
    auto* one = build<CardNodeTumblerOdd>(1);
    auto* two = build<CardNodeTumblerEven>(2);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(record(1).t, 90001);
    EXPECT_EQ(record(2).t, 90002);
    EXPECT_EQ(one->countText()->string(), "1");
    EXPECT_EQ(two->countText()->string(), "2");
    EXPECT_TRUE(two->cardTimeline()->isLooping());

    two->countDown();
    EXPECT_EQ(record(2).tu, 1);
    // Brackets the delay before the hit: silent at 0.2 seconds, sounding at 0.3. The text still
    // shows the old number then, and by 0.75 seconds it reads 1 and the idle loop is back.
    stepSeconds(0.2);
    EXPECT_EQ(plays("twostoryOnto_hel_thread_safe"), 0u);
    stepSeconds(0.1);
    EXPECT_EQ(plays("twostoryOnto_hel_thread_safe"), 1u);
    EXPECT_EQ(two->cardTimeline()->startFrame(), 130);
    EXPECT_EQ(effectsOnTableOf(table_, "twostoryOnto_refr_worried.csb"), 1);
    EXPECT_EQ(two->countText()->string(), "2");
    stepSeconds(0.45);
    EXPECT_EQ(two->countText()->string(), "1");
    EXPECT_TRUE(two->cardTimeline()->isLooping());
    EXPECT_EQ(two->cardTimeline()->startFrame(), 0);

    one->countDown();
    EXPECT_EQ(record(1).tu, 0);
    one->countDown(); // a tumbler at 0 takes no more cards
    // Waits out the whole count, so that a wrongly accepted second call would have had time to
    // play its sound again or take tu below 0.
    stepSeconds(CardNodeTumbler::kCountSeconds + 0.05);
    EXPECT_EQ(plays("twostoryOnto_bee_sock"), 1u);
    EXPECT_EQ(record(1).tu, 0);
    EXPECT_EQ(one->countText()->string(), "0");
    EXPECT_FALSE(one->cardTimeline()->isLooping());
    EXPECT_EQ(one->cardTimeline()->startFrame(), 160);
    EXPECT_EQ(one->cardTimeline()->endFrame(), 198);
}

TEST_F(CardNodeTest, CounterCardRunsDownAndDropsItsTop)
{
    CardData counter = kindCard(1, 26);
    // sn is the count that the card shows. s is given a value of 3 so that the check for 0 below
    // proves that building the node clears it.
    counter.sn = 2;
    counter.s = 3;
    layOut({counter});
    auto* card = build<CardNodeKind26>(1);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(record(1).s, 0); // never a sandglass
    EXPECT_EQ(card->countText()->string(), "2");
    ASSERT_NE(card->childByName("top"), nullptr);

    // The record, the sound and the frames change at once; the number on the card follows only
    // after kCountSeconds.
    card->countDown();
    EXPECT_EQ(record(1).sn, 1);
    EXPECT_EQ(plays("twostoryOnto_dif_battery"), 1u);
    EXPECT_EQ(card->cardTimeline()->startFrame(), 0);
    EXPECT_EQ(card->cardTimeline()->endFrame(), 50);
    stepSeconds(CardNodeKind26::kCountSeconds + 0.02);
    EXPECT_EQ(card->countText()->string(), "1");
    EXPECT_NE(card->childByName("top"), nullptr);

    // The last count, from 1 to 0, has its own sound. The top must stay for nearly all of
    // kCountSeconds and be gone 0.02 seconds after it, together with the change of the text to 0.
    card->countDown();
    EXPECT_EQ(plays("twostoryOnto_typ_loose"), 1u);
    stepSeconds(CardNodeKind26::kCountSeconds - 0.05);
    EXPECT_NE(card->childByName("top"), nullptr);
    stepSeconds(0.07);
    EXPECT_EQ(card->countText()->string(), "0");
    EXPECT_EQ(card->childByName("top"), nullptr);
    EXPECT_EQ(card->cardTimeline()->startFrame(), 55);
    EXPECT_EQ(card->cardTimeline()->endFrame(), 255);
    // At 0 a further call changes nothing: sn does not go negative and the sound count stays at 1.
    card->countDown();
    EXPECT_EQ(record(1).sn, 0);
    EXPECT_EQ(plays("twostoryOnto_typ_loose"), 1u);
}

TEST_F(CardNodeTest, BottleFillsThreeTimesWithNewSuitsAndGoes)
{
    layOut({kindCard(1, 29)});
    auto* bottle = build<CardNodeBottle>(1);
    ASSERT_NE(bottle, nullptr);
    std::set<int> suits;
    // Run on the new bottle and after both refills. The sprite is compared with the image name for
    // the suit held, so a refill that changed the suit but not the picture would fail.
    auto checkSuit = [&]
    {
        const int suit = bottle->requiredSuit();
        EXPECT_GE(suit, 0);
        EXPECT_LE(suit, 2); // never suit 3
        suits.insert(suit);
        EXPECT_EQ(bottle->suitSprite()->frameName(), CardNode::typeSpriteName(suit));
    };
    checkSuit();
    // fill | result | frames at once | frames after the refill delay
    struct Step
    {
        bool full;
        int from, to, laterFrom, laterTo;
    };
    // The first two fills return false. Fill one plays frames 10 to 32 at once and 32 to 169 after
    // the delay; fill two plays 170 to 192, then 193 to 409. The third is tested apart, because it
    // ends in removal instead of a refill.
    constexpr Step kSteps[] = {{false, 10, 32, 32, 169}, {false, 170, 192, 193, 409}};
    for (const Step& s : kSteps)
    {
        EXPECT_EQ(bottle->fill(), s.full);
        EXPECT_EQ(bottle->cardTimeline()->startFrame(), s.from);
        EXPECT_EQ(bottle->cardTimeline()->endFrame(), s.to);
        stepSeconds(CardNodeBottle::kRefillSeconds + 0.02);
        EXPECT_EQ(bottle->cardTimeline()->startFrame(), s.laterFrom);
        EXPECT_EQ(bottle->cardTimeline()->endFrame(), s.laterTo);
        checkSuit();
    }
    EXPECT_EQ(bottle->fillCount(), 2);
    EXPECT_TRUE(bottle->fill()); // full
    EXPECT_EQ(bottle->cardTimeline()->startFrame(), 410);
    // A full bottle refuses a fourth fill, and the count stays at 3.
    EXPECT_FALSE(bottle->fill());
    EXPECT_EQ(bottle->fillCount(), 3);
    eng::Ptr<CardNode> keep = bottle;
    // No time has passed since the third fill, so kEmptySeconds runs from here: the bottle is
    // still there 0.05 seconds before the end and gone 0.02 seconds after it.
    stepSeconds(CardNodeBottle::kEmptySeconds - 0.05);
    EXPECT_EQ(bottle->parent(), table_);
    stepSeconds(0.07);
    EXPECT_EQ(bottle->parent(), nullptr);

    // Over many bottles every suit but 3 is asked for.
    for (int n = 0; n < 60; ++n)
    {
        // The suit is drawn at random, hence the many bottles. With even odds, 60 draws miss one
        // of three suits less than once in ten billion runs (about 3 * (2/3)^60).
        CardData record = kindCard(1, 29);
        CardNode* node = CardNodeFactory::create(record);
        node->buildView();
        suits.insert(static_cast<CardNodeBottle*>(node)->requiredSuit());
    }
    EXPECT_EQ(suits, (std::set<int>{0, 1, 2}));
}

TEST_F(CardNodeTest, FreeObstaclesTurnUpAndCoveredOnesWait)
{
    // The second argument of card lists the cards lying on it, so card 3 waits under card 2 while
    // the other three are free.
    layOut({kindCard(1, 21), kindCard(2, 8), level_test::card(3, {2}, -1, 9), kindCard(4, 5)});
    for (int id = 1; id <= 4; ++id)
    {
        CardNode* node = build(id);
        ASSERT_NE(node, nullptr);
        // Gives the nodes a known start at frame 0, since the refresh in build may already have
        // changed what they show. Cards 1 and 2 must then reach 20, and cards 3 and 4 stay at 0.
        node->show(ShowType::FaceDown);
        node->turnUpIfFree();
        const bool free = table_->model().card(refOf(id)).isFree();
        // The wild card has no turning of its own; the free obstacles turn up.
        const bool turns = free && id != 4;
        EXPECT_EQ(node->shownFrame(), turns ? 20 : 0) << id;
    }
}

} // namespace
