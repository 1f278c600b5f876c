// The panda home screens on the headless stage over the real store: taps on the board, the shop
// and its purchase, the find's chain through the album and the chapter, top-reward and restart
// popups, a quit at any step of that chain, the map icon and the level-won strip.

#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/OwedPurchases.h"
#include "src/core/SceneBase.h"
#include "src/core/StringTable.h"
#include "src/core/TutorialGuideLayer.h"
#include "src/home/LayerPandaHome.h"
#include "src/home/LayerPandaHomeAlbum.h"
#include "src/home/LayerPandaHomeChapterReward.h"
#include "src/home/LayerPandaHomeFoundAll.h"
#include "src/home/LayerPandaHomeFoundAllWon.h"
#include "src/home/LayerPandaHomeItemFound.h"
#include "src/home/LayerPandaHomeRestart.h"
#include "src/home/LayerPandaHomeRewards.h"
#include "src/home/LayerPandaHomeShop.h"
#include "src/home/LayerPandaHomeShopComplete.h"
#include "src/home/NodePandaHomeIcon.h"
#include "src/home/NodePandaHomeProgress.h"
#include "src/home/NodePandaHomeTicket.h"
#include "tests/common/GameTest.h"

#include "engine/base/Random.h"
#include "engine/input/TouchDispatch.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace
{

using P = LayerPandaHome;

// Drives the panda home screens as a player would: each test sets the stored model, opens the
// board, taps and steps time, then compares coins, tickets, boosters and the popups on the scene.
// The fixture starts a test with a running event, a reset model and a finished tutorial. A find
// passes through the stored stages Found, CoinsPaid and, at a chapter's end, ChapterOwed, before
// it returns to None. quit() followed by openBoard() checks that the board resumes from whichever
// stage was saved. The model, the event schedule and some popup flags are static, so tests have to
// set or unload them themselves.
class PandaHomeBoardTest : public testing_support::GameTest
{
protected:
    // The loaded model is dropped before the reset so that nothing a former test left in memory is
    // used. The event end lies 500000 seconds ahead, inside the 604800 second window in which the
    // event clock runs. reset() keeps the tutorial step, so it has to be set here as well. Step 4
    // is the one the guide ends on, where no open is guided and bonuses are left to chance.
    void SetUp() override
    {
        GameTest::SetUp();
        P::unloadConfigs();
        EventScheduler::unloadEventConfigs();
        EventScheduler::setEventEndTime(EActivitiesType::PandaHome, getGameTime() + 500000);
        P::reset();
        P::setGuideStep(4);
    }
    // The model and the schedule are static and outlive the fixture, so both are unloaded here or
    // the next test would read this one's values.
    void TearDown() override
    {
        P::unloadConfigs();
        EventScheduler::unloadEventConfigs();
        GameTest::TearDown();
    }
    // The board is added under its table name because popup() finds screens by that name. The 0.7
    // seconds also give a resumed find time to bring up its popup, so tests that reopen the board
    // can look for it at once.
    P* openBoard()
    {
        P* board = P::create();
        scene()->addChild(board, 0, getTableString(P::kNameEntry));
        stepSeconds(0.7);
        return board;
    }
    /// Ends the app: every screen goes and the next run reads the store afresh.
    void quit()
    {
        // The children are copied first, since removing a node changes the list that would
        // otherwise be walked. The prefix test takes the board and its popups together and leaves
        // other nodes, such as the tutorial overlay, in place.
        for (eng::Node* child : std::vector<eng::Node*>(scene()->children().begin(), scene()->children().end()))
            if (std::string(child->typeName()).rfind("LayerPandaHome", 0) == 0)
                child->removeFromParent();
        // One frame passes with the screens gone before the model is dropped, so whatever a popup
        // saves as it leaves still meets the loaded values.
        stepFrames(1);
        P::unloadConfigs();
    }
    // The entry is an index into the string table, not the name itself. Tests that only care
    // whether a screen is there ask for a plain eng::Node.
    template <class T> T* popup(int entry) const { return scene()->childAs<T>(getTableString(entry)); }
    /// A player's tap on the popup's button, once its opening has enabled it.
    void press(eng::Node*, eng::ui::Widget* button)
    {
        // A failed ASSERT here only leaves this helper and the calling test runs on, so tests
        // check the popup itself before they press.
        ASSERT_NE(button, nullptr);
        // The wait is capped at 30 frames and the tap is sent even if the button is still
        // disabled. For long openings the tests step the seconds themselves before they call this.
        for (int frame = 0; frame < 30 && !button->isEnabled(); ++frame)
            stepFrames(1);
        touchTap(button);
    }
    /// The list index of a closed block that is (or is not) under the picture.
    static int blockOf(const P* board, bool target)
    {
        for (int i = 0; i < int(board->blocks().size()); ++i)
        {
            // The target grid is 6 cells wide whatever the board's size. On a 2 by 2 board the
            // block at row 1, column 0 is therefore cell 6, not cell 2.
            const P::BlockData& b = board->blocks()[size_t(i)];
            if ((board->targetGrid()[size_t(b.row * 6 + b.column)] != 0) == target)
                return i;
        }
        return -1;
    }
    void tapBlock(P* board, int i)
    {
        // blockOf() gives -1 when no block fits, and this stops that value from reaching
        // blockCentre().
        ASSERT_GE(i, 0);
        tapAt(board->blockCentre(i));
        stepFrames(1);
    }
    /// The model moved to `found` pictures with the last find paid and on its way to the album.
    static void foundAndPaid(int found)
    {
        // The loop stops one short because the album makes the last step when it opens on a
        // CoinsPaid find. For 7 the model stands at six pictures here and the board's opening
        // brings the seventh.
        for (int i = 0; i < found - 1; ++i)
            P::nextPicture();
        P::setFind({P::FindStage::CoinsPaid, 1000, false});
    }
    void buy(int product)
    {
        // The product is marked as bought first and then handed to the scene, as the dispatch
        // delivers what has been marked.
        LayerStoreCoins::changeItemBought(product, true);
        SceneBase::dispatchBoughtItems(scene());
    }
    static int count(GameItem item) { return GameItemStore::getCount(item); }
};

TEST_F(PandaHomeBoardTest, TheLastTicketOpensABlockAndTheShopFollows1Point2SecondsLater)
{
    // Tickets can only be changed by a difference, so this form sets an exact count: from the 2 of
    // a fresh start it adds -1 and leaves 1.
    P::addTickets(1 - P::getTickets());
    P* board = openBoard();
    ASSERT_EQ(board->blocks().size(), 4u);
    EXPECT_EQ(board->ticketLabel()->text(), "1");
    // A block beside the picture is chosen, because a find would bring its own popup in place of
    // the shop.
    tapBlock(board, blockOf(board, false));
    EXPECT_EQ(P::getTickets(), 0);
    EXPECT_EQ(board->blocks().size(), 3u);
    EXPECT_EQ(board->ticketLabel()->text(), "0");
    EXPECT_TRUE(board->isBusy());
    // The two steps enclose the 1.2 second delay: at about 1.1 seconds the shop must be missing
    // and at about 1.3 it must be up. The board stays busy in between, so no other tap can slip
    // in.
    stepSeconds(1.1);
    EXPECT_EQ(popup<LayerPandaHomeShop>(LayerPandaHomeShop::kNameEntry), nullptr);
    stepSeconds(0.2);
    EXPECT_NE(popup<LayerPandaHomeShop>(LayerPandaHomeShop::kNameEntry), nullptr);
    EXPECT_FALSE(board->isBusy());
    // Dropping the loaded model makes the next reads come from the store, which shows that the
    // spent ticket and the opened block were saved at the tap. The board's own list still holds
    // the three closed blocks to compare with.
    P::unloadConfigs();
    EXPECT_EQ(P::getTickets(), 0);
    EXPECT_EQ(std::count_if(board->blocks().begin(), board->blocks().end(),
                            [](const P::BlockData& b) { return P::isBlockClosed(b.index); }),
              3);
}

TEST_F(PandaHomeBoardTest, WithoutTicketsATouchAsksForTheShopAndTheReleaseOpensNothing)
{
    P::addTickets(-P::getTickets());
    P* board = openBoard();
    eng::TouchDispatch& touches = eng::Stage::instance().touches();
    // The touch is sent in two halves because the shop has to come on the press, while a block
    // opens on the release. The release over the same block must then do nothing.
    touches.inject(eng::TouchDispatch::Phase::Began, 0, board->blockCentre(0));
    stepFrames(1);
    EXPECT_NE(popup<LayerPandaHomeShop>(LayerPandaHomeShop::kNameEntry), nullptr);
    touches.inject(eng::TouchDispatch::Phase::Ended, 0, board->blockCentre(0));
    stepFrames(1);
    EXPECT_EQ(board->blocks().size(), 4u);
    for (int j = 0; j < 4; ++j)
        EXPECT_TRUE(P::isBlockClosed(j));
    // The notice opens one shop however often it is posted.
    eng::Notifications::instance().post(P::kShopNotice);
    eng::Notifications::instance().post(P::kShopNotice);
    // The scene's children are counted by type, since a lookup by name would give one shop even if
    // several had been added.
    int shops = 0;
    for (eng::Node* child : scene()->children())
        shops += dynamic_cast<LayerPandaHomeShop*>(child) != nullptr;
    EXPECT_EQ(shops, 1);
}

TEST_F(PandaHomeBoardTest, AFindWaitsForItsPopupAndPicksNoShopEvenOnTheLastTicket)
{
    // Several seeds are run because both the picture's place and the bonus are drawn at random,
    // and the popup's delay depends on the bonus.
    for (uint32_t seed : {3u, 11u, 29u})
    {
        SCOPED_TRACE(seed);
        eng::random::seed(seed);
        P::unloadConfigs();
        P::reset();
        P::setGuideStep(4);
        P::addTickets(1 - P::getTickets());
        const int coins = CoinBalance::count();
        P* board = openBoard();
        tapBlock(board, blockOf(board, true));
        // Read straight after the tap, before any coin flight could end, so it measures what the
        // open itself paid.
        const int bonus = CoinBalance::count() - coins; // paid with the open
        EXPECT_TRUE(bonus == 0 || bonus == 1000 || bonus == 2000);
        EXPECT_EQ(P::getFind().stage, P::FindStage::Found);
        // With a bonus the popup comes between 3.0 and 3.2 seconds after the tap, as the coin
        // flight goes first, and without one between 0.9 and 1.1. The check before and the one
        // after the 0.2 second step hold it to that gap.
        stepSeconds(bonus > 0 ? 3.0 : 0.9);
        EXPECT_EQ(popup<LayerPandaHomeItemFound>(LayerPandaHomeItemFound::kNameEntry), nullptr);
        stepSeconds(0.2);
        EXPECT_NE(popup<LayerPandaHomeItemFound>(LayerPandaHomeItemFound::kNameEntry), nullptr);
        EXPECT_EQ(popup<LayerPandaHomeShop>(LayerPandaHomeShop::kNameEntry), nullptr);
        // A find clears the target at once, and -1 stands until a next board places a new one.
        EXPECT_EQ(P::getTargetRow(), -1);
        // The screens of this seed have to go, or the next round would find the old popup under
        // the same name.
        quit();
    }
}

TEST_F(PandaHomeBoardTest, AtTutorialStep2EveryOpenPaysABonusThatTheFlightOnlyShows)
{
    P::setGuideStep(2);
    P::addTickets(5);
    P* board = openBoard();
    const int coins = CoinBalance::count();
    tapBlock(board, blockOf(board, false));
    const int paid = CoinBalance::count() - coins;
    EXPECT_TRUE(paid == 1000 || paid == 2000);
    // Four seconds let the coin flight run to its end. An equal balance afterwards shows that the
    // coins were added at the tap and not a second time on landing.
    stepSeconds(4);
    EXPECT_EQ(CoinBalance::count(), coins + paid);
}

TEST_F(PandaHomeBoardTest, ADamagedListStillOpensABoard)
{
    // Chapter -3, 99 pictures found and target row 40 are all out of range, and the column alone
    // is usable. The first two read as 0 and the row as -1, so the board opens as the first 2 by 2
    // one and places a fresh target. The 36 ones added below mark all blocks as closed.
    std::string text = "2*1*4*0*0*0*0*-3*99*0*40*1";
    for (int i = 0; i < 36; ++i)
        text += "*1";
    eng::KeyValueStore::shared().setString(P::kKey, text);
    // SetUp left a good list loaded, and without this the board would never read the damaged one.
    P::unloadConfigs();
    P* board = openBoard();
    EXPECT_EQ(board->boardN(), 2);
    EXPECT_EQ(board->blocks().size(), 4u);
    EXPECT_GE(P::getTargetRow(), 0);
    EXPECT_FALSE(board->isBusy());
}

TEST_F(PandaHomeBoardTest, ReopeningKeepsTheOpenedBlocksAndTheTarget)
{
    P::addTickets(5);
    P* board = openBoard();
    // Kept before the tap, and the tap goes beside the picture, because a find would clear the
    // target that is compared after the reopening.
    const int row = P::getTargetRow(), column = P::getTargetColumn();
    tapBlock(board, blockOf(board, false));
    quit();
    board = openBoard();
    EXPECT_EQ(board->blocks().size(), 3u);
    EXPECT_EQ(P::getTargetRow(), row);
    EXPECT_EQ(P::getTargetColumn(), column);
}

TEST_F(PandaHomeBoardTest, AFindPaysItsCoinsOnceAndTheAlbumBuildsTheNextBoard)
{
    P::addTickets(5);
    P* board = openBoard();
    tapBlock(board, blockOf(board, true));
    LayerPandaHomeItemFound* found = nullptr;
    // The popup is awaited frame by frame because a random bonus moves its start by about two
    // seconds, and the checks on the disabled button need it fresh.
    for (int frame = 0; frame < 200 && !found; ++frame, stepFrames(1))
        found = popup<LayerPandaHomeItemFound>(LayerPandaHomeItemFound::kNameEntry);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->baseAmount(), 1000); // the first two pictures pay 1000
    EXPECT_FALSE(found->collectButton()->isEnabled());
    stepSeconds(5);
    ASSERT_TRUE(found->collectButton()->isEnabled());
    // Taken after the block's own bonus has been paid, so that only the find's reward can change
    // the balance from here on.
    const int coins = CoinBalance::count();
    // This is what the collect pays, and it can differ from the base amount, as a find may be
    // doubled.
    const int paid = found->paidAmount();
    press(found, found->collectButton());
    tapNode(found->collectButton()); // the second tap lands where the button was
    EXPECT_EQ(CoinBalance::count(), coins + paid);
    EXPECT_EQ(P::getFind().stage, P::FindStage::CoinsPaid);
    stepSeconds(5);
    auto* album = popup<LayerPandaHomeAlbum>(LayerPandaHomeAlbum::kNameEntry);
    ASSERT_NE(album, nullptr);
    // The album, not the collect, moves the model on: it counts the picture and sets the find back
    // to None. The coins were paid under the stage before, so no step of the chain can repeat
    // another's work.
    EXPECT_TRUE(album->advanced());
    EXPECT_EQ(P::getPicturesFound(), 1);
    EXPECT_EQ(P::getFind().stage, P::FindStage::None);
    stepSeconds(4);
    EXPECT_EQ(album->countLabel()->text(), "1/30");
    EXPECT_EQ(popup<eng::Node>(LayerPandaHomeChapterReward::kNameEntry), nullptr);
    // The board beneath has waited for this close, which makes it build the next picture's blocks
    // and take taps again.
    press(album, album->closeButton());
    EXPECT_EQ(board->blocks().size(), 4u);
    EXPECT_FALSE(board->isBusy());
    EXPECT_FALSE(P::bCollectBlock);
    EXPECT_EQ(CoinBalance::count(), coins + paid);
}

TEST_F(PandaHomeBoardTest, AQuitInsideTheFindChainResumesItAndPaysTheCoinsExactlyOnce)
{
    P::addTickets(5);
    P* board = openBoard();
    tapBlock(board, blockOf(board, true));
    // Long enough for either case: about one second without a bonus or just over three with one.
    stepSeconds(3.2);
    auto* found = popup<LayerPandaHomeItemFound>(LayerPandaHomeItemFound::kNameEntry);
    ASSERT_NE(found, nullptr);
    const int paid = found->paidAmount();
    const int coins = CoinBalance::count();

    // Quit before the collect: the same reward is offered again.
    quit();
    board = openBoard();
    EXPECT_TRUE(board->isBusy());
    found = popup<LayerPandaHomeItemFound>(LayerPandaHomeItemFound::kNameEntry);
    ASSERT_NE(found, nullptr);
    // The amount comes from the stored find record and is not drawn again, so a restart can't be
    // used to get a better reward.
    EXPECT_EQ(found->paidAmount(), paid);
    stepSeconds(5);
    press(found, found->collectButton());
    EXPECT_EQ(CoinBalance::count(), coins + paid);

    // Quit after the collect, before the album: the album advances without paying again.
    stepSeconds(0.5);
    quit();
    board = openBoard();
    auto* album = popup<LayerPandaHomeAlbum>(LayerPandaHomeAlbum::kNameEntry);
    ASSERT_NE(album, nullptr);
    // The album resumed from CoinsPaid has already counted the picture by the time openBoard()
    // returns.
    EXPECT_EQ(P::getPicturesFound(), 1);
    EXPECT_EQ(P::getFind().stage, P::FindStage::None);
    stepSeconds(4);
    press(album, album->closeButton());
    EXPECT_EQ(board->blocks().size(), 4u);
    EXPECT_EQ(CoinBalance::count(), coins + paid);

    // With the stage back at None a third start has nothing to resume, so neither popup may come.
    quit();
    openBoard();
    EXPECT_EQ(popup<eng::Node>(LayerPandaHomeItemFound::kNameEntry), nullptr);
    EXPECT_EQ(popup<eng::Node>(LayerPandaHomeAlbum::kNameEntry), nullptr);
}

TEST_F(PandaHomeBoardTest, TheSeventhFindPaysChapterOneAndTheOverviewLeadsBackToTheBoard)
{
    foundAndPaid(7);
    P* board = openBoard();
    stepSeconds(5);
    // The chapter counts those finished, so 1 means that the first, of seven pictures, is
    // complete.
    EXPECT_EQ(P::getChapter(), 1);
    auto* album = popup<LayerPandaHomeAlbum>(LayerPandaHomeAlbum::kNameEntry);
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->countLabel()->text(), "7/30");
    auto* chapter = popup<LayerPandaHomeChapterReward>(LayerPandaHomeChapterReward::kNameEntry);
    ASSERT_NE(chapter, nullptr);
    EXPECT_TRUE(chapter->nextChapterLabel()->isVisible());
    stepSeconds(0.4);
    const int coins = CoinBalance::count();
    const int undo = count(GameItem::Undo), booster = count(GameItem::StartBooster1),
              five = count(GameItem::AddFiveCards);
    press(chapter, chapter->collectButton());
    tapNode(chapter->collectButton()); // the second tap lands where the button was
    EXPECT_EQ(CoinBalance::count(), coins + 20000);
    EXPECT_EQ(count(GameItem::Undo), undo + 5);
    EXPECT_EQ(count(GameItem::StartBooster1), booster + 1);
    EXPECT_EQ(count(GameItem::AddFiveCards), five + 1);
    stepSeconds(1.3);
    auto* overview = popup<LayerPandaHomeRewards>(LayerPandaHomeRewards::kNameEntry);
    ASSERT_NE(overview, nullptr);
    ASSERT_NE(overview->rowState(0), nullptr);
    stepSeconds(2);
    EXPECT_FALSE(LayerPandaHomeChapterReward::bCongratsWin);
    EXPECT_EQ(overview->rowState(0)->currentFrame(), 54); // done
    // Row 0 is the chapter just finished, and row 1 is the next one, whose button leads on to the
    // board and takes the album away.
    press(overview, overview->rowButton(1));
    stepSeconds(1.2);
    EXPECT_EQ(popup<eng::Node>(LayerPandaHomeAlbum::kNameEntry), nullptr);
    // boardSize() counts pictures from 0, so 7 stands for the eighth picture, the one to find
    // next.
    EXPECT_EQ(board->boardN(), P::boardSize(7));
    EXPECT_EQ(board->blocks().size(), size_t(P::boardSize(7) * P::boardSize(7)));
    EXPECT_EQ(CoinBalance::count(), coins + 20000);
}

TEST_F(PandaHomeBoardTest, AChapterRewardLeftByAQuitIsOfferedAgainAndPaysOnce)
{
    foundAndPaid(7);
    openBoard();
    stepSeconds(5);
    ASSERT_NE(popup<eng::Node>(LayerPandaHomeChapterReward::kNameEntry), nullptr);
    // The picture is already counted here, and this stage alone records that the chapter's reward
    // is still to be paid. That is why the next start offers the reward without calling the
    // advance again.
    EXPECT_EQ(P::getFind().stage, P::FindStage::ChapterOwed);
    quit();
    P* board = openBoard();
    EXPECT_EQ(P::getPicturesFound(), 7); // not advanced again
    auto* chapter = popup<LayerPandaHomeChapterReward>(LayerPandaHomeChapterReward::kNameEntry);
    ASSERT_NE(chapter, nullptr);
    EXPECT_NE(popup<eng::Node>(LayerPandaHomeAlbum::kNameEntry), nullptr);
    stepSeconds(0.4);
    const int coins = CoinBalance::count();
    press(chapter, chapter->collectButton());
    EXPECT_EQ(CoinBalance::count(), coins + 20000);
    stepSeconds(1.3);
    auto* overview = popup<LayerPandaHomeRewards>(LayerPandaHomeRewards::kNameEntry);
    ASSERT_NE(overview, nullptr);
    stepSeconds(2);
    press(overview, overview->rowButton(1));
    stepSeconds(1.2);
    EXPECT_TRUE(board->hasBoard());
    EXPECT_FALSE(board->isBusy());
    // This last restart shows that the collect also cleared the owed stage: no reward popup comes
    // and the balance stays the same.
    quit();
    openBoard();
    EXPECT_EQ(popup<eng::Node>(LayerPandaHomeChapterReward::kNameEntry), nullptr);
    EXPECT_EQ(CoinBalance::count(), coins + 20000);
}

TEST_F(PandaHomeBoardTest, TheLastChapterRestartsTheCycleAndTheTopRewardPaysOnce)
{
    foundAndPaid(30);
    P* board = openBoard();
    stepSeconds(8);
    EXPECT_EQ(P::getChapter(), 4);
    auto* chapter = popup<LayerPandaHomeChapterReward>(LayerPandaHomeChapterReward::kNameEntry);
    ASSERT_NE(chapter, nullptr);
    EXPECT_FALSE(chapter->nextChapterLabel()->isVisible());
    // The paid chapter counts from 0: after the fourth chapter getChapter() is 4 and the reward
    // shown is number 3.
    EXPECT_EQ(chapter->paidChapter(), 3);
    stepSeconds(0.4);
    int coins = CoinBalance::count();
    const int tickets = P::getTickets();
    press(chapter, chapter->collectButton());
    EXPECT_EQ(CoinBalance::count(), coins + 30000);
    EXPECT_EQ(P::getTickets(), tickets + 2);
    // The collect has already restarted the cycle, so the counters no longer tell that all 30
    // pictures were found. The top reward therefore has to be remembered apart from them.
    EXPECT_EQ(P::getPicturesFound(), 0); // restarted before the notice
    EXPECT_EQ(P::getChapter(), 0);
    stepSeconds(1.3);
    auto* all = popup<LayerPandaHomeFoundAll>(LayerPandaHomeFoundAll::kNameEntry);
    ASSERT_NE(all, nullptr);
    press(all, all->button());
    stepSeconds(0.5);
    auto* won = popup<LayerPandaHomeFoundAllWon>(LayerPandaHomeFoundAllWon::kNameEntry);
    ASSERT_NE(won, nullptr);

    // A quit here keeps the top reward owed.
    quit();
    board = openBoard();
    // The reopened board goes straight to the top reward although the model stands at 0 pictures,
    // and the notice before it is not shown again.
    won = popup<LayerPandaHomeFoundAllWon>(LayerPandaHomeFoundAllWon::kNameEntry);
    ASSERT_NE(won, nullptr);
    // Read again after the quit, so that the 100000 coins are measured apart from the chapter's
    // 30000.
    coins = CoinBalance::count();
    const int undo = count(GameItem::Undo), five = count(GameItem::AddFiveCards);
    press(won, won->collectButton());
    tapNode(won->collectButton()); // the second tap lands where the button was
    EXPECT_EQ(CoinBalance::count(), coins + 100000);
    EXPECT_EQ(count(GameItem::Undo), undo + 5);
    EXPECT_EQ(count(GameItem::AddFiveCards), five + 3);
    stepSeconds(1.1);
    auto* restart = popup<LayerPandaHomeRestart>(LayerPandaHomeRestart::kNameEntry);
    ASSERT_NE(restart, nullptr);
    press(restart, restart->button());
    stepSeconds(1.2);
    EXPECT_EQ(popup<eng::Node>(LayerPandaHomeAlbum::kNameEntry), nullptr);
    EXPECT_TRUE(board->hasBoard());
    // Four blocks mean the 2 by 2 board of the first picture, so the new cycle has begun.
    EXPECT_EQ(board->blocks().size(), 4u);
    EXPECT_EQ(CoinBalance::count(), coins + 100000);
}

TEST_F(PandaHomeBoardTest, TheBoughtPackIsPaidOnceAtTheCollectOrWhenItsPopupGoes)
{
    P* board = openBoard();
    (void)board;
    buy(61);
    EXPECT_TRUE(P::getFlag(3));
    auto* done = scene()->childAs<LayerPandaHomeShopComplete>(LayerPandaHomeShopComplete::kNodeName);
    ASSERT_NE(done, nullptr);
    // The popup owns the payment until it is collected, which is why the balance read next is
    // still without the pack.
    EXPECT_TRUE(done->holdsPack());
    const int coins = CoinBalance::count();
    const int tickets = P::getTickets();
    const int boosters = count(GameItem::StartBooster1);
    press(done, done->collectButton());
    tapNode(done->collectButton()); // the second tap lands where the button was
    EXPECT_EQ(CoinBalance::count(), coins + 20000);
    EXPECT_EQ(P::getTickets(), tickets + 1);
    EXPECT_EQ(count(GameItem::StartBooster1), boosters + 2);
    stepSeconds(2);
    EXPECT_EQ(scene()->childByName(LayerPandaHomeShopComplete::kNodeName), nullptr);

    // A second purchase whose popup goes with a scene change pays as it goes.
    buy(61);
    done = scene()->childAs<LayerPandaHomeShopComplete>(LayerPandaHomeShopComplete::kNodeName);
    ASSERT_NE(done, nullptr);
    // The popup is removed without a tap, and the pack is paid on the way out. The pointer must
    // not be used after this line.
    done->removeFromParent();
    stepFrames(1);
    // 40000 is two packs of 20000 on top of the balance read before the first collect, so each
    // purchase paid exactly once.
    EXPECT_EQ(CoinBalance::count(), coins + 40000);
    EXPECT_TRUE(OwedPurchases::owed(61).empty());
}

TEST_F(PandaHomeBoardTest, APackOwedFromAnEarlierRunIsShownWhenTheBoardOpens)
{
    {
        // The bought flag and the owed pack are written in one batch, so the store never holds one
        // without the other. This is the state a run leaves when it ends between the purchase and
        // the collect.
        eng::KeyValueStore::Batch batch;
        LayerPandaHome::setBought(3);
        OwedPurchases::record(61, LayerPandaHomeShopComplete::pack(), 0, OwedPurchases::Unclaimed::ShownAgain);
        batch.commit();
    }
    openBoard();
    auto* done = scene()->childAs<LayerPandaHomeShopComplete>(LayerPandaHomeShopComplete::kNodeName);
    ASSERT_NE(done, nullptr);
    EXPECT_TRUE(done->holdsPack());
    const int coins = CoinBalance::count();
    press(done, done->collectButton());
    EXPECT_EQ(CoinBalance::count(), coins + 20000);
}

TEST_F(PandaHomeBoardTest, FreePacksShakeUntilBoughtPayOnceAndBothClaimedStartThePacksAgain)
{
    openBoard();
    eng::Notifications::instance().post(P::kShopNotice);
    auto* shop = popup<LayerPandaHomeShop>(LayerPandaHomeShop::kNameEntry);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->padlock(2)->isVisible());
    const int coins = CoinBalance::count();
    // The pack is still locked, so the tap only starts the shake, which is over within 1.2
    // seconds.
    press(shop, shop->packButton(2));
    EXPECT_TRUE(LayerPandaHomeShop::isShaking(2));
    press(shop, shop->packButton(2)); // no second shake, nothing paid
    EXPECT_EQ(CoinBalance::count(), coins);
    stepSeconds(1.2);
    EXPECT_FALSE(LayerPandaHomeShop::isShaking(2));

    press(shop, shop->packButton(1));
    // A tap on the paid pack only sends the product's code. The purchase is then played by hand:
    // the flag is set first, and playUnlock() shows what the flag allows.
    EXPECT_EQ(sentMessages().back(), LayerPandaHomeShop::kProductCode);
    P::setBought(3);
    shop->playUnlock();
    EXPECT_FALSE(shop->padlock(2)->isVisible());
    EXPECT_TRUE(shop->sold(1)->isVisible());
    EXPECT_FALSE(shop->packButton(1)->isEnabled());

    const int undo = count(GameItem::Undo), two = count(GameItem::StartBooster2);
    press(shop, shop->packButton(2));
    tapNode(shop->packButton(2)); // claimed: pays nothing again
    EXPECT_EQ(CoinBalance::count(), coins + 3000);
    EXPECT_EQ(count(GameItem::StartBooster2), two + 2);
    EXPECT_EQ(count(GameItem::Undo), undo + 2);
    EXPECT_FALSE(shop->packButton(2)->isEnabled());
    stepSeconds(1.5);
    const int tickets = P::getTickets();
    press(shop, shop->packButton(3));
    EXPECT_EQ(P::getTickets(), tickets + 10);
    // The second free pack adds 2000 to the first one's 3000. With both claimed, the three shop
    // flags are cleared, and after the animation pack 1 can be bought and the padlocks are back.
    EXPECT_EQ(CoinBalance::count(), coins + 5000);
    EXPECT_FALSE(P::getFlag(3) || P::getFlag(4) || P::getFlag(5));
    stepSeconds(2.2);
    EXPECT_TRUE(shop->closeButton()->isEnabled());
    EXPECT_TRUE(shop->packButton(1)->isEnabled());
    EXPECT_TRUE(shop->padlock(3)->isVisible());
}

TEST_F(PandaHomeBoardTest, TheLevelWonStripCreditsTheLevelsTicketsOncePerWin)
{
    P::addTickets(5 - P::getTickets());
    // The two statics carry the level's result to the strip: 2 tickets won and not yet credited.
    NodePandaHomeTicket::count = 2;
    NodePandaHomeTicket::credited = false;
    auto* strip = NodePandaHomeProgress::create();
    scene()->addChild(strip);
    EXPECT_EQ(P::getTickets(), 7);
    // The model has its 7 tickets at once, while the label starts from the 5 before the win and
    // counts up.
    EXPECT_EQ(strip->countLabel()->text(), "5");
    stepSeconds(1.6);
    EXPECT_EQ(strip->countLabel()->text(), "7");
    EXPECT_FLOAT_EQ(strip->targetPercent(), 100.0f);
    // The won screen builds its rows again: the same numbers, nothing credited twice.
    auto* again = NodePandaHomeProgress::create();
    scene()->addChild(again);
    EXPECT_EQ(P::getTickets(), 7);
    EXPECT_EQ(again->countLabel()->text(), "5");
    // The statics are put back by hand, as the fixture's TearDown doesn't touch them.
    NodePandaHomeTicket::count = 0;
    NodePandaHomeTicket::credited = false;
}

TEST_F(PandaHomeBoardTest, TheIconShowsTheOpensItsTicketsPayAndOpensTheBoardOnce)
{
    P::addTickets(-P::getTickets());
    auto* icon = NodePandaHomeIcon::create();
    scene()->addChild(icon);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FALSE(icon->badge()->isVisible());
    P::addTickets(3);
    // The icon refreshes about once a second, so new tickets and the end of the event show only
    // after a step of just over one second.
    stepSeconds(1.1);
    EXPECT_TRUE(icon->badge()->isVisible());
    EXPECT_EQ(icon->badgeText()->text(), "3");
    auto* button = icon->childAs<eng::ui::Button>("Button");
    ASSERT_NE(button, nullptr);
    touchTap(button);
    tapNode(button); // a second tap lands where the icon was
    int boards = 0;
    // The second tap must not add a second board, so the boards are counted by type.
    for (eng::Node* child : scene()->children())
        boards += dynamic_cast<LayerPandaHome*>(child) != nullptr;
    EXPECT_EQ(boards, 1);
    EventScheduler::setEventEndTime(EActivitiesType::PandaHome, getGameTime() - 1);
    stepSeconds(1.1);
    EXPECT_FALSE(icon->isVisible());
}

TEST_F(PandaHomeBoardTest, TheGuidePointsAtTheSecondBlockThenTheAlbumAndItsTapAtTheChapterPanel)
{
    P::setGuideStep(1);
    P::addTickets(3);
    TutorialGuideLayer* overlay = TutorialGuideLayer::create();
    // The overlay is on the scene before the board opens, since the opening is what starts the
    // guide and moves step 1 to step 2.
    scene()->addChild(overlay, 5, "overlay");
    P* board = openBoard();
    EXPECT_EQ(P::getGuideStep(), 2);
    ASSERT_GE(board->blocks().size(), 2u);
    EXPECT_EQ(board->blocks()[1].row, 0);
    EXPECT_EQ(board->blocks()[1].column, 1);
    // Cell 1 is row 0, column 1, the guided block. Were the picture there, the first guided tap
    // would be a find and its popup would cut the guide short.
    EXPECT_EQ(board->targetGrid()[1], 0); // the guided block hides nothing
    // The pointer is taken away first, so that the tap below meets the block itself.
    overlay->removeGuide();
    const int coins = CoinBalance::count();
    tapBlock(board, 1);
    EXPECT_GT(CoinBalance::count(), coins); // the guided tap always pays a bonus
    EXPECT_EQ(P::getFind().stage, P::FindStage::None);
    stepSeconds(1.1);
    EXPECT_EQ(P::getGuideStep(), 3);
    ASSERT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->tapCatcher()->tag(), 12);
    touchTap(overlay->tapCatcher());
    EXPECT_EQ(P::getGuideStep(), 4);
}

} // namespace
