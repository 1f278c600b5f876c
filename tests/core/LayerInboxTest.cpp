/*
 * Runs the mail list and its popup end to end: mails go in as one string in the key-value store
 * under "inbox_mails", the static functions of LayerInbox parse them into a list, and the popup
 * shows them as rows. The list tests call those static functions directly, while the popup tests
 * store a string first and open the popup afterwards, because opening reads what is stored. Claims
 * and deletions are then checked in the stored string, the coin balance, the rows and the number
 * of "mail_changed" posts, which the fixture counts.
 */
#include "src/core/LayerInbox.h"
#include "src/core/NodeCoins.h"

#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Widget.h"
#include "src/core/CoinBalance.h"
#include "src/core/EffectSprite.h"
#include "src/core/GameUtils.h"
#include "src/core/NodeInboxItem.h"
#include "tests/common/GameTest.h"

#include <climits>

namespace
{

// The mail list is static and outlives any popup, so the fixture empties it before and after a
// test; otherwise mails of one test could turn up in the next.
class Inbox : public testing_support::GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        InboxMails::mails().clear();
        // Taken once, so that the stored strings and the expected mails of a test carry the same
        // time.
        now_ = getGameTime();
        eng::Notifications::instance().addObserver(this, "mail_changed", [this] { ++changes_; });
    }
    void TearDown() override
    {
        // The observer's lambda captures this, so it has to be removed before the fixture is
        // destroyed.
        eng::Notifications::instance().removeAllObservers(this);
        InboxMails::mails().clear();
        GameTest::TearDown();
    }
    void store(const std::string& text) { eng::KeyValueStore::shared().setString("inbox_mails", text); }
    std::string stored() const { return eng::KeyValueStore::shared().getString("inbox_mails"); }
    LayerInbox* open()
    {
        LayerInbox* inbox = LayerInbox::create();
        scene()->addChild(inbox, 0, LayerInbox::kName);
        stepFrames(1);
        return inbox;
    }
    /// A button's release straight to the popup's handler, for a button no tap reaches (hidden).
    static void release(eng::ui::Widget* widget, LayerInbox* inbox)
    {
        // The two phases of a tap go to the handler in order with no hit test in between, so a
        // guard has to sit in the handler itself.
        inbox->onTouch(widget, eng::ui::TouchEvent::Began);
        inbox->onTouch(widget, eng::ui::TouchEvent::Ended);
    }

    int now_ = 0;
    int changes_ = 0;
};

TEST_F(Inbox, StoredMailsReadInGroupsOfFourAndOnlyOldClaimedOnesAreDropped)
{
    const std::string now = std::to_string(now_);
    const std::string monthAgo = std::to_string(now_ - InboxMails::kClaimedKeepSeconds);
    // A claimed mail is dropped once its age reaches kClaimedKeepSeconds: at exactly that age it
    // goes, one second younger it stays. An unclaimed mail stays at any age, even with time 0.
    const std::string almost = std::to_string(now_ - InboxMails::kClaimedKeepSeconds + 1);
    struct Case
    {
        std::string stored;
        std::vector<InboxMail> expected;
    };
    const Case cases[] = {
        {"", {}},
        {"3*10000*1*" + now + "*1*30000*0*" + now, {{3, 10000, true, now_}, {1, 30000, false, now_}}},
        // Seven fields: the last three are an incomplete mail.
        {"2*500*0*" + now + "*9*9*9", {{2, 500, false, now_}}},
        {"1*100*1*" + monthAgo + "*2*200*1*" + almost + "*3*300*0*0",
         {{2, 200, true, now_ - InboxMails::kClaimedKeepSeconds + 1}, {3, 300, false, 0}}},
        // Text, numbers beyond int and negative coins read as 0; a claimed flag is any non-zero.
        {"x*99999999999*7*" + now + "*4*-500*0*" + now, {{0, 0, true, now_}, {4, 0, false, now_}}},
        {"1*2*0*" + std::to_string(INT_MIN) + "*1*2*1*" + std::to_string(INT_MIN), {{1, 2, false, INT_MIN}}},
    };
    // In the last row the age, now_ - INT_MIN, is larger than an int can hold. The claimed mail
    // still has to count as old and go, while its unclaimed twin stays.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        store(c.stored);
        LayerInbox::loadMails();
        EXPECT_EQ(LayerInbox::mails(), c.expected);
    }
    // Pruned mails stay in the store until the next save; the format is the stored one.
    EXPECT_EQ(stored(), cases[5].stored);
    LayerInbox::mails() = {{3, 10000, true, 789000000}, {1, 30000, false, 790000000}};
    LayerInbox::saveMails();
    // The claimed mail is written back with its old time: dropping old mails belongs to loading,
    // not to saving.
    EXPECT_EQ(stored(), "3*10000*1*789000000*1*30000*0*790000000");
    EXPECT_TRUE(logContains("-500"));
    // The two fields are "x" and 99999999999. The -500 is a whole number, so it is not counted
    // here and shows up in the log on its own account.
    EXPECT_TRUE(logContains("2 stored fields are no whole numbers"));
}

TEST_F(Inbox, AddRemoveAndCountWorkOnTheStoredList)
{
    EXPECT_EQ(LayerInbox::getUnreadCount(), 0);
    // An index without a mail gives a default InboxMail instead of failing.
    EXPECT_EQ(LayerInbox::getMail(0), InboxMail{});
    store("5*700*0*" + std::to_string(now_));
    LayerInbox::addMail(2, 900, now_); // loads the stored mail first
    LayerInbox::addMail(2, 900, now_);
    LayerInbox::addMail(8, 100, now_ - 10);
    // Adding posts nothing; the "mail_changed" news comes with a removal or a claim.
    EXPECT_EQ(changes_, 0);
    EXPECT_EQ(LayerInbox::getUnreadCount(), 4);

    // Two identical mails: removing the second removes the first of them.
    LayerInbox::removeMail(2);
    EXPECT_EQ(changes_, 1);
    ASSERT_EQ(LayerInbox::mails().size(), 3u);
    // The coins in the list were 700, 900, 900, 100. Index 2 was the second 900, so the mail with
    // 100 moves up from index 3 to 2.
    EXPECT_EQ(LayerInbox::getMail(2), (InboxMail{8, 100, false, now_ - 10}));
    // With three mails left, index 3 is the first one past the end. A bad index must neither
    // rewrite the store nor post.
    const std::string before = stored();
    for (int index : {-1, 3, INT_MAX})
        LayerInbox::removeMail(index);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(changes_, 1);
    EXPECT_TRUE(logContains("no mail 3 to remove"));
}

TEST_F(Inbox, CollectingPaysOnceWithTheClaimCountsTheCoinsInAndTurnsIntoDelete)
{
    // The first mail is unclaimed and 3 * 86400 seconds old, which its row shows as "3D"; the
    // second is new but already claimed, so its row is grey. The popup opens with the first one
    // selected.
    store("4*12000*0*" + std::to_string(now_ - 3 * 86400) + "*1*500*1*" + std::to_string(now_));
    LayerInbox* inbox = open();
    ASSERT_EQ(inbox->rows().size(), 2u);
    EXPECT_FALSE(inbox->emptyPanel()->isVisible());
    EXPECT_NE(inbox->titleLabel()->text().find("4th"), std::string::npos);
    EXPECT_EQ(inbox->coinLabel()->string(), "12,000");
    EXPECT_TRUE(inbox->collectButton()->isVisible());
    EXPECT_FALSE(inbox->deleteButton()->isVisible());
    EXPECT_EQ(inbox->rows()[0]->ageLabel()->text(), "3D");
    EXPECT_TRUE(inbox->rows()[0]->highlight()->isVisible());
    EXPECT_FALSE(inbox->rows()[1]->highlight()->isVisible());
    ASSERT_NE(inbox->rows()[1]->greyIcon(), nullptr);
    EXPECT_TRUE(inbox->rows()[1]->greyIcon()->isVisible());
    EXPECT_TRUE(inbox->rows()[1]->greyIcon()->isGrey());
    EXPECT_FALSE(inbox->rows()[0]->greyIcon()->isVisible());
    EXPECT_EQ(inbox->rows()[1]->ageLabel()->textColor(), NodeInboxItem::kClaimedColor);

    // The balance itself rises by 12000 at the claim, while the shown count follows only when the
    // coins have landed, which the 2.5 seconds below leave time for.
    const int coins = CoinBalance::count();
    touchTap(inbox->collectButton());
    // Claimed and paid in the same tap; the badge count drops; the coins are still in flight.
    EXPECT_EQ(LayerInbox::getUnreadCount(), 0);
    EXPECT_EQ(changes_, 1);
    // Ten characters cover the first three fields up to the claimed flag; the time behind them is
    // left out of the comparison.
    EXPECT_EQ(stored().substr(0, 10), "4*12000*1*");
    EXPECT_FALSE(inbox->collectButton()->isVisible());
    EXPECT_TRUE(inbox->deleteButton()->isVisible());
    EXPECT_TRUE(inbox->claimedNote()->isVisible());
    EXPECT_FALSE(inbox->rows()[0]->highlight()->isVisible()); // rows refresh unselected on the news
    EXPECT_TRUE(inbox->rows()[0]->greyIcon()->isVisible());
    EXPECT_EQ(CoinBalance::count(), coins + 12000);
    EXPECT_EQ(NodeCoins::shownCount(), coins);

    // A second collect of the same mail pays nothing (the hidden button's guard).
    release(inbox->collectButton(), inbox);
    stepSeconds(2.5);
    EXPECT_EQ(CoinBalance::count(), coins + 12000);
    EXPECT_EQ(NodeCoins::shownCount(), coins + 12000);
}

TEST_F(Inbox, DeletingMovesTheSelectionAndTheLastMailLeavesTheEmptyPanel)
{
    const std::string t = std::to_string(now_);
    store("1*10*1*" + t + "*2*20*1*" + t);
    LayerInbox* inbox = open();
    NodeInboxItem* row = inbox->rows()[1].get();
    // A row lets its touch through to the nodes behind it, so they can still react to a touch that
    // starts on a row.
    EXPECT_FALSE(row->touchArea()->swallowsTouches());
    touchTap(row->touchArea());
    EXPECT_EQ(inbox->selectedIndex(), 1);
    EXPECT_EQ(inbox->coinLabel()->string(), "20");
    EXPECT_TRUE(inbox->rows()[1]->highlight()->isVisible());

    // Index 1 was the last mail, so the selection has to fall back to 0; keeping it would point
    // past the end of the list.
    touchTap(inbox->deleteButton());
    EXPECT_EQ(inbox->selectedIndex(), 0);
    ASSERT_EQ(inbox->rows().size(), 1u);
    EXPECT_EQ(inbox->coinLabel()->string(), "10");
    EXPECT_EQ(stored(), "1*10*1*" + t);

    touchTap(inbox->deleteButton());
    EXPECT_TRUE(inbox->emptyPanel()->isVisible());
    EXPECT_FALSE(inbox->mailPanel()->isVisible());
    EXPECT_EQ(stored(), "");
    // A delete with nothing selected changes nothing (the hidden button's guard).
    release(inbox->deleteButton(), inbox);
    // One post for each of the two deletions and none for the extra release.
    EXPECT_EQ(changes_, 2);
}

TEST_F(Inbox, ADamagedStoredListOpensWithWhatCouldBeRead)
{
    // Six fields make one mail and two left over. "abc" reads as 0 and "1e9" as 1, the digits
    // before the first other character; the oversized number belongs to the incomplete rest and is
    // dropped with it.
    store("abc*7*0*1e9*9999999999999999999*0");
    LayerInbox* inbox = open();
    ASSERT_EQ(inbox->rows().size(), 1u);
    EXPECT_EQ(LayerInbox::getMail(0), (InboxMail{0, 7, false, 1}));
    EXPECT_EQ(inbox->coinLabel()->string(), "7");

    tapNode(inbox->closeButton());
    stepSeconds(0.4);
    EXPECT_EQ(scene()->childByName(LayerInbox::kName), nullptr);
}

} // namespace
