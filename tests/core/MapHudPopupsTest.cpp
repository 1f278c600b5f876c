/*
 * Covers two map widgets that are attached to a scene and a node through setNodes and then react
 * to outside changes. The settings button takes its badge from the inbox and opens the settings
 * layer, while the coin bonus shows its node as long as its time runs. Inbox mails and
 * LayerSettings::type are static, so the fixture resets them on both sides of a test.
 */
#include "src/hub/NodeLevelCoinBonus.h"
#include "src/core/NodeSettingsButton.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "src/cardgame/LayerLevelComment.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/InboxMails.h"
#include "src/core/LayerSettings.h"
#include "tests/common/GameTest.h"

namespace
{

class MapHudPopups : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        InboxMails::mails().clear();
        // Starts at 1 so that the 0 checked after the tap proves the button set it.
        LayerSettings::type = 1;
    }
    void TearDown() override
    {
        InboxMails::mails().clear();
        LayerSettings::type = 0;
        GameTest::TearDown();
    }
    eng::Node* hudNode()
    {
        eng::Node* node = eng::Node::create();
        scene()->addChild(node);
        return node;
    }
};

TEST_F(MapHudPopups, SettingsButtonBadgeFollowsTheInboxAndOpensSettingsOnTheMapOnce)
{
    const std::string t = std::to_string(getGameTime());
    eng::KeyValueStore::shared().setString("inbox_mails", "2*800*0*" + t);
    NodeSettingsButton* button = NodeSettingsButton::create();
    button->setNodes(scene(), hudNode());
    EXPECT_TRUE(button->badge()->isVisible());
    EXPECT_TRUE(button->badgeTimeline()->isLooping());
    EXPECT_EQ(button->badgeTimeline()->startFrame(), 1);

    InboxMails::claim(0);
    // No frame is stepped before the checks, so the badge must be gone by the time post returns.
    eng::Notifications::instance().post("mail_changed");
    EXPECT_FALSE(button->badge()->isVisible());
    EXPECT_EQ(button->badgeTimeline()->currentFrame(), 0);

    tapNode(button->button());
    stepFrames(1);
    // The second tap comes while the settings are open. Children are counted by name below because
    // a lookup would not reveal a duplicate.
    tapNode(button->button());
    stepFrames(1);
    size_t settings = 0;
    for (const auto& child : scene()->children())
        settings += child->name() == LayerSettings::kName;
    EXPECT_EQ(settings, 1u);
    EXPECT_EQ(LayerSettings::type, 0);
}

TEST_F(MapHudPopups, LevelCoinBonusShowsOnlyWhileItsWindowRuns)
{
    eng::Node* node = hudNode();
    NodeLevelCoinBonus* bonus = NodeLevelCoinBonus::create();
    bonus->setNodes(scene(), node);
    EXPECT_EQ(bonus->name(), "ItemLevelCoin100Per");
    EXPECT_FALSE(node->isVisible());

    GameItemStore::addUnlimitedTime(GameItem::LevelCoinBonusTime, 90);
    stepSeconds(1.1);
    EXPECT_TRUE(node->isVisible());
    // Over a second of the 90 has passed, so the minute is checked and the seconds are left open.
    EXPECT_EQ(bonus->timeLabel()->text().substr(0, 3), "01:");
    tapNode(bonus->button());
    stepFrames(1);
    EXPECT_NE(scene()->childByName(LayerLevelComment::kNodeName), nullptr);
}

} // namespace
