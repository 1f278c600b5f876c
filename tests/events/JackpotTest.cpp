// The jackpot: its stored counters through their caps and windows, the ball-drop scene on the
// headless stage with its physics board (free, paid and video drops, one prize a drop, the
// centre channel, the good button, the coin store and coin packs bought in the scene), the map
// icon, the start check and the level-won ticket panel.

#include "src/events/SceneJackpot.h"

#include "src/hub/SceneMain.h"
#include "src/core/CoinBalance.h"
#include "src/core/JavaCalls.h"
#include "src/core/SceneBase.h"
#include "src/core/UiTheme.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerMessageBox.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/LivesManager.h"
#include "src/core/RewardedVideo.h"
#include "src/core/StringTable.h"
#include "src/events/LayerJackpotWin.h"
#include "src/cardgame/LayerGameScreen.h"
#include "src/events/NodeJackpotIcon.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Camera.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "platform/NativeHandlers.h"
#include "engine/picture/Picture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRoot.h"

#include <array>
#include <string>

namespace
{


// Fixture for the cases below. The jackpot keeps its counters in the shared key-value store, so a
// test writes the keys it depends on, opens the scene, drives it with taps and stepped time, then
// reads the store and the widgets back.
class JackpotTest : public testing_support::LevelLoopTest
{
protected:
    void SetUp() override
    {
        LevelLoopTest::SetUp();
        // These three flags are static, so a value left by one test would reach the next if they
        // were not reset before each.
        RewardedVideo::type = kVideoNone;
        RewardedVideo::isReady = false;
        RewardedVideo::isWatchFinish = false;
        // 100000 seconds lies inside the two-day window of 172800, so the event is open by
        // default; tests of a closed event call runEvent again.
        runEvent(100000);
    }

    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
    static void runEvent(int secondsLeft)
    {
        // The end is stored as an absolute time, counted from the game clock at the moment of the
        // call; 0 means that the event ends now, which the jackpot treats as over.
        EventScheduler::setEventEndTime(EActivitiesType::Jackpot, getGameTime() + secondsLeft);
    }
    // The balance is moved by a difference: with 500 coins held, setCoins(100) adds -400.
    static void setCoins(int n) { CoinBalance::addCoins(n - CoinBalance::count()); }

    /// The jackpot scene running on the stage.
    SceneJackpot* openJackpot()
    {
        eng::Scene* scene = SceneJackpot::createScene();
        eng::Stage::instance().replaceScene(scene);
        // Frames have to run before the scene is used, because its delayed actions and its physics
        // advance only while the stage is stepped.
        stepFrames(2);
        auto* layer = dynamic_cast<SceneJackpot*>(scene->childByName("SceneJackpot"));
        EXPECT_NE(layer, nullptr);
        return layer;
    }
    /// A player's tap on a scene button.
    void press(eng::ui::Widget* button) { touchTap(button); }
    /// Steps until the drop and its prize sequence are over; false when it took too long.
    bool finishDrop(SceneJackpot* j, double maxSeconds = 40)
    {
        // The limit is counted in frames at 60 a second, so the default of 40 seconds allows 2400
        // steps. The state is read after each step, so at least one frame passes even when the
        // scene is idle.
        for (int f = 0; f < int(maxSeconds * 60); ++f)
        {
            stepFrames(1);
            if (!j->isBusy())
                return true;
        }
        return false;
    }

    /// Everything a prize can pay, to count the grants of a drop.
    struct Wealth
    {
        // The index is the numeric value of the GameItem, 0 to 6.
        std::array<int, 7> items{};
        int coins = 0;
        // This is the moment when unlimited lives run out, not a length, so a grant shows up as a
        // changed value.
        int livesEnd = 0;
        int freeDrops = 0;
        static Wealth now()
        {
            Wealth w;
            for (int i = 0; i < 7; ++i)
                w.items[size_t(i)] = GameItemStore::getCount(GameItem(i));
            w.coins = CoinBalance::count();
            w.livesEnd = LivesManager::getUnlimitedEndTime();
            w.freeDrops = SceneJackpot::getFreeDrops();
            return w;
        }
    };
    /// The number of prizes paid between two readings (free drops spent are not prizes).
    static int grantsBetween(const Wealth& a, const Wealth& b)
    {
        // Every item gained counts as one prize. The result holds only if no coins are spent
        // between the readings: a paid drop of 3500 that wins 2800 leaves -700, and -700 / 2800 is
        // 0 in integer division.
        int n = 0;
        for (size_t i = 0; i < a.items.size(); ++i)
            n += b.items[i] - a.items[i];
        // One coin prize is 2800 coins, so the division turns the gain into a number of prizes.
        n += (b.coins - a.coins) / 2800;
        // A lives prize counts once whatever its length, 1800 or 7200 seconds.
        n += b.livesEnd != a.livesEnd ? 1 : 0;
        return n;
    }
};

// --- the model ----------------------------------------------------------------------------------

TEST_F(JackpotTest, TicketsAreReadCappedAndAddedFromTheCap)
{
    // The cap applies on reading, and an addition starts from the capped value: 7 is read as 5,
    // and adding 1 stores 6 rather than 8. Taking away the read value therefore leaves exactly 0.
    store().setInt("jackpot_ticket", 7);
    EXPECT_EQ(SceneJackpot::getTickets(), 5);
    SceneJackpot::addTickets(1);
    EXPECT_EQ(store().getInt("jackpot_ticket"), 6);
    EXPECT_EQ(SceneJackpot::getTickets(), 5);
    SceneJackpot::addTickets(-SceneJackpot::getTickets());
    EXPECT_EQ(store().getInt("jackpot_ticket"), 0);
}

// The popup is due only when all conditions hold together: the event window is open, at least two
// free drops are owned, and more than 780 seconds have passed since the last showing.
TEST_F(JackpotTest, StartPopupNeedsTheWindowTwoFreeDropsAndItsSpacing)
{
    struct Case
    {
        const char* name;
        int secondsLeft, freeDrops, sinceShown; // sinceShown -1: never shown
        bool due;
    };
    const Case cases[] = {
        {"one free drop", 1000, 1, -1, false},         {"780 s after the last showing", 1000, 2, 780, false},
        {"781 s after it", 1000, 2, 781, true},        {"never shown", 1000, 2, -1, true},
        {"window not yet open", 172801, 2, -1, false}, {"event over", 0, 2, -1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        runEvent(c.secondsLeft);
        store().setInt("dropFreeCount", c.freeDrops);
        // A stored 0 means never shown. Otherwise the age is turned into a time, so an age of 781
        // stores the moment 781 seconds ago.
        store().setInt("last_jack_showtime", c.sinceShown < 0 ? 0 : getGameTime() - c.sinceShown);
        EXPECT_EQ(SceneJackpot::shouldShowPopup(), c.due);
    }
    // Opening the scene counts as a showing.
    runEvent(1000);
    // The last table case leaves two free drops in the store and the window is open, so after this
    // reset only the showing recorded by openJackpot can make the popup no longer due.
    store().setInt("last_jack_showtime", 0);
    openJackpot();
    EXPECT_EQ(store().getInt("last_jack_showtime"), getGameTime());
    EXPECT_FALSE(SceneJackpot::shouldShowPopup());
}

TEST_F(JackpotTest, SecondsLeftOnlyInsideTheTwoDayWindow)
{
    // Both edges of the window are tested: 172801 seconds is one too many and gives -1, 172800
    // still counts, and an event with 0 seconds left gives -1 rather than 0.
    runEvent(172801);
    EXPECT_EQ(SceneJackpot::getSecondsLeft(), -1);
    // The end time is filled in even when the call has just answered -1.
    EXPECT_EQ(SceneJackpot::endTime, getGameTime() + 172801);
    runEvent(172800);
    EXPECT_EQ(SceneJackpot::getSecondsLeft(), 172800);
    runEvent(0);
    EXPECT_EQ(SceneJackpot::getSecondsLeft(), -1);
}

TEST_F(JackpotTest, SlotRectanglesAndChannelTimes)
{
    // The slot rectangles move with the layout's horizontal offset, so each test point is shifted
    // by it; without the shift the result would depend on the screen's shape.
    const float x0 = float(UiTheme::layoutOffsetX());
    EXPECT_EQ(SceneJackpot::slotAt({x0 + 526, 219}), 0);
    EXPECT_EQ(SceneJackpot::slotAt({x0 + 600, 150}), 3);
    EXPECT_EQ(SceneJackpot::slotAt({x0 + 640, 150}), -1); // the channel between 3 and 5
    EXPECT_EQ(SceneJackpot::slotAt({x0 + 760, 210}), 8);
    // This point has the channel's X but lies far above the slots, so the height has to match as
    // well.
    EXPECT_EQ(SceneJackpot::slotAt({x0 + 640, 400}), -1);
    struct Case
    {
        // The direction of travel matters: at X 30 the time is 0.64 when coming from 20 but 0.3
        // when coming from 40. In these cases the long time appears only when the catcher heads
        // for the channel at X 65 from a middle distance; far away (-30, 140) or close by (46, 64)
        // it is 0.3.
        float c, previous, t;
    };
    // catcher X, its X a frame before, the capture time
    const Case cases[] = {{30, 20, 0.64f}, {30, 40, 0.3f},   {-30, -40, 0.3f}, {100, 110, 0.64f},
                          {100, 90, 0.3f}, {140, 150, 0.3f}, {46, 40, 0.3f},   {64, 70, 0.3f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SceneJackpot::channelTime(c.c, c.previous), c.t) << c.c << " from " << c.previous;
}

// --- the board ----------------------------------------------------------------------------------

TEST_F(JackpotTest, TheBoardHasEveryBodyOfTheTable)
{
    SceneJackpot* j = openJackpot();
    ASSERT_NE(j->world(), nullptr);
    EXPECT_FLOAT_EQ(j->world()->gravity().y, -500);
    int pegs = 0, walls = 0;
    // One counter for each tag from 0 to 50. Tag 0 is the ball, 1 to 42 are the pegs, and 43 to 50
    // are the other tagged pieces, with the catcher at 50.
    std::array<int, 51> tags{};
    for (const auto& body : j->world()->bodies())
    {
        EXPECT_EQ(body->reportBits(), 1u);
        const int tag = body->node()->tag();
        // The range check keeps the array index valid, and a body whose tag falls outside it is
        // counted as a wall.
        if (tag >= 0 && tag <= 50)
            ++tags[size_t(tag)];
        else
            ++walls;
        if (tag >= 1 && tag <= 42)
            ++pegs;
    }
    EXPECT_EQ(pegs, 42);
    EXPECT_EQ(walls, 9);
    // Each of these pieces must have exactly one body: a 0 would let the ball pass through it, and
    // a 2 would mean that it was added twice.
    for (int tag = 43; tag <= 50; ++tag)
        EXPECT_EQ(tags[size_t(tag)], 1) << tag;
    eng::Body* ball = j->ballBody();
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(ball->isDynamic());
    EXPECT_FLOAT_EQ(ball->mass(), 250);
    // The ball is dynamic from the beginning but rests without gravity until a drop starts; later
    // tests read this flag to tell whether the ball has been released.
    EXPECT_FALSE(ball->isGravityEnabled());
    // A restitution above 1 makes the ball's material livelier than a perfectly elastic one.
    EXPECT_FLOAT_EQ(ball->shapes()[0].material.restitution, 1.1f);
}

TEST_F(JackpotTest, APictureShowsEveryPieceOfTheBoardInItsFrame)
{
    SceneJackpot* j = openJackpot();
    // The camera's view grown 120 points down (the catcher runs below the screen's edge), drawn at
    // twice its size so that a 12-point peg keeps fill pixels below its caption.
    const eng::Node* scene = eng::Stage::instance().runningScene();
    eng::Rect view = eng::picture::cameraView(scene);
    // The origin goes down by the same amount as the height grows, so the top edge of the view
    // stays where it was.
    view.origin.y -= 120;
    view.size.height += 120;
    const eng::Size pixels{2.0f * view.size.width, 2.0f * view.size.height};
    const eng::picture::Image picture = eng::picture::draw(scene, pixels, view);
    ASSERT_TRUE(picture.error().empty()) << picture.error();
    // The share of the lower half of a piece's world rectangle drawn in its frame's stand-in fill.
    const auto filled = [&](eng::Node* piece)
    {
        // A piece that is not a sprite scores 0 and so fails the threshold at the end of the test.
        auto* sprite = dynamic_cast<eng::Sprite*>(piece);
        if (sprite == nullptr)
            return 0.0;
        // The expected colour comes from the frame's name, so a piece drawn with another frame
        // does not match.
        const eng::Color4B fill = eng::picture::standInColour(sprite->frame().name);
        const eng::Rect r = piece->worldBoundingBox();
        const float sx = pixels.width / view.size.width, sy = pixels.height / view.size.height;
        // The range is drawn in by one pixel on each side, because a pixel at the edge may be only
        // partly covered by the piece.
        const int left = int((r.origin.x - view.origin.x) * sx) + 1, right = int((r.maxX() - view.origin.x) * sx) - 1;
        // World Y grows upwards while picture rows grow downwards, hence the subtraction from the
        // height. In a picture 1000 pixels high at two pixels a point, a lower edge 20 points
        // above the view's bottom gives row 1000 - 40 - 1 = 959.
        const int bottom = int(pixels.height - (r.origin.y - view.origin.y) * sy) - 1;
        const int middle = int(pixels.height - (r.origin.y + r.size.height / 2 - view.origin.y) * sy);
        int hits = 0, all = 0;
        for (int col = left; col <= right; ++col)
            for (int row = middle; row <= bottom; ++row, ++all)
            {
                const eng::Color4B p = picture.pixel(col, row);
                // Only red, green and blue are compared; alpha is left out.
                hits += p.r == fill.r && p.g == fill.g && p.b == fill.b ? 1 : 0;
            }
        // A piece too small to contain a whole pixel gives 0 instead of a division by zero.
        return all > 0 ? double(hits) / all : 0.0;
    };
    std::vector<std::pair<std::string, eng::Node*>> pieces = {{"ball", j->ball()}};
    for (int k = 1; k <= SceneJackpot::kPegs; ++k)
        pieces.emplace_back("peg " + std::to_string(k), j->peg(k));
    eng::Node* board = j->board();
    for (int entry : {1488, 1495, 1496})
        pieces.emplace_back("obstacle " + std::to_string(entry), board->childByName(getTableString(entry)));
    // The named node of a wall only holds the art; the sprite is its child. The slots and the
    // catcher are built the same way, so their art is looked up one level down too.
    for (int entry : {1497, 1498})
        pieces.emplace_back("wall " + std::to_string(entry),
                            board->childByName(getTableString(entry))->childByName("wall_art"));
    // The two turning pieces hang under a shared parent, which is checked first because the loop
    // below calls through it.
    eng::Node* pair = board->childByName(getTableString(1491));
    ASSERT_NE(pair, nullptr);
    for (int entry : {1492, 1493})
        pieces.emplace_back("turning " + std::to_string(entry), pair->childByName(getTableString(entry)));
    for (int n = 1; n <= 9; ++n)
        pieces.emplace_back("slot " + std::to_string(n),
                            board->childByName("panel_" + std::to_string(n))->childByName("slot_art"));
    pieces.emplace_back("catcher", j->catcher()->childByName("catcher_art"));
    for (const auto& [what, piece] : pieces)
    {
        SCOPED_TRACE(what);
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(dynamic_cast<eng::Sprite*>(piece) != nullptr &&
                    !dynamic_cast<eng::Sprite*>(piece)->frame().name.empty());
        // A share of 0.3 is enough because captions or overlapping pieces may hide part of the
        // fill; a missing piece stays below it.
        EXPECT_GT(filled(piece), 0.3);
    }
}

TEST_F(JackpotTest, ObstaclesAndTheCatcherCarryTheirBodies)
{
    SceneJackpot* j = openJackpot();
    eng::Body* cup = nullptr;
    // The catcher's body is found by its tag, and its position is read from the body rather than
    // from the node. The test thus shows that the physics shape travels with the moving catcher.
    for (const auto& body : j->world()->bodies())
        if (body->node()->tag() == 50)
            cup = body.get();
    ASSERT_NE(cup, nullptr);
    const eng::Vec2 before = cup->position();
    stepSeconds(0.75);
    EXPECT_GT(cup->position().x, before.x + 100); // half of the 348-point run
    EXPECT_FLOAT_EQ(cup->position().y, before.y);
}

TEST_F(JackpotTest, TheSameSeedGivesTheSameDrop)
{
    const auto dropOnce = [&]
    {
        // The seed is set before the scene is opened, so random draws made while it is being built
        // repeat as well as those of the drop.
        eng::random::seed(7);
        // The first run spends its free drop, so the second needs a new one.
        store().setInt("dropFreeCount", 1);
        SceneJackpot* j = openJackpot();
        press(j->dropButton());
        stepSeconds(3);
        return j->ball()->position();
    };
    const eng::Vec2 a = dropOnce();
    const eng::Vec2 b = dropOnce();
    // The comparison is exact on purpose: the same seed and the same number of frames must give
    // identical coordinates, not merely close ones.
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
}

// --- drops --------------------------------------------------------------------------------------

TEST_F(JackpotTest, AFreeDropSpendsOneAndShowsThePanelOfWhatIsLeft)
{
    for (int free : {1, 2})
    {
        SCOPED_TRACE(free);
        store().setInt("dropFreeCount", free);
        // With no coins the drop can only be paid for by the free one.
        setCoins(0);
        SceneJackpot* j = openJackpot();
        EXPECT_TRUE(j->freePanel()->isVisible());
        press(j->dropButton());
        EXPECT_TRUE(j->isBusy());
        // The press makes the scene busy at once, but the free drop is checked as spent and the
        // ball as released only after this short delay.
        stepSeconds(0.35);
        EXPECT_EQ(store().getInt("dropFreeCount"), free - 1);
        EXPECT_TRUE(j->ballBody()->isGravityEnabled());
        // Spending the last free drop brings the price panel back, while going from 2 to 1 keeps
        // the free panel, now reading 1.
        EXPECT_EQ(j->pricePanel()->isVisible(), free == 1);
        EXPECT_EQ(j->freePanel()->isVisible(), free != 1);
        if (free == 2)
        {
            EXPECT_EQ(j->freeCountLabel()->text(), "1");
        }
        EXPECT_FALSE(j->closeButton()->isEnabled());
    }
}

TEST_F(JackpotTest, ACoinDropCostsItsPriceOrOpensTheStore)
{
    store().setInt("dropFreeCount", 0);
    // One coin short of the price of 3500, so the press must leave the balance alone and open the
    // coin store.
    setCoins(3499);
    SceneJackpot* j = openJackpot();
    press(j->dropButton());
    stepSeconds(0.5);
    EXPECT_EQ(CoinBalance::count(), 3499);
    EXPECT_FALSE(j->isBusy());
    EXPECT_FALSE(j->ballBody()->isGravityEnabled());
    EXPECT_NE(j->childByName(LayerStoreCoins::kNodeName), nullptr);
    // A second request keeps the one store.
    eng::Notifications::instance().post(SceneBase::kShowCoinsStoreNotification);
    int stores = 0;
    for (const auto& child : j->children())
        stores += child->name() == LayerStoreCoins::kNodeName ? 1 : 0;
    EXPECT_EQ(stores, 1);

    // The first store has to go, otherwise the later check that none opens during a drop would
    // find this one.
    j->removeChildByName(LayerStoreCoins::kNodeName);
    setCoins(3500);
    press(j->dropButton());
    stepSeconds(0.5);
    EXPECT_EQ(CoinBalance::count(), 0);
    EXPECT_TRUE(j->isBusy());
    EXPECT_TRUE(j->ballBody()->isGravityEnabled());
    // Not while a drop runs.
    eng::Notifications::instance().post(SceneBase::kShowCoinsStoreNotification);
    EXPECT_EQ(j->childByName(LayerStoreCoins::kNodeName), nullptr);
    // Nor do the drop and close buttons answer.
    press(j->closeButton());
    stepFrames(2);
    // The same layer is still in the running scene, so the press on the close button did not leave
    // it.
    EXPECT_EQ(eng::Stage::instance().runningScene()->childByName("SceneJackpot"), j);
}

TEST_F(JackpotTest, EachOfManySeededDropsPaysExactlyOnePrize)
{
    // With a fixed seed the 200 drops repeat on each run, so a failing drop number can be
    // reproduced.
    eng::random::seed(2026);
    store().setInt("dropFreeCount", 200);
    SceneJackpot* j = openJackpot();
    std::array<int, 10> slots{};
    for (int drop = 0; drop < 200; ++drop)
    {
        SCOPED_TRACE(drop);
        const Wealth before = Wealth::now();
        // Drops start at different phases of the moving obstacles.
        stepFrames(drop % 37);
        press(j->dropButton());
        ASSERT_TRUE(j->isBusy());
        finishDrop(j);
        ASSERT_FALSE(j->isBusy()) << "the ball never landed; it is at " << j->ball()->position().x << ", "
                                  << j->ball()->position().y;
        const Wealth after = Wealth::now();
        // A won free drop is not counted by grantsBetween; the next check complements it by
        // requiring that exactly one free drop is gone.
        EXPECT_EQ(grantsBetween(before, after), 1);
        EXPECT_EQ(after.freeDrops, before.freeDrops - 1);
        // The ball waits on its rest for the next drop.
        EXPECT_FLOAT_EQ(j->ball()->position().x, 65);
        EXPECT_FLOAT_EQ(j->ball()->position().y, 109);
        // The capture flag can still be read after the drop has ended. Only two of the ten
        // counters are used: 4 for a ball caught in the channel and 0 for every other landing.
        ++slots[size_t(j->isCaptured() ? 4 : 0)];
        // The player closes the result at once.
        press(j->resultCloseButton());
        stepSeconds(0.5);
    }
    // Guards the coverage of the test: without a single capture the loop would say nothing about
    // the channel's prize.
    EXPECT_GT(slots[4], 0) << "no ball reached the channel";
}

TEST_F(JackpotTest, TheChannelPaysTheCentrePrizeOnceEvenWhenARectangleFiresDuringItsTime)
{
    store().setInt("dropFreeCount", 1);
    SceneJackpot* j = openJackpot();
    press(j->dropButton());
    stepSeconds(0.35);
    const int cards = GameItemStore::getCount(GameItem::AddFiveCards);
    const Wealth before = Wealth::now();
    // The ball enters the channel.
    j->ball()->setPosition(65, -400);
    // The scene notices the moved ball during its update, so one frame must pass before the
    // capture can be seen.
    stepFrames(1);
    ASSERT_TRUE(j->isCaptured());
    // A captured ball no longer falls; it is held while the capture time runs.
    EXPECT_FALSE(j->ballBody()->isGravityEnabled());
    // A contact while the ball stands in slot 3's rectangle, during the capture time.
    eng::ContactInfo contact;
    // The contact is built by hand and passed straight to the handler, so the case does not depend
    // on the ball really touching anything.
    contact.first = j->ballBody();
    contact.firstTag = 0;
    contact.secondTag = 47;
    j->ball()->setPosition(37, -391);
    stepFrames(1);
    j->onContactBegan(contact);
    // Neither the capture nor the contact has paid yet; the prize comes when the capture time is
    // over.
    EXPECT_EQ(grantsBetween(before, Wealth::now()), 0);
    ASSERT_TRUE(finishDrop(j));
    EXPECT_EQ(GameItemStore::getCount(GameItem::AddFiveCards), cards + 1);
    EXPECT_EQ(grantsBetween(before, Wealth::now()), 1);
    // Three more seconds give a delayed second award the chance to show itself.
    stepSeconds(3);
    EXPECT_EQ(grantsBetween(before, Wealth::now()), 1);
    // Prize nodes are numbered from 1, so node 5 belongs to slot 4, the centre.
    EXPECT_TRUE(j->prizeNode(5)->isVisible());
}

TEST_F(JackpotTest, PrizeTableGrantsEachSlotsPrize)
{
    // A zero in a column means that this prize must leave that value unchanged, so each case also
    // checks that nothing else is paid.
    struct Case
    {
        int slot;
        GameItem item; // None: not an item
        int coins, lives, freeDrops, prizeNode;
    };
    // slot, item, coins, unlimited-lives seconds, free drops, prize node number
    const Case cases[] = {
        {0, GameItem::StartBooster1, 0, 0, 0, 1}, {1, GameItem::None, 0, 7200, 0, 2},
        {2, GameItem::None, 2800, 0, 0, 3},       {4, GameItem::AddFiveCards, 0, 0, 0, 5},
        {6, GameItem::None, 2800, 0, 0, 3},       {7, GameItem::None, 0, 1800, 0, 8},
        {8, GameItem::Undo, 0, 0, 0, 9},          {9, GameItem::None, 0, 0, 1, 4},
        {12, GameItem::None, 2800, 0, 0, 3},
    };
    // Slots 2, 6 and 12 share the coin prize and its node 3, while 9 gives a free drop and shows
    // node 4. The value 12 lies beyond the numbered slots and still pays coins.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.slot);
        // A scene pays once a drop, so each case opens a new one.
        SceneJackpot* j = openJackpot();
        // GameItem::None has no counter to read, so 0 stands in and is not compared later.
        const int item = c.item == GameItem::None ? 0 : GameItemStore::getCount(c.item);
        const int coins = CoinBalance::count();
        const int lives = LivesManager::getUnlimitedEndTime();
        const int free = SceneJackpot::getFreeDrops();
        j->awardSlot(c.slot);
        j->awardSlot(c.slot); // once a drop
        if (c.item != GameItem::None)
        {
            EXPECT_EQ(GameItemStore::getCount(c.item), item + 1);
        }
        EXPECT_EQ(CoinBalance::count(), coins + c.coins);
        if (c.lives)
        {
            // New time is added to whichever is later, now or the current end. With the clock at
            // 1000 and no lives running, 7200 seconds gives 8200; a further 1800 while that still
            // runs gives 10000.
            EXPECT_EQ(LivesManager::getUnlimitedEndTime(), std::max(lives, getGameTime()) + c.lives);
        }
        EXPECT_EQ(SceneJackpot::getFreeDrops(), free + c.freeDrops);
        EXPECT_TRUE(j->isBusy());
        stepSeconds(2);
        EXPECT_TRUE(j->prizeNode(c.prizeNode)->isVisible());
        EXPECT_TRUE(j->resultPanel()->isVisible());
        ASSERT_TRUE(finishDrop(j));
        EXPECT_TRUE(j->resultCloseButton()->isEnabled());
        // Nobody presses the close button here, so this also shows that the result panel goes away
        // by itself.
        stepSeconds(1.6);
        EXPECT_FALSE(j->resultPanel()->isVisible());
    }
}

TEST_F(JackpotTest, TheResultSequenceThrowsMirroredConfettiAndMovesTheCamera)
{
    SceneJackpot* j = openJackpot();
    // The camera's resting place is read before the drop, as both the move away and the return are
    // measured from it.
    const eng::Vec3 start = eng::Stage::instance().runningScene()->camera()->position3D();
    store().setInt("dropFreeCount", 1);
    press(j->dropButton());
    stepSeconds(1.5);
    const eng::Vec3 away = eng::Stage::instance().runningScene()->camera()->position3D();
    EXPECT_FLOAT_EQ(away.y, start.y - 100);
    EXPECT_FLOAT_EQ(away.z, start.z - 200);
    // The prize is awarded directly, so the timing below does not depend on where the ball would
    // land.
    j->awardSlot(2);
    stepSeconds(1.05);
    // Confetti is counted in two places, directly under the layer and under its mirrored node, and
    // both must receive the same 70 pieces.
    int here = 0, mirrored = 0;
    for (const auto& c : j->children())
        here += c->name() == "Confetti" ? 1 : 0;
    for (const auto& c : j->mirroredNode()->children())
        mirrored += c->name() == "Confetti" ? 1 : 0;
    EXPECT_EQ(here, 70);
    EXPECT_EQ(mirrored, 70);
    stepSeconds(0.4);
    // The camera must return to exactly the same position; a remainder would add up from drop to
    // drop.
    EXPECT_EQ(eng::Stage::instance().runningScene()->camera()->position3D(), start);
    stepSeconds(8);
    for (const auto& c : j->children())
        EXPECT_NE(c->name(), "Confetti");
}

TEST_F(JackpotTest, AVideoDropIsUnpaidAndAVideoDuringADropWaitsAsAFreeDrop)
{
    RewardedVideo::isReady = true;
    store().setInt("dropFreeCount", 0);
    // 100 coins is less than the price of a drop, so a drop that starts here cannot have been paid
    // for with coins.
    setCoins(100);
    SceneJackpot* j = openJackpot();
    EXPECT_TRUE(j->videoButton()->isEnabled());
    press(j->videoButton());
    // The press records which kind of request is running; the finished flag alone does not say
    // whose video it was.
    EXPECT_EQ(RewardedVideo::type, kVideoJackpotDrop);
    // Another request type's video is not this scene's.
    RewardedVideo::type = kVideoAddFiveCards;
    RewardedVideo::isWatchFinish = true;
    // The finish is not acted on in the same frame, so the test waits a little more than a second
    // before it looks at the scene.
    stepSeconds(1.1);
    EXPECT_FALSE(j->isBusy());

    RewardedVideo::type = kVideoJackpotDrop;
    RewardedVideo::isWatchFinish = true;
    stepSeconds(1.1);
    EXPECT_TRUE(j->isBusy());
    stepSeconds(0.35);
    EXPECT_TRUE(j->ballBody()->isGravityEnabled());
    // Neither coins nor free drops have changed, so the video alone paid for this drop.
    EXPECT_EQ(CoinBalance::count(), 100);
    EXPECT_EQ(SceneJackpot::getFreeDrops(), 0);

    RewardedVideo::type = kVideoJackpotDrop;
    RewardedVideo::isWatchFinish = true;
    stepSeconds(1.1);
    // The second video cannot start a drop while one is running. It is stored as a free drop, and
    // the ball already falling is left alone.
    EXPECT_EQ(SceneJackpot::getFreeDrops(), 1);
    EXPECT_TRUE(j->ballBody()->isGravityEnabled());
}

TEST_F(JackpotTest, TheDeferredStepsRevealTheBoxStartTheVideoDropAndRefreshTheDropButtons)
{
    RewardedVideo::isReady = true;
    store().setInt("dropFreeCount", 0);
    SceneJackpot* j = openJackpot();
    auto* box = dynamic_cast<eng::Skeleton*>(j->seekByName("JackpotBox"));
    ASSERT_NE(box, nullptr);
    // The box is shown and hidden through its parent, so the parent's visibility is what counts
    // here.
    EXPECT_FALSE(box->parent()->isVisible());
    stepSeconds(2.05);
    EXPECT_TRUE(box->parent()->isVisible());
    EXPECT_EQ(box->currentAnimation(0), "box_show_up");

    // Every seventh peg light (1, 8, 15 and so on) is lit by hand, so that the check after the
    // start of the fall has something to find switched off.
    for (int k = 1; k <= SceneJackpot::kPegs; k += 7)
        j->pegLight(k)->setVisible(true);
    press(j->videoButton());
    RewardedVideo::isWatchFinish = true;
    // Two delays follow each other: the first lets the scene pick up the finished video, the
    // second lets the drop it started release the ball.
    stepSeconds(1.1);
    stepSeconds(0.35);
    ASSERT_TRUE(j->ballBody()->isGravityEnabled());
    // As the fall starts no peg light is lit and neither the drop nor the close button reacts.
    for (int k = 1; k <= SceneJackpot::kPegs; ++k)
        EXPECT_FALSE(j->pegLight(k)->isVisible()) << k;
    for (eng::ui::Button* button : {j->dropButton(), j->closeButton()})
    {
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(button->color(), (eng::Color3B{180, 180, 180}));
    }

    // The panels follow the stored count whenever refreshDropPanels is called, even during a drop.
    // At 0 the label still gets its text although its panel is hidden.
    for (int owned : {0, 2})
    {
        SCOPED_TRACE(owned);
        store().setInt("dropFreeCount", owned);
        j->refreshDropPanels();
        EXPECT_EQ(j->freeCountLabel()->text(), std::to_string(owned));
        EXPECT_EQ(j->pricePanel()->isVisible(), owned == 0);
        EXPECT_EQ(j->freePanel()->isVisible(), owned > 0);
    }
}

TEST_F(JackpotTest, TheFourthGoodPressGrantsAFreeDropAndLocksTheScene)
{
    // An index of 3 means that three presses are already stored, and a last press time of 0 lies
    // far enough back to allow the fourth.
    store().setInt("goodPercentIndex", 3);
    store().setInt("JackpotGoodTime", 0);
    store().setInt("dropFreeCount", 0);
    SceneJackpot* j = openJackpot();
    // The bar's steps are lengths out of 198, so three presses show 145 / 198, about 73 percent.
    EXPECT_FLOAT_EQ(j->goodBar()->percent(), 145.0f / 198.0f * 100.0f);
    press(j->goodButton());
    EXPECT_EQ(SceneJackpot::getFreeDrops(), 1);
    // The fourth press starts the count again from 0 and also starts the wait before the next
    // press.
    EXPECT_EQ(store().getInt("goodPercentIndex"), 0);
    EXPECT_EQ(store().getInt("JackpotGoodTime"), getGameTime());
    EXPECT_FALSE(j->goodButton()->isEnabled());
    EXPECT_TRUE(j->isBusy());
    // The drop button waits for the prize sequence.
    press(j->dropButton());
    stepSeconds(0.5);
    EXPECT_EQ(SceneJackpot::getFreeDrops(), 1);
    EXPECT_FALSE(j->ballBody()->isGravityEnabled());
    stepSeconds(2.5);
    // The bar empties during the prize sequence, later than the stored index, which was reset at
    // the press.
    EXPECT_FLOAT_EQ(j->goodBar()->percent(), 0);
    EXPECT_TRUE(j->freePanel()->isVisible());
    ASSERT_TRUE(finishDrop(j));
    press(j->resultCloseButton()); // the free drop's result
    stepSeconds(0.5);
    press(j->dropButton());
    stepSeconds(0.5);
    EXPECT_EQ(SceneJackpot::getFreeDrops(), 0);
}

TEST_F(JackpotTest, AGoodPressWithinThreeHoursDoesNothing)
{
    store().setInt("goodPercentIndex", 1);
    // Three hours are 10800 seconds: at 10799 the button is still locked, while at 10800 exactly
    // it is open again.
    store().setInt("JackpotGoodTime", getGameTime() - 10799);
    SceneJackpot* j = openJackpot();
    EXPECT_FALSE(j->goodButton()->isEnabled());
    press(j->goodButton());
    EXPECT_EQ(store().getInt("goodPercentIndex"), 1);
    EXPECT_EQ(store().getInt("JackpotGoodTime"), getGameTime() - 10799);

    store().setInt("JackpotGoodTime", getGameTime() - 10800);
    SceneJackpot* k = openJackpot();
    EXPECT_TRUE(k->goodButton()->isEnabled());
    press(k->goodButton());
    EXPECT_EQ(store().getInt("goodPercentIndex"), 2);
    // The second press takes the bar to 100 / 198, about 50.5 percent. It pays nothing, so the
    // scene does not become busy.
    EXPECT_FLOAT_EQ(k->goodBar()->percent(), 100.0f / 198.0f * 100.0f);
    EXPECT_FALSE(k->isBusy());
}

TEST_F(JackpotTest, CoinPacksBoughtInTheSceneArePaidOnePerSecond)
{
    // The purchase reports below reach the game through these handlers, so they have to be
    // installed first.
    installJavaReportHandlers();
    SceneJackpot* j = openJackpot();
    const int coins = CoinBalance::count();
    // Both purchases arrive before any frame runs, so the scene has to keep the second one waiting
    // while it pays the first.
    ASSERT_TRUE(platform::notifyItemBought(1));
    ASSERT_TRUE(platform::notifyItemBought(2));
    stepSeconds(1.05);
    // Only the first pack, 15000 coins, has been paid after one second; the 50000 of the second
    // follow a second later.
    EXPECT_EQ(CoinBalance::count(), coins + 15000);
    stepSeconds(1.0);
    EXPECT_EQ(CoinBalance::count(), coins + 15000 + 50000);
    int boxes = 0;
    for (const auto& child : j->children())
        boxes += dynamic_cast<LayerMessageBox*>(child.get()) ? 1 : 0;
    // Each pack paid opens its own message box.
    EXPECT_EQ(boxes, 2);
}

TEST_F(JackpotTest, TheCloseButtonGoesBackToTheMapAsFromAMiniGame)
{
    SceneJackpot* j = openJackpot();
    press(j->closeButton());
    stepSeconds(1);
    EXPECT_EQ(SceneMain::fromType, EnterLevelFromType::MiniGame);
    EXPECT_STREQ(runningType(), "SceneMain");
}

// --- the icon, the start check and the ticket panel ----------------------------------------------

TEST_F(JackpotTest, IconCountdownWritesWholeDaysFirst)
{
    struct Case
    {
        int seconds;
        const char* text;
    };
    // 93784 is 86400 + 7200 + 180 + 4, which gives 1d 02:03:04. Less than a day drops the day
    // part, and a negative value is shown as zero.
    const Case cases[] = {{86401, "1d 00:00:01"}, {86399, "23:59:59"}, {93784, "1d 02:03:04"}, {-5, "00:00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(NodeJackpotIcon::formatCountdown(c.seconds), c.text);
    runEvent(93784);
    eng::Ptr<NodeJackpotIcon> icon = NodeJackpotIcon::create();
    // The label is already filled when the icon is created; no frame has to pass.
    EXPECT_EQ(icon->label()->text(), "1d 02:03:04");
}

TEST_F(JackpotTest, IconTurnsFiveStoredTicketsIntoAFreeDropAndShowsTheBadge)
{
    // Creating the icon is enough to convert: the five tickets are taken from the store and one
    // free drop is added.
    store().setInt("jackpot_ticket", 5);
    store().setInt("dropFreeCount", 0);
    eng::Ptr<NodeJackpotIcon> icon = NodeJackpotIcon::create();
    EXPECT_EQ(store().getInt("jackpot_ticket"), 0);
    EXPECT_EQ(SceneJackpot::getFreeDrops(), 1);
    EXPECT_TRUE(icon->badge()->isVisible());
    EXPECT_EQ(icon->badgeText()->text(), "1");

    // Four tickets are one short, so they stay in the store, and with no free drop the badge stays
    // hidden.
    store().setInt("jackpot_ticket", 4);
    store().setInt("dropFreeCount", 0);
    // The theme is global and is read while the icon is being created. It is put back straight
    // afterwards, before any assertion can end the test early and leave it changed for the next
    // one.
    const int theme = GameConfig::ui_theme;
    GameConfig::ui_theme = 6;
    eng::Ptr<NodeJackpotIcon> other = NodeJackpotIcon::create();
    GameConfig::ui_theme = theme;
    EXPECT_EQ(store().getInt("jackpot_ticket"), 4);
    EXPECT_FALSE(other->badge()->isVisible());
    // Themes 1..6 give the icon's plate (entry 725 in its button) its themed picture and turn the
    // countdown (entry 1537 on the plate) white.
    ASSERT_NE(other->layout(), nullptr);
    EXPECT_EQ(other->layout()->fileName(), getTableString(NodeJackpotIcon::kLayoutEntry));
    eng::Node* plate = other->button()->childByName(getTableString(725));
    ASSERT_NE(dynamic_cast<eng::ui::Image*>(plate), nullptr);
    EXPECT_EQ(dynamic_cast<eng::ui::Image*>(plate)->frameName(), "device/tall/poly_runtime.png");
    EXPECT_EQ(other->label()->parent(), plate);
    EXPECT_EQ(other->label()->name(), getTableString(1537));
    EXPECT_EQ(other->label()->textColor(), (eng::Color3B{255, 255, 255}));
    EXPECT_EQ(other->badgeText()->name(), getTableString(1540));
    EXPECT_EQ(other->badge()->parent(), other->button());
}

TEST_F(JackpotTest, TheMapIconOpensTheJackpotScene)
{
    SceneMain* map = quietMap(40, EnterLevelFromType::Launch);
    ASSERT_NE(map, nullptr);
    // The map's icons belong to several events, so the jackpot's one is picked out by its type.
    NodeJackpotIcon* icon = nullptr;
    for (eng::Node* node : map->eventIcons())
        if (auto* found = dynamic_cast<NodeJackpotIcon*>(node))
            icon = found;
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    // The number of sounds played so far is also the index of the first sound that the tap adds.
    // The assertion after the tap keeps that index valid.
    const size_t sounds = eng::Audio::instance().played().size();
    touchTap(find("MapRoot/panel_44/NodeJackpotIcon/JackpotIconRoot/Button"));
    ASSERT_GT(eng::Audio::instance().played().size(), sounds);
    EXPECT_EQ(eng::Audio::instance().played()[sounds].file, soundPath("twostoryOnto_thi_tall"));
    stepSeconds(1);
    ASSERT_NE(eng::Stage::instance().runningScene()->childByName("SceneJackpot"), nullptr);
    // The scene must come with its own physics world, without which the board could have no
    // bodies.
    EXPECT_NE(eng::Stage::instance().runningScene()->physics(), nullptr);
}

TEST_F(JackpotTest, TheMapStartCheckOpensTheSceneAfterALevel)
{
    // Two free drops and no earlier showing make the popup due, so only the way the map was
    // entered decides whether the scene opens.
    store().setInt("dropFreeCount", 2);
    store().setInt("last_jack_showtime", 0);
    // Entered from the launch the map leaves it for after a level.
    runMap(40, EnterLevelFromType::Launch);
    markStartPopupsSeen({&SceneJackpot::shouldShowPopup});
    stepSeconds(1.6);
    EXPECT_EQ(runningType(), std::string("SceneMain"));
    // The check is still due, so the map kept its scene because it was entered from the launch,
    // not because a condition was missing.
    ASSERT_TRUE(SceneJackpot::shouldShowPopup());
    runMap(40, EnterLevelFromType::LevelWon);
    markStartPopupsSeen({&SceneJackpot::shouldShowPopup});
    // The showing is recorded by now, and with it the check is no longer due; the scene itself is
    // looked for only a second later.
    stepSeconds(0.6);
    EXPECT_EQ(store().getInt("last_jack_showtime"), getGameTime());
    EXPECT_FALSE(SceneJackpot::shouldShowPopup());
    stepSeconds(1);
    EXPECT_NE(eng::Stage::instance().runningScene()->childByName("SceneJackpot"), nullptr);
}

TEST_F(JackpotTest, TheTicketPanelFillsToFiveThenTheBadgeRises)
{
    store().setInt("jackpot_ticket", 4);
    store().setInt("dropFreeCount", 0);
    LayerJackpotWin* panel = LayerJackpotWin::create();
    panel->setPosition(652, LayerJackpotWin::kSecondY);
    scene()->addChild(panel);
    // The fifth ticket is stored at once, while the label still shows the old count, which the
    // animation then raises.
    EXPECT_EQ(store().getInt("jackpot_ticket"), 5);
    EXPECT_EQ(panel->countLabel()->text(), "4/5");
    EXPECT_FALSE(panel->badge()->isVisible());
    stepSeconds(2.02);
    EXPECT_EQ(panel->countLabel()->text(), "5/5");
    EXPECT_FLOAT_EQ(panel->marker()->positionX(), 222);
    // The bar is full but the badge has not risen yet: the conversion into a free drop comes
    // shortly after the filling.
    EXPECT_FALSE(panel->badge()->isVisible());
    stepSeconds(0.1);
    EXPECT_TRUE(panel->badge()->isVisible());
    EXPECT_EQ(panel->badgeText()->text(), "1");
    EXPECT_EQ(store().getInt("jackpot_ticket"), 0);
    EXPECT_EQ(SceneJackpot::getFreeDrops(), 1);
    // The label keeps 5/5 although the store is already back at 0.
    EXPECT_EQ(panel->countLabel()->text(), "5/5");
}

TEST_F(JackpotTest, AWonLevelAddsAPanelTicketAndConvertsTheFifth)
{
    store().setInt("jackpot_ticket", 4);
    store().setInt("dropFreeCount", 0);
    SceneGameDirect* scene = runLevel(40);
    ASSERT_NE(scene, nullptr);
    LayerLevelWin* won = LayerLevelWin::create();
    scene->screen()->addChild(won, 3, getTableString(LayerLevelWin::kChildNameEntry));
    // The panel is looked up only after updateView has run, and the ticket is stored by then as
    // well.
    won->updateView();
    auto* panel = dynamic_cast<LayerJackpotWin*>(won->childByName(getTableString(LayerJackpotWin::kNameEntry)));
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->positionY(), LayerJackpotWin::kTopY);
    EXPECT_EQ(store().getInt("jackpot_ticket"), 5);
    // The wait comes from the panel's own delay plus a small margin, so the test follows if that
    // timing changes.
    stepSeconds(LayerJackpotWin::conversionDelay(false) + 0.05);
    EXPECT_EQ(store().getInt("jackpot_ticket"), 0);
    EXPECT_EQ(SceneJackpot::getFreeDrops(), 1);
    stepSeconds(0.5);
    // Once the tickets are converted, the label on the won-level screen goes back to 0/5, whereas
    // the panel in the test before stays at 5/5.
    EXPECT_EQ(panel->countLabel()->text(), "0/5");
}

TEST_F(JackpotTest, NoPanelOrTicketOutsideTheEvent)
{
    // The event is ended before the level starts, overriding the running one from SetUp.
    runEvent(0);
    store().setInt("jackpot_ticket", 2);
    SceneGameDirect* scene = runLevel(40);
    LayerLevelWin* won = LayerLevelWin::create();
    scene->screen()->addChild(won, 3, getTableString(LayerLevelWin::kChildNameEntry));
    won->updateView();
    EXPECT_EQ(won->childByName(getTableString(LayerJackpotWin::kNameEntry)), nullptr);
    // Winning the level neither adds a ticket nor takes any away, so the stored 2 must remain.
    EXPECT_EQ(store().getInt("jackpot_ticket"), 2);
}

} // namespace
