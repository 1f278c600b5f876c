/*
 * Tests the map widgets for stars, villa view, sound, villa collecting and lives by placing them
 * on a node in the scene, tapping them and stepping time. Widgets write to the shared store and
 * balances, and the tests read the effect back from there, from labels or from the popups added to
 * the scene. Two effects leave the widgets through hooks: the villa view through a notification
 * and the villa reward through a static callback. The fixture records both in its own members.
 */
#include "src/core/NodeLivesIcon.h"
#include "src/core/NodeSoundButton.h"
#include "src/core/NodeVillaCollect.h"
#include "src/core/NodeVillaStar.h"
#include "src/core/NodeVillaViewButton.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerLivesRefill.h"
#include "src/core/LivesManager.h"
#include "src/core/StarBalance.h"
#include "tests/common/GameTest.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

class MapHud : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        NodeVillaCollect::bShowVillaGift = false;
        // The callback is static but captures this fixture, so TearDown has to clear it before the
        // fixture is destroyed.
        NodeVillaCollect::openCollectReward = [this](int k) { rewards_.push_back(k); };
        eng::Notifications::instance().addObserver(this, "show_villa_view", [this] { ++villaViews_; });
    }
    void TearDown() override
    {
        // The observer's lambda also captures this fixture and must not stay registered after it.
        eng::Notifications::instance().removeAllObservers(this);
        NodeVillaCollect::openCollectReward = nullptr;
        NodeVillaCollect::bShowVillaGift = false;
        GameTest::TearDown();
    }
    /// A map node for a widget, in the scene.
    eng::Node* hudNode()
    {
        eng::Node* node = eng::Node::create();
        scene()->addChild(node);
        return node;
    }
    eng::KeyValueStore& kv() { return eng::KeyValueStore::shared(); }
    std::vector<int> rewards_;
    int villaViews_ = 0;
};

TEST_F(MapHud, VillaStarAddsNineToTheShownCountAndTheViewButtonsAskForTheVilla)
{
    StarBalance::setTopStarNum(12);
    NodeVillaStar* star = NodeVillaStar::create();
    star->setNodes(scene(), hudNode());
    EXPECT_EQ(star->label()->text(), "12");
    tapNode(star->button());
    stepFrames(1);
    // The tap raises the balance itself, 12 + 9 = 21, and the label follows it.
    EXPECT_EQ(StarBalance::getTopStarNum(), 21);
    EXPECT_EQ(star->label()->text(), "21");

    NodeVillaViewButton* view = NodeVillaViewButton::create();
    view->setNodes(scene(), hudNode());
    tapNode(view->button());
    stepFrames(1);
    EXPECT_EQ(villaViews_, 1);

    NodeSoundButton* sound = NodeSoundButton::create();
    sound->setNodes(scene(), hudNode());
    // The audio object is shared, so plays are compared with the count before the tap.
    const size_t taps = eng::Audio::instance().playCount("rainfall/twostoryOnto_htt_zoo.ogg");
    tapNode(sound->button());
    stepFrames(1);
    EXPECT_EQ(eng::Audio::instance().playCount("rainfall/twostoryOnto_htt_zoo.ogg"), taps + 1);
    // Still 1: the sound button must not ask for the villa.
    EXPECT_EQ(villaViews_, 1);
}

TEST_F(MapHud, VillaCollectShowsProgressAndAReachedTargetAdvancesToTheReward)
{
    // A target of -1 means there is none, for a step past the last, an unknown furniture number or
    // a negative one.
    struct Case
    {
        int furniture, step, target;
    };
    for (const Case& c :
         {Case{0, 0, 24}, Case{1, 0, 29}, Case{4, 0, 26}, Case{2, 1, -1}, Case{5, 0, -1}, Case{-1, 0, -1}})
        EXPECT_EQ(NodeVillaCollect::targetOf(c.furniture, c.step), c.target) << c.furniture << "/" << c.step;

    kv().setInt("furnitureIndex_2", 26);
    kv().setInt("villaCollectTimes_2", -4); // damaged: read as the first step
    eng::Node* node = hudNode();
    NodeVillaCollect* collect = NodeVillaCollect::create();
    collect->setNodes(scene(), 2, node);
    EXPECT_EQ(collect->label()->text(), "26/27");
    EXPECT_TRUE(node->isVisible());

    // Villa 2 needs 27 in its first step, so raising the stored index from 26 reaches the target
    // before the collect call looks at it.
    kv().setInt("furnitureIndex_2", 27);
    collect->collectVillaCom(100, 100);
    stepSeconds(1.35);
    // The sequence is checked at three moments: the step is stored by 1.35 s, the node is hidden
    // by 1.95 s with no reward opened yet, and the reward opens by 4.35 s. The advance is thus
    // saved before the reward shows.
    EXPECT_EQ(kv().getInt("villaCollectTimes_2", 0), 1);
    stepSeconds(0.6);
    EXPECT_FALSE(node->isVisible()); // no second step
    EXPECT_TRUE(rewards_.empty());
    stepSeconds(2.4);
    // The callback gets the villa's number, 2, and is called once.
    ASSERT_EQ(rewards_, std::vector<int>{2});
    EXPECT_TRUE(NodeVillaCollect::bShowVillaGift);
}

TEST_F(MapHud, LivesIconShowsLivesOrUnlimitedAndOpensTheFittingPopup)
{
    NodeLivesIcon* icon = NodeLivesIcon::create();
    icon->setNodes(scene(), hudNode());
    EXPECT_EQ(icon->countLabel()->text(), "5");
    EXPECT_FALSE(icon->perkBadge()->isVisible());
    // Setting up the icon stores the current game time as refill start even with all five lives. A
    // key left unset would read 0.
    EXPECT_EQ(kv().getInt("lose_lives_time", 0), getGameTime());

    GameItemStore::addCount(GameItem::BonusLivesRefillPercent, 10);
    LivesManager::setLives(0);
    // Waits past a second so that the icon can pick up the changed lives and perk.
    stepSeconds(1.1);
    EXPECT_EQ(icon->countLabel()->text(), "0");
    EXPECT_TRUE(icon->perkBadge()->isVisible());
    tapNode(icon->button());
    stepFrames(1);
    EXPECT_NE(scene()->childByName(LayerLivesRefill::kNodeName), nullptr);
    EXPECT_EQ(scene()->childByName(NodeLivesIcon::kLivesPopupName), nullptr);

    // The refill popup is removed first, so that the next tap meets a scene without it. With
    // unlimited time the same button opens the lives popup instead.
    scene()->removeChildByName(LayerLivesRefill::kNodeName);
    LivesManager::addUnlimitedLives(3600);
    stepSeconds(1.1);
    EXPECT_EQ(icon->countLabel()->text(), NodeLivesIcon::kUnlimitedText);
    tapNode(icon->button());
    stepFrames(1);
    EXPECT_NE(scene()->childByName(NodeLivesIcon::kLivesPopupName), nullptr);
}

// The lives popup opens while the player has lives: its words say how lives come back, never that
// they ran out (the refill popup says that).
TEST_F(MapHud, TheLivesPopupOfAPlayerWithLivesDoesNotSayTheyRanOut)
{
    NodeLivesIcon* icon = NodeLivesIcon::create();
    icon->setNodes(scene(), hudNode());
    LivesManager::setLives(3);
    stepSeconds(1.1);
    touchTap(icon->button());
    stepFrames(2);
    eng::Node* popup = scene()->childByName(NodeLivesIcon::kLivesPopupName);
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> shown;
    // A std::function captured by reference lets the lambda call itself for the children.
    const std::function<void(eng::Node*)> collect = [&](eng::Node* node)
    {
        // A hidden node hides its children too, so the whole branch is skipped and just words the
        // player can see are collected.
        if (!node->isVisible())
            return;
        if (auto* text = dynamic_cast<eng::ui::Text*>(node))
            shown.push_back(text->text());
        for (const auto& child : node->children())
            collect(child.get());
    };
    collect(popup);
    // Finding the title proves that texts were collected. With an empty list the loop below would
    // pass without checking anything.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Lives"), shown.end());
    for (const std::string& text : shown)
        EXPECT_EQ(text.find("Out of"), std::string::npos) << text;
}

} // namespace
