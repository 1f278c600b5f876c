// The magic pair's entry layer on the real main scene and store: a paid play into the board, the
// shop when the tickets are short, the level-complete sequence (odd levels move the bar, even
// levels pay their chest, level 8 ends in the restart popup), damaged stored levels, the close,
// the start chain's entry and the map icon.

#include "src/minigames/LayerMagicPairEvent.h"

#include "src/cardgame/LayerGameScreen.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/core/CoinBalance.h"
#include "src/core/GameConfig.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerRewardClaim.h"
#include "src/core/LayerRewardClaim3.h"
#include "src/core/StarList.h"
#include "src/core/StringTable.h"
#include "src/minigames/LayerMagicPairBoard.h"
#include "src/minigames/LayerMagicPairHelp.h"
#include "src/minigames/LayerMagicPairRestart.h"
#include "src/minigames/LayerMagicPairShop.h"
#include "src/minigames/LayerMagicPairWinRow.h"
#include "src/core/LayerMiniGamePurchaseComplete.h"
#include "src/minigames/NodeMagicPairIcon.h"
#include "src/minigames/NodeMagicPairTicket.h"
#include "src/runner/LayerMonkeyRunEvent.h"
#include "src/runner/LayerMonkeyRunStart.h"
#include "src/runner/NodeMonkeyRunTicket.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/base/Clock.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

namespace
{

using Entry = LayerMagicPairEvent;
using Slot = MagicPairConfig;

// The fixture runs the entry layer on the real map scene. Tests write the stored slots first, then
// add the layer and let time pass, and compare what the store holds with what the layer shows.
// Several tests open the layer repeatedly in a loop on one map, so they remove it, or the board
// that replaced it, before the next case.
class MagicPairEntryTest : public testing_support::LevelLoopTest
{
protected:
    void SetUp() override
    {
        LevelLoopTest::SetUp();
        // Run after the base set-up, so that the slots are read from this test's store and not
        // from a list that an earlier test left in memory.
        StarList::unloadAll();
        // The map's own first guides are past, so nothing else opens over it.
        store().setInt("top_star_num", 0);
        store().setInt("level_quest", 1);
        store().setInt("merge_guide", 3);
        store().setInt("monthly_guide", 2);
        // The event window is opened far ahead, so it cannot run out while a test lets seconds
        // pass. The icon test sets its own short window.
        EventScheduler::setEventEndTime(EActivitiesType::MagicPair, getGameTime() + 100000);
    }
    void TearDown() override
    {
        StarList::unloadAll();
        LevelLoopTest::TearDown();
    }
    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    static std::string entryName() { return getTableString(Entry::kNameEntry); }
    static std::string boardName() { return getTableString(LayerMagicPairBoard::kNameEntry); }
    // Writes three of the six slots. Boosters, guide step and popup time keep their values, so a
    // test that depends on those has to set them itself.
    static void setSlots(int level, int won, int tickets)
    {
        LayerMagicPairBoard::saveConfig(Slot::Level, level);
        LayerMagicPairBoard::saveConfig(Slot::LevelWon, won);
        LayerMagicPairBoard::saveConfig(Slot::Tickets, tickets);
    }
    // Null while the running scene is not the map. openEntry() uses this to start the map once and
    // reuse it for later cases.
    static SceneMain* map() { return dynamic_cast<SceneMain*>(eng::Stage::instance().runningScene()); }
    /// The map with the entry layer added on it as the icon and the start chain add it.
    Entry* openEntry()
    {
        if (!map())
        {
            runMap(12, EnterLevelFromType::Launch);
            stepSeconds(1); // past the intro's touch blocker
        }
        Entry* entry = Entry::create();
        map()->addChild(entry, 0, entryName());
        stepFrames(1);
        return entry;
    }
    // Counts the map's direct children by type. A lookup by name would find one layer and not
    // reveal that a second had been added.
    template <class T> static int countOnMap()
    {
        int n = 0;
        for (eng::Node* child : map()->children())
            n += dynamic_cast<T*>(child) != nullptr ? 1 : 0;
        return n;
    }
    static std::string storedList() { return store().getString(LayerMagicPairBoard::kConfigKey); }
};

TEST_F(MagicPairEntryTest, APlaySpendsTheTicketsAtOnceAndOpensTheBoardShortTicketsOpenTheShop)
{
    // One ticket short of the 30 that a play of level 1 costs, so the play button must lead to the
    // shop and leave the 29 alone.
    setSlots(1, 0, 29);
    Entry* entry = openEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->noTicketsMark()->isVisible());
    EXPECT_EQ(entry->ticketsText()->text(), "29");
    tapNode(entry->button(Entry::kTagPlay));
    stepFrames(1);
    EXPECT_NE(map()->childAs<LayerMagicPairShop>(LayerMagicPairShop::kName), nullptr);
    EXPECT_EQ(LayerMagicPairBoard::readConfig(Slot::Tickets), 29);
    map()->childByName(LayerMagicPairShop::kName)->removeFromParent();
    tapNode(entry->button(Entry::kTagHelp));
    stepFrames(1);
    EXPECT_NE(map()->childAs<LayerMagicPairHelp>(LayerMagicPairHelp::kName), nullptr);
    map()->childByName(LayerMagicPairHelp::kName)->removeFromParent();

    // The tickets change while the layer is already open. Its mark has to follow within about a
    // second without the layer being opened again.
    LayerMagicPairBoard::saveConfig(Slot::Tickets, 30);
    stepSeconds(1.1);
    EXPECT_FALSE(entry->noTicketsMark()->isVisible());
    tapNode(entry->button(Entry::kTagPlay));
    // Read right after the tap, long before the board exists. The tickets are gone from the store
    // at the start of the transition, so ending it early gives no free play.
    EXPECT_EQ(LayerMagicPairBoard::readConfig(Slot::Tickets), 0);
    EXPECT_FALSE(entry->button(Entry::kTagPlay)->isEnabled());
    // Nothing leaves the paid transition: neither a second play nor the close.
    tapNode(entry->button(Entry::kTagClose));
    // The board is not there after 3.2 s but is after 3.5 s. The close tapped above must not take
    // effect at any time in between.
    stepSeconds(3.2);
    EXPECT_EQ(map()->childByName(boardName()), nullptr);
    stepSeconds(0.3);
    EXPECT_NE(map()->childAs<LayerMagicPairBoard>(boardName()), nullptr);
    EXPECT_EQ(map()->childByName(entryName()), nullptr);
    // Still 0 and not -30, so the play was charged once even though the transition ran for several
    // seconds.
    EXPECT_EQ(LayerMagicPairBoard::readConfig(Slot::Tickets), 0);
    EXPECT_EQ(LayerMagicPairBoard::readConfig(Slot::Level), 1);
}

TEST_F(MagicPairEntryTest, AWonLevelMovesTheBarAndOnlyEvenLevelsPayAChest)
{
    struct Case
    {
        int won;
        int coins; // paid by the level's chest, 0 for none
        float chestPercent;
    };
    // Levels 2, 4 and 6 have a chest, at which the bar stops on its way: after level 2 it halts at
    // 22 percent before it goes on to level 3. Level 8 has its own test, since a restart follows
    // its chest.
    const Case cases[] = {{1, 0, 0}, {2, 3000, 22}, {3, 0, 0}, {4, 5000, 48}, {5, 0, 0}, {6, 7500, 73}, {7, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.won);
        setSlots(c.won, 1, 100);
        // The balance is taken before the layer opens, because the payment comes soon afterwards
        // without a tap.
        const int coins = CoinBalance::count();
        Entry* entry = openEntry();
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->button(Entry::kTagPlay)->isEnabled());
        // The bar starts at the level just won and not at the next one: with level 3 won it stands
        // at the entry with index 2 and moves to index 3 later.
        EXPECT_FLOAT_EQ(entry->bar()->percent(), Entry::kBarPercent[size_t(c.won - 1)]);
        stepSeconds(1.05);
        // The level moved on and the chest was paid in one write, before anything is shown.
        EXPECT_EQ(LayerMagicPairBoard::readConfig(Slot::Level), c.won + 1);
        EXPECT_EQ(LayerMagicPairBoard::readConfig(Slot::LevelWon), 0);
        EXPECT_EQ(CoinBalance::count(), coins + c.coins);
        EXPECT_EQ(entry->levelTimeline(c.won - 1)->endFrame(), 40);
        if (c.coins == 0)
        {
            stepSeconds(0.6);
            // A level without a chest lets the bar run straight to the next level, and play is
            // possible again without a reward layer.
            EXPECT_FLOAT_EQ(entry->bar()->percent(), Entry::kBarPercent[size_t(c.won)]);
            EXPECT_TRUE(entry->button(Entry::kTagPlay)->isEnabled());
            EXPECT_EQ(countOnMap<LayerRewardClaim>(), 0);
            // A chest stays open once the path has passed its level. After level 5 the test 5 > 2
            // and 5 > 4 holds for the first two chests, while 5 > 6 leaves the third at frame 0.
            for (int j = 0; j < Entry::kChests; ++j)
                EXPECT_EQ(entry->chestTimeline(j)->currentFrame(), c.won > 2 * (j + 1) ? 40 : 0);
        }
        else
        {
            stepSeconds(1.0);
            // The bar rests at the chest while the reward is shown, and play stays locked until it
            // has moved on.
            EXPECT_FLOAT_EQ(entry->bar()->percent(), c.chestPercent);
            EXPECT_EQ(countOnMap<LayerRewardClaim>(), 1);
            // Chests are counted from 0 and belong to every second level, so level 6 opens the one
            // at index 6 / 2 - 1 = 2.
            EXPECT_EQ(entry->chestTimeline(c.won / 2 - 1)->endFrame(), 40);
            EXPECT_FALSE(entry->button(Entry::kTagPlay)->isEnabled());
            // The reward ends by itself, without a tap. Only then does the bar finish its way, and
            // the balance compared below shows that the claim does not pay the coins again.
            stepSeconds(6);
            EXPECT_FLOAT_EQ(entry->bar()->percent(), Entry::kBarPercent[size_t(c.won)]);
            EXPECT_TRUE(entry->button(Entry::kTagPlay)->isEnabled());
            EXPECT_EQ(CoinBalance::count(), coins + c.coins);
        }
        entry->removeFromParent();
        // Walks over a copy of the child list, because removing a reward layer changes the list
        // that is being read.
        for (eng::Node* child : std::vector<eng::Node*>(map()->children().begin(), map()->children().end()))
            if (dynamic_cast<LayerRewardClaim*>(child))
                child->removeFromParent();
    }
}

TEST_F(MagicPairEntryTest, LevelEightsChestIsFollowedByTheRestartWhoseButtonsBothResetThePath)
{
    for (const char* buttonName : {"Close", "Restart"})
    {
        SCOPED_TRACE(buttonName);
        // The slots start with values that differ from a fresh path where the restart must change
        // them, 0 boosters and 7 tickets, and with recognisable ones where it must not, the popup
        // time 777 and the guide step.
        setSlots(8, 1, 7);
        LayerMagicPairBoard::saveConfig(Slot::Boosters, 0);
        LayerMagicPairBoard::saveConfig(Slot::PopupShownAt, 777);
        LayerMagicPairBoard::saveConfig(Slot::GuideStep, 1);
        const int coins = CoinBalance::count();
        const int booster2 = GameItemStore::getCount(GameItem::StartBooster2);
        Entry* entry = openEntry();
        ASSERT_NE(entry, nullptr);
        stepSeconds(1.05);
        EXPECT_EQ(LayerMagicPairBoard::readConfig(Slot::Level), 8); // stays until the restart
        // The chest is paid before its reward layer shows, so these amounts are in place even if
        // the player leaves during the show.
        EXPECT_EQ(CoinBalance::count(), coins + 10000);
        EXPECT_EQ(GameItemStore::getCount(GameItem::StartBooster2), booster2 + 1);
        stepSeconds(1.0);
        // This chest holds an item besides the coins and is shown by a different reward layer than
        // the chests before it.
        EXPECT_EQ(countOnMap<LayerRewardClaim3>(), 1);
        EXPECT_EQ(countOnMap<LayerRewardClaim>(), 0);
        EXPECT_EQ(map()->childByName(LayerMagicPairRestart::kName), nullptr);
        // The restart must wait for the reward: it is missing at about 2 s and present at about
        // 7.5 s after the layer opened.
        stepSeconds(5.4);
        ASSERT_NE(map()->childAs<LayerMagicPairRestart>(LayerMagicPairRestart::kName), nullptr);
        EXPECT_TRUE(entry->button(Entry::kTagPlay)->isEnabled());
        tap(std::string(LayerMagicPairRestart::kName) + "/" + LayerMagicPairRestart::kRootName + "/" + buttonName);
        // The whole saved list is compared. Boosters are back at 2, the level at 1, the won flag
        // at 0 and the tickets at 30, while the popup time and the guide step survive the restart.
        EXPECT_EQ(storedList(), "2*1*0*30*777*1");
        EXPECT_FLOAT_EQ(entry->bar()->percent(), Entry::kBarPercent[0]);
        // The last chest and level 7 return to their first frame. Without that the path would
        // still look completed although the stored level is 1 again.
        EXPECT_EQ(entry->chestTimeline(3)->currentFrame(), 0);
        EXPECT_EQ(entry->levelTimeline(6)->currentFrame(), 0);
        EXPECT_EQ(entry->ticketsText()->text(), "30");
        stepSeconds(0.5);
        EXPECT_EQ(map()->childByName(LayerMagicPairRestart::kName), nullptr);
        entry->removeFromParent();
    }
}

TEST_F(MagicPairEntryTest, DamagedStoredLevelsOpenOnThePathAndStillPlay)
{
    struct Case
    {
        int stored;
        int pathLevel;
        int cost; // the cost keeps the event's rule for any level
    };
    // The path is drawn for a level held within 1 to 8, so 12 shows level 8, while 0 and -40 show
    // level 1.
    for (const Case c : {Case{12, 8, 38}, Case{0, 1, 30}, Case{-40, 1, 30}})
    {
        SCOPED_TRACE(c.stored);
        setSlots(c.stored, 0, 100);
        Entry* entry = openEntry();
        ASSERT_NE(entry, nullptr);
        EXPECT_FLOAT_EQ(entry->bar()->percent(), Entry::kBarPercent[size_t(c.pathLevel - 1)]);
        // Levels before the current one stand at their final frame. At path level 8 these are the
        // first seven, and at path level 1 there are none.
        for (int i = 0; i < Entry::kLevels; ++i)
            EXPECT_EQ(entry->levelTimeline(i)->currentFrame(), i < c.pathLevel - 1 ? 40 : 0);
        // Compares what follows the last space, so the wording in front of the cost does not
        // matter. If there were no space, npos + 1 wraps to 0 and the whole text would be
        // compared.
        EXPECT_EQ(entry->costText()->text().substr(entry->costText()->text().rfind(' ') + 1), std::to_string(c.cost));
        tapNode(entry->button(Entry::kTagPlay));
        // The amount shown is the amount taken: the stored level 12 costs 38, which leaves 62 of
        // the 100 tickets.
        EXPECT_EQ(LayerMagicPairBoard::readConfig(Slot::Tickets), 100 - c.cost);
        stepSeconds(3.5);
        ASSERT_NE(map()->childByName(boardName()), nullptr);
        map()->childByName(boardName())->removeFromParent();
    }

    // A board won at a stored level 12 comes back as the path's last level: chest and restart.
    setSlots(12, 1, 0);
    // Taken before the layer opens, so the chest's 10000 coins can be told apart from what the
    // earlier cases left.
    const int coins = CoinBalance::count();
    Entry* entry = openEntry();
    ASSERT_NE(entry, nullptr);
    // Covers the whole last-level sequence without a tap; in the level 8 test the restart stands
    // after about 7.5 s.
    stepSeconds(8.5);
    EXPECT_EQ(CoinBalance::count(), coins + 10000);
    EXPECT_EQ(LayerMagicPairBoard::readConfig(Slot::LevelWon), 0);
    EXPECT_NE(map()->childByName(LayerMagicPairRestart::kName), nullptr);
    EXPECT_TRUE(entry->button(Entry::kTagPlay)->isEnabled());
}

TEST_F(MagicPairEntryTest, ThePathShowsTheCompletedLevelsAndOpenedChestsAndItsButtonsTakeTheirTaps)
{
    // Level 5: levels 1..4 are completed and the chests after levels 2 and 4 stand open.
    setSlots(5, 0, 100);
    Entry* entry = openEntry();
    ASSERT_NE(entry, nullptr);
    for (int i = 0; i < Entry::kLevels; ++i)
    {
        SCOPED_TRACE(i + 1);
        eng::Node* done = entry->levelNode(i)->childByName("Done");
        ASSERT_NE(done, nullptr);
        // Level 5 itself is still to be played, so its mark stays hidden along with those after
        // it; indexes 0 to 3 are the completed levels.
        EXPECT_EQ(done->isVisible(), i < 4);
    }
    for (int j = 0; j < Entry::kChests; ++j)
    {
        SCOPED_TRACE(j + 1);
        eng::Node* open = entry->chestNode(j)->childByName("Open");
        eng::Node* closed = entry->chestNode(j)->childByName("Closed");
        ASSERT_NE(open, nullptr);
        ASSERT_NE(closed, nullptr);
        EXPECT_EQ(open->isVisible(), j < 2);
        EXPECT_EQ(closed->isVisible(), j >= 2);
    }
    // A player's taps on the help and the shop reach them and open their popups.
    touchTap(entry->button(Entry::kTagHelp));
    stepFrames(1);
    EXPECT_NE(map()->childAs<LayerMagicPairHelp>(LayerMagicPairHelp::kName), nullptr);
    // The help popup has to go first, or it would lie over the shop button and take the next tap.
    map()->childByName(LayerMagicPairHelp::kName)->removeFromParent();
    stepFrames(1);
    touchTap(entry->button(Entry::kTagShop));
    stepFrames(1);
    EXPECT_NE(map()->childAs<LayerMagicPairShop>(LayerMagicPairShop::kName), nullptr);
}

TEST_F(MagicPairEntryTest, ClosingPostsTheChainsNotificationAndLeaves)
{
    Entry* entry = openEntry();
    ASSERT_NE(entry, nullptr);
    int posts = 0;
    // The observer is bound to the entry layer but counts in a local variable, so the number can
    // still be read after the layer has gone.
    eng::Notifications::instance().addObserver(entry, SceneMain::kCheckShowLayerNotification, [&posts] { ++posts; });
    tapNode(entry->button(Entry::kTagClose));
    // The close takes time: nothing is posted after 0.2 s, while by 0.5 s the notification has
    // come exactly once and the layer is gone.
    stepSeconds(0.2);
    EXPECT_EQ(posts, 0);
    stepSeconds(0.3);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(map()->childByName(entryName()), nullptr);
}

TEST_F(MagicPairEntryTest, TheStartChainOpensTheEntryLayerAfterALevel)
{
    setSlots(1, 0, 30);
    SceneMain* main = runMap(12, EnterLevelFromType::LevelWon);
    ASSERT_NE(main, nullptr);
    // The other start popups are marked as seen, because the chain could otherwise stop at one of
    // them and not reach this layer.
    markStartPopupsSeen({&Entry::shouldShowPopup});
    ASSERT_TRUE(Entry::shouldShowPopup());
    stepSeconds(0.6); // the chain's first run
    EXPECT_NE(main->childAs<Entry>(entryName()), nullptr);
    // Showing the layer stamps the time under its own key and in the popup slot of the saved list.
    // Afterwards shouldShowPopup() is false, which keeps the chain from opening it again.
    EXPECT_EQ(store().getInt(Entry::kShowTimeKey), getGameTime());
    EXPECT_EQ(LayerMagicPairBoard::readConfig(Slot::PopupShownAt), getGameTime());
    EXPECT_FALSE(Entry::shouldShowPopup());
    // The chain's next run (another popup closing) adds no second one.
    eng::Notifications::instance().post(SceneMain::kCheckShowLayerNotification);
    stepFrames(1);
    EXPECT_EQ(countOnMap<Entry>(), 1);
}

TEST_F(MagicPairEntryTest, TheMapIconOpensTheEntryLayerOnceAndHidesWhenTheWindowEnds)
{
    // The badge shows how many plays the tickets pay for: 70 / 30 = 2, with the remaining 10
    // ignored.
    setSlots(1, 0, 70);
    runMap(12, EnterLevelFromType::Launch);
    stepSeconds(1);
    // Set after the map has run for a second, so that the countdown starts at exactly 100 when the
    // icon is added.
    EventScheduler::setEventEndTime(EActivitiesType::MagicPair, getGameTime() + 100);
    map()->addChild(NodeMagicPairIcon::create(), 5, "TestIcon");
    stepFrames(1);
    auto* icon = map()->childAs<NodeMagicPairIcon>("TestIcon");
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->countdown()->text(), formatTime(100));
    EXPECT_EQ(icon->badgeText()->text(), "2");
    tap("TestIcon/Button");
    stepFrames(1);
    tap("TestIcon/Button"); // under the open entry layer: nothing more
    stepFrames(1);
    EXPECT_EQ(countOnMap<Entry>(), 1);
    EXPECT_NE(map()->childAs<Entry>(entryName()), nullptr);
    // Moves the clock straight to the end of the window. The 1.1 s that follow give the icon time
    // to notice it and hide.
    eng::Clock::advance(100);
    stepSeconds(1.1);
    EXPECT_FALSE(icon->isVisible());
}

TEST_F(MagicPairEntryTest, AWonLevelsRowsBankItsTicketsOnceOverANegativeCount)
{
    EventScheduler::setEventEndTime(EActivitiesType::MonkeyRun, getGameTime() + 100000);
    // A negative count is treated as 0 before the new tickets are added, so -5 and 7 give 7
    // instead of 2. The same holds for the other event below, where -3 and 4 give 4.
    LayerMagicPairBoard::saveConfig(Slot::Tickets, -5);
    store().setInt(LayerMonkeyRunEvent::kTicketKey, -3);
    SceneGameDirect* level = runLevel(40);
    ASSERT_NE(level, nullptr);
    NodeMagicPairTicket::count = 7; // as the played cards flew them
    NodeMonkeyRunTicket::count = 4;
    LayerLevelWin* won = LayerLevelWin::create();
    level->screen()->addChild(won, 3, getTableString(LayerLevelWin::kChildNameEntry));
    won->updateView();
    won->updateView(); // the win is paid once
    // Paying in both updateView() calls would have made 14.
    EXPECT_EQ(LayerMagicPairBoard::readConfig(Slot::Tickets), 7);
    // The saved string is parsed as well, with the tickets at index 3 of six, to show that the new
    // count has been written out.
    EXPECT_EQ(StarList::parse(storedList(), 6).values[3], 7);
    EXPECT_EQ(store().getInt(LayerMonkeyRunEvent::kTicketKey), 4);
    auto* pairRow = won->childAs<LayerMagicPairWinRow>(getTableString(1970));
    auto* monkeyRow = won->childAs<LayerMonkeyRunStart>(getTableString(1971));
    ASSERT_NE(pairRow, nullptr);
    ASSERT_NE(monkeyRow, nullptr);
    EXPECT_EQ(pairRow->localZ(), 10);
    EXPECT_EQ(monkeyRow->localZ(), 10);
    // The counters are static and outlive the scene, so they are set back to 0 to keep these
    // tickets out of later tests.
    NodeMagicPairTicket::count = 0;
    NodeMonkeyRunTicket::count = 0;
}

TEST_F(MagicPairEntryTest, TheRestartAndPurchasePopupsTakeTheirThemesLayout)
{
    struct Case
    {
        int theme;
        const char* pairRestart;
        const char* monkeyRestart;
        const char* purchase;
    };
    // Themes 1 and 6 have layouts of their own. Themes 0 and 9 fall back to one common set, which
    // differs from theme 3's in the monkey run restart alone.
    const Case cases[] = {
        {0, "festival/moth_parameter.csb", "spirit/moth_hairstyle.csb", "Theme3/LayerMiniGamePurchaseComplete.csb"},
        {1, "macro/plus_grandma.csb", "macro/plus_grandma.csb", "Theme1/LayerMiniGamePurchaseComplete.csb"},
        {3, "festival/moth_parameter.csb", "festival/moth_parameter.csb", "Theme3/LayerMiniGamePurchaseComplete.csb"},
        {6, "careless/each_pen.csb", "careless/each_pen.csb", "Theme6/LayerMiniGamePurchaseComplete.csb"},
        {9, "festival/moth_parameter.csb", "spirit/moth_hairstyle.csb", "Theme3/LayerMiniGamePurchaseComplete.csb"},
    };
    // The theme is a global setting that other tests read too. It is put back at the end, and the
    // loop uses EXPECT and not ASSERT so that a mismatch cannot skip that step.
    const int theme = GameConfig::ui_theme;
    // Gives an empty string when the popup or its layout root is missing, so a popup that failed
    // to build shows up as a mismatch and not as a crash.
    auto layoutOf = [](eng::Node* popup, const char* root)
    {
        auto* layout = popup ? popup->childAs<eng::ui::LayoutRoot>(root) : nullptr;
        return layout ? layout->fileName() : std::string();
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.theme);
        GameConfig::ui_theme = c.theme;
        // The theme is set before these calls, because the layout is chosen while a popup is
        // created. The popups are never added to a scene, so the pointers here own them until the
        // case ends.
        eng::Ptr<eng::Node> pair(LayerMagicPairRestart::create());
        eng::Ptr<eng::Node> monkey(LayerMonkeyRunRestart::create());
        eng::Ptr<eng::Node> purchase(LayerMiniGamePurchaseComplete::create());
        EXPECT_EQ(layoutOf(pair.get(), LayerMagicPairRestart::kRootName), c.pairRestart);
        EXPECT_EQ(layoutOf(monkey.get(), LayerMonkeyRunRestart::kRootName), c.monkeyRestart);
        EXPECT_EQ(layoutOf(purchase.get(), LayerMiniGamePurchaseComplete::kRootName), c.purchase);
    }
    GameConfig::ui_theme = theme;
}

} // namespace
