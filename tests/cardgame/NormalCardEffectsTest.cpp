// The normal card's own effects on the headless stage: bomb, medusa and stone, wheat, rank step,
// mirror, flowers and woodpecker, each with its counters, sounds and timing on the frame clock.
// Each test puts its own stand-in in place of the marker the card's look draws.

#include "src/cardgame/CardNodeNormalEffects.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Skeleton.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Timeline.h"
#include "src/cardgame/CardNodeMedusaEffect.h"
#include "src/cardgame/CardNodeNormal.h"
#include "tests/cardgame/CardNodeTestSupport.h"

namespace
{

class NormalCardEffectsTest : public card_test::CardNodeTest
{
protected:
    void SetUp() override
    {
        CardNodeTest::SetUp();
        eng::Notifications::instance().addObserver(this, "show_lose", [this] { ++loses_; });
    }
    void TearDown() override
    {
        // The notification centre outlives the fixture and the lambda holds this, so the observer
        // has to go before the test object is destroyed.
        eng::Notifications::instance().removeAllObservers(this);
        CardNodeTest::TearDown();
    }

    /// One free normal card (the 5 of suit 2) with the given counters, built as the table builds it.
    template <class F> CardNodeNormal* single(F setCounters)
    {
        CardData c = level_test::card(1, {}, 5, 2);
        // The callback runs twice, here and again on the laid-out record, so it must assign fixed
        // values; an increment would count double.
        setCounters(c);
        layOut({c});
        // Counters the level file does not carry are set on the laid-out record.
        setCounters(mutableRecord(1));
        // Building comes last so that the node is created from a record that already has its
        // counters.
        return build<CardNodeNormal>(1);
    }
    // Swaps the marker of that name on the card's face for the given one and returns it. The face
    // holds the marker afterwards, so a test that looks at it after its removal needs its own
    // eng::Ptr.
    static eng::Node* addMarker(CardNodeNormal* card, const std::string& name, eng::Node* marker)
    {
        eng::Node* face = CardNodeNormalEffects::face(*card);
        // A function that returns a value cannot use ASSERT_NE, which returns without one.
        EXPECT_NE(face, nullptr);
        if (eng::Node* drawn = face->childByName(name))
            drawn->removeFromParent();
        face->addChild(marker, 0, name);
        return marker;
    }
    // Counts the direct children loaded from the layout file that the string table entry names;
    // deeper nodes are not searched. Effects are added to the card itself, so this tells whether
    // one is running.
    static int childrenFrom(eng::Node* node, int layoutEntry)
    {
        int n = 0;
        for (const auto& child : node->children())
            if (auto* root = dynamic_cast<eng::ui::LayoutRoot*>(child.get()))
                n += root->fileName() == getTableString(layoutEntry) ? 1 : 0;
        return n;
    }

    int loses_ = 0;
};

TEST_F(NormalCardEffectsTest, ABombTickShakesAndTheLastExplodes)
{
    CardNodeNormal* card = single([](CardData& c) { c.b = 2; });
    ASSERT_NE(card, nullptr);
    eng::Node* bomb = addMarker(card, "bomb", eng::ui::LayoutLoader::load(getTableString(4500)));
    eng::Node* shaker =
        eng::ui::child<eng::Node>(eng::ui::child<eng::Node>(bomb, getTableString(170)), getTableString(4503));
    // Starts tilted so that the reset to 0 can be seen; from an upright start that check would
    // pass without any reset.
    shaker->setRotation(12.0f);

    mutableRecord(1).b = 1; // the model's tick after a move
    CardNodeNormalEffects::playBombTick(*card);
    EXPECT_EQ(plays("twostoryOnto_gho_polymorphism"), 1u);
    EXPECT_FLOAT_EQ(shaker->rotation(), 0.0f); // set upright before it shakes
    stepFrames(3);
    EXPECT_NE(shaker->rotation(), 0.0f);
    stepSeconds(0.6); // three shakes of 0.2 s
    EXPECT_NEAR(shaker->rotation(), 0.0f, 0.01f);
    EXPECT_EQ(childrenFrom(card, 4578), 0);
    EXPECT_EQ(plays("twostoryOnto_fin_nut"), 0u);

    // The counter's value picks the effect: at 1 the bomb only shook, at 0 the explosion layout is
    // added to the card as well.
    mutableRecord(1).b = 0;
    CardNodeNormalEffects::playBombTick(*card);
    EXPECT_EQ(plays("twostoryOnto_fin_nut"), 1u);
    EXPECT_EQ(childrenFrom(card, 4578), 1);
    stepSeconds(CardNodeNormalEffects::kEffectSeconds + 0.05);
    EXPECT_EQ(childrenFrom(card, 4578), 0);
    EXPECT_EQ(loses_, 0); // the card table posts the loss for the bombs its model reports
}

TEST_F(NormalCardEffectsTest, BombCountedByTheModelIsAnimatedWithoutCountingAgain)
{
    CardNodeNormal* card = single([](CardData& c) { c.b = 1; });
    ASSERT_NE(card, nullptr);
    mutableRecord(1).b = 0; // the model's tick after a move
    CardNodeNormalEffects::playBombTick(*card);
    // A tick that counted for itself would leave -1 here.
    EXPECT_EQ(record(1).b, 0);
    EXPECT_EQ(childrenFrom(card, 4578), 1);
    stepSeconds(2.0);
    EXPECT_EQ(loses_, 0); // the card table posts the loss for the bombs its model reports
}

TEST_F(NormalCardEffectsTest, MedusaTurnsTheCardToStoneAndTwoHitsFreeIt)
{
    CardNodeNormal* card = single([](CardData& c) { c.st = 2; });
    ASSERT_NE(card, nullptr);
    CardNodeMedusaEffect* medusa = CardNodeNormalEffects::syncMedusaMarker(*card);
    ASSERT_NE(medusa, nullptr);
    EXPECT_EQ(CardNodeNormalEffects::syncMedusaMarker(*card), medusa); // one marker per card
    EXPECT_TRUE(medusa->countPanel()->isVisible());
    EXPECT_EQ(medusa->countText()->string(), "2");

    CardNodeNormalEffects::tickMedusa(*card);
    EXPECT_EQ(record(1).st, 1);
    EXPECT_EQ(plays("twostoryOnto_nam_casting"), 1u);
    EXPECT_EQ(medusa->countText()->string(), "1");

    // The count-down ends here: st goes 2, 1, 0, and on reaching 0 the card gets two layers of
    // stone in tableValue1.
    CardNodeNormalEffects::tickMedusa(*card);
    EXPECT_EQ(record(1).st, 0);
    EXPECT_EQ(record(1).tableValue1, 2);
    EXPECT_EQ(plays("twostoryOnto_ime_both"), 1u);
    EXPECT_EQ(medusa->timeline()->startFrame(), 245);
    EXPECT_EQ(medusa->timeline()->endFrame(), 300);
    CardNodeNormalEffects::tickMedusa(*card); // the count-down is over
    EXPECT_EQ(record(1).tableValue1, 2);

    CardNodeNormalEffects::playStoneEffect(*card);
    // Stops 0.05 s short of the delay, then steps 0.07 s to land 0.02 s past it, which pins the
    // moment from both sides.
    stepSeconds(CardNodeNormalEffects::kStoneDelay - 0.05);
    EXPECT_EQ(childrenFrom(card, 4583), 0);
    stepSeconds(0.07);
    EXPECT_EQ(childrenFrom(card, 4583), 1);
    EXPECT_FALSE(medusa->countPanel()->isVisible());
    EXPECT_TRUE(medusa->stonePanel()->isVisible());
    EXPECT_TRUE(medusa->secondLayer()->isVisible());
    EXPECT_FALSE(medusa->firstLayer()->isVisible());

    // With one layer left the hit swaps the second layer's picture for the first; with none left
    // it plays another sound and removes the marker.
    mutableRecord(1).tableValue1 = 1; // the model's break of one layer
    CardNodeNormalEffects::playStoneHit(*card);
    EXPECT_EQ(plays("twostoryOnto_sem_interacts"), 1u);
    stepSeconds(CardNodeNormalEffects::kStoneDelay + 0.02);
    EXPECT_TRUE(medusa->firstLayer()->isVisible());
    EXPECT_FALSE(medusa->secondLayer()->isVisible());

    // Keeps the marker alive once it leaves the card, so that its parent can still be read.
    eng::Ptr<eng::Node> keep = medusa;
    mutableRecord(1).tableValue1 = 0;
    CardNodeNormalEffects::playStoneHit(*card);
    EXPECT_EQ(plays("twostoryOnto_tea_queue"), 1u);
    stepSeconds(CardNodeNormalEffects::kStoneDelay - 0.05);
    EXPECT_NE(medusa->parent(), nullptr);
    stepSeconds(0.07);
    EXPECT_EQ(medusa->parent(), nullptr);
    // The stone effects leave after their time.
    stepSeconds(CardNodeNormalEffects::kEffectSeconds);
    EXPECT_EQ(childrenFrom(card, 4583), 0);
}

TEST_F(NormalCardEffectsTest, MarkerMadeForStoneShowsTheStoneFrame)
{
    CardNodeNormal* card = single([](CardData& c) { c.tableValue1 = 1; });
    ASSERT_NE(card, nullptr);
    CardNodeMedusaEffect* medusa = CardNodeNormalEffects::syncMedusaMarker(*card);
    ASSERT_NE(medusa, nullptr);
    // Frame 300 is where the turn to stone ends, so a card that is stone from the start skips the
    // animation.
    EXPECT_EQ(medusa->timeline()->currentFrame(), 300);
    EXPECT_TRUE(medusa->firstLayer()->isVisible());
    mutableRecord(1).tableValue1 = 0;
    // With st and tableValue1 both 0 there is nothing to mark, and the sync takes the existing
    // marker away.
    EXPECT_EQ(CardNodeNormalEffects::syncMedusaMarker(*card), nullptr);
    EXPECT_EQ(CardNodeNormalEffects::marker(*card, 4516), nullptr);
}

TEST_F(NormalCardEffectsTest, MirrorCopiesTheOpenCardWhileItsMarkerIsThere)
{
    CardNodeNormal* card = single([](CardData& c) { c.kind31Flag = 1; });
    ASSERT_NE(card, nullptr);
    CardNodeNormalEffects::marker(*card, 4529)->removeFromParent(); // the look's marker
    CardNodeNormalEffects::copyFace(*card, 3, 9);                   // no marker: nothing
    EXPECT_EQ(record(1).num, 5);
    EXPECT_EQ(record(1).kind31Flag, 1);

    eng::Node* mirror = addMarker(card, getTableString(4529), eng::ui::LayoutLoader::load(getTableString(4525)));
    // Suit 4 and number 13 are each refused while the other argument is valid, so each check is
    // tested alone. The card stays a 5 and the marker stays for the real copy below.
    CardNodeNormalEffects::copyFace(*card, 4, 9); // no such suit
    CardNodeNormalEffects::copyFace(*card, 1, 13);
    EXPECT_EQ(record(1).num, 5);
    EXPECT_EQ(plays("twostoryOnto_tea_share"), 0u);

    eng::Ptr<eng::Node> keep = mirror;
    CardNodeNormalEffects::copyFace(*card, 3, 9);
    EXPECT_EQ(record(1).num, 9);
    EXPECT_EQ(record(1).t, 3);
    EXPECT_EQ(record(1).kind31Flag, 0);
    EXPECT_EQ(plays("twostoryOnto_tea_share"), 1u);
    // The record changes within the call, but the marker stays for between 0.3 and 0.35 s.
    stepSeconds(0.3);
    EXPECT_NE(mirror->parent(), nullptr);
    stepSeconds(0.05);
    EXPECT_EQ(mirror->parent(), nullptr);
}

TEST_F(NormalCardEffectsTest, FlowersOpenAfterTheirDelayAndGo)
{
    CardNodeNormal* card = single([](CardData& c) { c.fl = 2; });
    ASSERT_NE(card, nullptr);
    eng::ui::LayoutRoot* flowers = eng::ui::LayoutLoader::load(getTableString(4513));
    addMarker(card, getTableString(4512), flowers);
    flowers->runTimeline()->play(50, 240, true);
    eng::Ptr<eng::Node> keep = flowers;

    CardNodeNormalEffects::openFlowers(*card);
    // The counter is cleared at once, ahead of the animation, so a second call finds nothing to
    // open.
    EXPECT_EQ(record(1).fl, 0);
    eng::Node* face = CardNodeNormalEffects::face(*card);
    // Counted from the call, the effect node appears between 2.1 and 2.2 s, and the flowers leave
    // between 3.3 and 3.4 s.
    stepSeconds(2.1);
    EXPECT_EQ(face->childByName("NodeEffectFlower"), nullptr);
    stepSeconds(0.1);
    ASSERT_NE(face->childByName("NodeEffectFlower"), nullptr);
    EXPECT_EQ(face->childByName("NodeEffectFlower")->position().x, 45.0f);
    stepSeconds(1.1);
    EXPECT_NE(flowers->parent(), nullptr);
    stepSeconds(0.1);
    EXPECT_EQ(flowers->parent(), nullptr);
    CardNodeNormalEffects::openFlowers(*card); // nothing left to open
    EXPECT_EQ(record(1).fl, 0);
}

TEST_F(NormalCardEffectsTest, WoodpeckerFliesUpThenHovers)
{
    CardNodeNormal* card = single([](CardData& c) { c.w = 1; });
    ASSERT_NE(card, nullptr);
    auto* bird = static_cast<eng::Skeleton*>(
        addMarker(card, getTableString(4498), eng::Skeleton::create("b.skel", "b.atlas", 0.9f)));
    // Hidden first, so that the visibility check proves the release shows the bird.
    bird->setVisible(false);
    CardNodeNormalEffects::releaseWoodpecker(*card);
    EXPECT_EQ(plays("twostoryOnto_equ_level"), 1u);
    EXPECT_TRUE(bird->isVisible());
    stepFrames(1);
    EXPECT_EQ(bird->currentAnimation(), "fly_start");
    // By now the take-off has given way to the hover, which loops.
    stepSeconds(0.85);
    EXPECT_EQ(bird->currentAnimation(), "fly_stop");
    EXPECT_TRUE(bird->isLooping());
}

} // namespace
