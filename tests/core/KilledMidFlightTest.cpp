// An app ended (SIGKILL) while a reward flies: after the next launch the reward is there, once.

#include "src/core/CoinBalance.h"
#include "src/hub/GameApp.h"
#include "src/core/GameItemStore.h"
#include "src/core/InboxMails.h"
#include "src/core/LayerInbox.h"
#include "src/core/LayerRewardClaim.h"
#include "src/core/NodeCoins.h"
#include "src/core/GameUtils.h"
#include "tests/common/GameTest.h"
#include "tests/common/KilledChild.h"
#include "tests/engine/storage/StorageTestSupport.h"

#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>

namespace
{

// Each test starts and ends with an empty mail list, because InboxMails keeps it in one shared
// place and mails from an earlier run would be seen by the next launch.
class KilledMidFlight : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        InboxMails::mails().clear();
    }
    void TearDown() override
    {
        InboxMails::mails().clear();
        // Moves the shared store off the save file even when a failed ASSERT left the test early,
        // before its own clean-up at the end of the loop.
        eng::KeyValueStore::shared().openInMemory();
        GameTest::TearDown();
    }
    // A failed ASSERT in here only leaves this helper, so the caller still goes on to its own
    // checks. The three seconds after the start give the launched app time to run its first
    // frames.
    void launch()
    {
        GameApp app;
        app.initGLContextAttrs();
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        stepSeconds(3);
    }
};

} // namespace

TEST_F(KilledMidFlight, TheRewardOfAFlightCutByTheEndOfTheAppIsThereOnceAfterALaunch)
{
    struct Case
    {
        const char* what;
        int coins;                   // what the flight pays
        std::function<void()> flow;  // in the child: starts the flight and steps into it
        std::function<void()> after; // in the parent, after the launch
    };
    // The third field is the claimed mark: 0 here, and 1 once the mail has been collected. The
    // list ends with the current game time, which is why the later check compares only the first
    // 10 characters.
    const std::string mail = "4*12000*0*" + std::to_string(getGameTime());
    const Case cases[] = {
        {"coin flight", 1000,
         [this]
         {
             NodeCoins::showAddEffect(scene(), {100, 100}, {900, 600}, 1000);
             // Stopping with coins both landed and in the air catches both mistakes: paying per
             // landed coin would leave less than 1000, and paying the whole sum again at launch
             // would leave more.
             stepSeconds(1.6); // some coins have landed
         },
         [] {}},
        {"inbox claim", 12000,
         [this, &mail]
         {
             eng::KeyValueStore::shared().setString(InboxMails::kKey, mail);
             LayerInbox* inbox = LayerInbox::create();
             scene()->addChild(inbox, 0, LayerInbox::kName);
             stepFrames(1);
             tapNode(inbox->collectButton());
             stepSeconds(0.5);
         },
         [this]
         {
             // The mail stays claimed: its collect pays nothing a second time.
             EXPECT_EQ(eng::KeyValueStore::shared().getString(InboxMails::kKey).substr(0, 10), "4*12000*1*");
             // The balance is read again here because it already contains the 12000; a second tap
             // on collect has to leave it unchanged.
             const int coins = CoinBalance::count();
             LayerInbox* inbox = LayerInbox::create();
             scene()->addChild(inbox, 0, LayerInbox::kName);
             stepFrames(1);
             tapNode(inbox->collectButton());
             stepSeconds(3);
             EXPECT_EQ(CoinBalance::count(), coins);
         }},
        {"chest claim", 300,
         [this]
         {
             LayerRewardClaim* claim = LayerRewardClaim::create();
             scene()->addChild(claim);
             claim->addItem(GameItem::Coins, 300);
             claim->addItem(GameItem::Undo, 1);
             // That is about 0.15 s into the flight, so the claim is under way but not finished.
             stepSeconds(4.5); // the rewards fly from 4.35 s
         },
         [] { EXPECT_EQ(GameItemStore::getCount(GameItem::Undo), 4); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        storage_test::TempDir dir;
        const std::string file = dir.file("save.db");
        ASSERT_TRUE(eng::KeyValueStore::shared().open(file));
        // The balance before the flight comes from the fresh file, so the check after the launch
        // accepts exactly one payment: with 1000 coins, neither +0 nor +2000 passes.
        const int coins = CoinBalance::count();
        // The parent lets go of the file while the child uses it and opens it again afterwards.
        // What it then reads is what reached the disk before the kill, not values left in its own
        // memory.
        eng::KeyValueStore::shared().close();

        EXPECT_TRUE(testing_support::runUntilKilled(file,
                                                    [&c](const auto& kill)
                                                    {
                                                        // The kill follows directly after the flow, with no
                                                        // further frame in which the flight could finish or
                                                        // anything else could be saved.
                                                        c.flow();
                                                        kill();
                                                    }));

        ASSERT_TRUE(eng::KeyValueStore::shared().open(file));
        launch();
        EXPECT_EQ(CoinBalance::count(), coins + c.coins);
        c.after();
        InboxMails::mails().clear();
        // The store leaves the file before the temporary directory goes out of scope at the end of
        // this pass.
        eng::KeyValueStore::shared().openInMemory();
    }
}
