// The in-level HUD on the headless stage: the ticket column by the event scheduler's end times,
// the per-level counts and their reset, the card rewards flying into the counters, the streak
// payment over the level file's lists, the item buttons spending through the real stores, and the
// ways out of a level (the quit popups by what is at stake, the add-five offer paid by a video).

#include "src/cardgame/LayerLevelHud.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Reach.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "src/cardgame/CardNode.h"
#include "src/cardgame/LayerAddFiveByVideo.h"
#include "src/cardgame/LayerCardTable.h"
#include "src/cardgame/LayerConfirmQuitLevel.h"
#include "src/cardgame/LayerGameScreen.h"
#include "src/cardgame/LayerLevelComment.h"
#include "src/cardgame/LayerPlayLevel.h"
#include "src/cardgame/LayerQuitLevel.h"
#include "src/cardgame/LevelData.h"
#include "src/cardgame/SceneGameDirect.h"
#include "src/hub/SceneMain.h"
#include "src/core/StringTable.h"
#include "src/core/StarList.h"
#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameConfig.h"
#include "src/core/GameItemStore.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/GameUtils.h"
#include "src/core/LevelStarData.h"
#include "src/core/LivesManager.h"
#include "src/cardgame/NodeAddFiveCards.h"
#include "src/cardgame/NodeDeckButton.h"
#include "src/core/NodeLevelQuest.h"
#include "src/core/NodeLevelTicket.h"
#include "src/cardgame/NodeQuitLevelButton.h"
#include "src/cardgame/NodeStreakBar.h"
#include "src/cardgame/NodeUndoButton.h"
#include "src/core/RewardedVideo.h"
#include "src/boardgames/NodePandaMazeTicket.h"
#include "src/events/NodeJollySantaTicket.h"
#include "src/farm/NodeFarmTicket.h"
#include "src/minigames/NodeMagicPairTicket.h"
#include "src/runner/NodeMonkeyRunTicket.h"
#include "tests/cardgame/LevelTestSupport.h"
#include "tests/common/GameTest.h"

#include "engine/storage/KeyValueStore.h"
#include "platform/NativeHandlers.h"
#include "src/core/JavaCalls.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{

using level_test::card;

// Shared ground for the HUD tests. A test takes one of two roads: hudAtLevel builds a lone HUD and
// leaves table_ and hud_ null, while startLevel runs the whole level scene and fills both. The
// counts, the input lock and the offer flags are statics that outlive a HUD, so SetUp and TearDown
// put them back around a test.
class LayerLevelHudTest : public testing_support::GameTest
{
protected:
    // The base fixture comes up first, then the statics a test may have changed go back to rest:
    // no input lock, no pending video booster (-1), no offer shown, no quest or star count.
    // TearDown does not reset all of these, so a new static used here needs its line in SetUp.
    void SetUp() override
    {
        GameTest::SetUp();
        LayerCardTable::isForbid = false;
        LayerPlayLevel::videoFinalBooster = -1;
        LayerAddFiveByVideo::hasShowAdd3 = false;
        NodeLevelQuest::tempCount = 0;
        LevelStarData::starsCount = 0;
        // The two exits of a level are only recorded, in the order they are posted. Comparing the
        // whole vector therefore also proves that the other exit was not taken.
        eng::Notifications::instance().addObserver(this, "go_to_level", [this] { posted_.push_back("go_to_level"); });
        eng::Notifications::instance().addObserver(this, "show_lose", [this] { posted_.push_back("show_lose"); });
    }
    // The observers go first because their lambdas hold this fixture and, in some tests, a local
    // counter by reference. The game's static data is cleared next, and the base fixture goes down
    // last.
    void TearDown() override
    {
        eng::Notifications::instance().removeAllObservers(this);
        LevelData::clear();
        GameConfig::unload();
        LayerLevelHud::clearTicketCounts();
        LayerCardTable::isForbid = false;
        GameTest::TearDown();
    }

    /// A HUD on its own at level n (no card table).
    LayerLevelHud* hudAtLevel(int n)
    {
        // The level must be set before the HUD is created, since creation decides what shows: at
        // level 22 the merge counter stays hidden, at levels 1 and 2 the deck button does.
        LevelData::setLevel(n);
        LayerLevelHud* hud = LayerLevelHud::create();
        scene()->addChild(hud);
        return hud;
    }
    /// The level scene of level n (a generated level), stepped past the deal.
    void startLevel(int n)
    {
        // The HUD's tests draw and play as they need: the undo and streak guides are seen before.
        eng::KeyValueStore::shared().setInt("miss_guide", 1);
        eng::KeyValueStore::shared().setInt("streak_guide", 1);
        LevelData::setLevel(n);
        GameConfig::unload();
        SceneGameDirect* scene = SceneGameDirect::createScene();
        // A fatal assertion leaves only the function it stands in and needs that function to
        // return void. So the helper hands its results over in table_ and hud_, and a test that
        // calls it carries on even if it stopped here.
        ASSERT_NE(scene, nullptr);
        eng::Stage::instance().replaceScene(scene);
        // The new scene gets its frames before the table is asked for, so getInstance finds the
        // table of this level. This matters in tests that start several levels one after the
        // other.
        stepFrames(2);
        table_ = LayerCardTable::getInstance();
        ASSERT_NE(table_, nullptr);
        // Past the deal and the first draw; a big level deals for a few seconds.
        for (int k = 0; k < 40 && (LayerCardTable::isForbid || table_->model().openCard() == kNoCard); ++k)
            stepSeconds(0.25);
        // The wait above ends after at most 40 steps of 0.25 s, ten seconds of game time. A level
        // that is still locked by then fails here instead of hanging the run.
        ASSERT_FALSE(LayerCardTable::isForbid);
        hud_ = table_->hud();
        ASSERT_NE(hud_, nullptr);
    }
    /// Draws every stock card, so the give-up button shows.
    void emptyTheStock()
    {
        // Each round counts on the draw taking one card off the stock; the loop has no other end.
        // The 0.4 s step gives a drawn card time to move before the next draw.
        while (!table_->model().stockCards().empty())
        {
            table_->drawFromStock(false);
            stepSeconds(0.4);
        }
    }
    /// The HUD's buy-extra-cards button, found among the HUD's children.
    NodeAddFiveCards* addFive() const
    {
        for (const auto& child : hud_->children())
            if (auto* button = dynamic_cast<NodeAddFiveCards*>(child.get()))
                return button;
        // Null is a valid answer here; tapButton turns it into a failed assertion before anything
        // is touched.
        return nullptr;
    }
    // The tap goes through touch input and not through the button's handler, so whatever blocks a
    // player's tap, such as the input lock, also blocks it here. Two frames follow for the game to
    // react.
    void tapButton(NodeHudButton* button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->button(), nullptr);
        touchTap(button->button());
        stepFrames(2);
    }
    // The end is relative to the game clock: 100 is an event still running, 0 one that ends this
    // very second, and -5 one that ended five seconds ago.
    void setEventEnd(EActivitiesType type, int secondsAhead)
    {
        EventScheduler::setEventEndTime(type, getGameTime() + secondsAhead);
    }

    // Both are plain pointers into the running scene and own nothing. They turn stale once that
    // scene is replaced, so a test that leaves the level must not use them afterwards.
    LayerCardTable* table_ = nullptr;
    LayerLevelHud* hud_ = nullptr;
    std::vector<std::string> posted_;
};

// --- The ticket column ------------------------------------------------------------------------

TEST_F(LayerLevelHudTest, TheColumnShowsOneCounterPerEventCountingTicketsAtItsSlot)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<EActivitiesType, int>> ends; // event, end time ahead of now
        std::vector<TicketKind> shown;                     // in column order
    };
    using T = EActivitiesType;
    // The window belongs to the event, not to the column. An end 172801 s ahead, two days and one
    // second, hides magic pair, while 777600 s, nine days, still shows panda maze. The mixed row
    // checks that the one counter left moves up to the top.
    const Case cases[] = {
        {"no event", {}, {}},
        {"magic pair and jolly santa",
         {{T::JollySanta, 1000}, {T::MagicPair, 1000}},
         {TicketKind::MagicPair, TicketKind::JollySanta}},
        {"only the first running event takes the top", {{T::OpenBox, 518400}}, {TicketKind::OpenBox}},
        {"an end beyond the window or already past hides the counter",
         {{T::MagicPair, 172801}, {T::WishWheel, 0}, {T::EggSmash, -5}, {T::PandaMaze, 777600}},
         {TicketKind::PandaMaze}},
        {"every scheduled event",
         {{T::MagicPair, 100},
          {T::MonkeyRun, 100},
          {T::WishWheel, 100},
          {T::TreasureExpress, 100},
          {T::SuperRoulette, 100},
          {T::SnowmanRider, 100},
          {T::PandaHome, 100},
          {T::EggSmash, 100},
          {T::PandaMaze, 100},
          {T::JollySanta, 100},
          {T::DecorateHome, 100},
          {T::PandaBingo, 100},
          {T::OpenBox, 100}},
         {TicketKind::MagicPair, TicketKind::MonkeyRun, TicketKind::WishWheel, TicketKind::TreasureExpress,
          TicketKind::Roulette, TicketKind::Snowman, TicketKind::PandaHome, TicketKind::EggSmash, TicketKind::PandaMaze,
          TicketKind::JollySanta, TicketKind::DecorateHome, TicketKind::Bingo, TicketKind::OpenBox}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one process, so the stored values and loaded lists are renewed before
        // each one. An end time left by the case before would put an extra counter into the
        // column.
        eng::KeyValueStore::shared().openInMemory();
        StarList::unloadAll();
        // The merge event's own clock rests for a day after a run, so its counter stays out.
        eng::KeyValueStore::shared().setDouble("merge_endtime", getGameTime() - 1.0);
        for (const auto& [type, ahead] : c.ends)
            setEventEnd(type, ahead);
        // Built only after the end times and the merge clock are set, because the counters are
        // read right after creation, with no frame stepped in between.
        LayerLevelHud* hud = hudAtLevel(30);
        std::vector<TicketKind> shown;
        for (TicketKind kind : LayerLevelHud::kColumnOrder)
        {
            NodeLevelTicket* counter = hud->ticketCounter(kind);
            ASSERT_NE(counter, nullptr);
            if (!counter->isShown())
                continue;
            // The slot is the number of counters found shown so far, so a hidden kind leaves no
            // gap. With magic pair and jolly santa running, the second sits at 575 - 75 = 500,
            // although many kinds lie between them in the order; the thirteenth would sit at 575 -
            // 900 = -325.
            const float slot = static_cast<float>(shown.size());
            EXPECT_FLOAT_EQ(counter->placeholder()->positionX(), 1220.0f);
            EXPECT_FLOAT_EQ(counter->placeholder()->positionY(), 575.0f - 75.0f * slot);
            shown.push_back(kind);
        }
        EXPECT_EQ(shown, c.shown);
        hud->removeFromParent();
    }
}

TEST_F(LayerLevelHudTest, TheMergeCounterFollowsTheMergeEventsOwnClock)
{
    const int now = getGameTime();
    struct Case
    {
        int level;
        double end;
        bool shown;
    };
    // The rows sit on the limits. An end exactly 86400 s ago already counts as a full day over,
    // and 5184001 s is sixty days and one second. The 22 and 30 rows with the same end show that
    // the level alone can close the counter.
    const Case cases[] = {
        {30, now + 3600.0, true},
        {22, now + 3600.0, false},   // closed below level 23
        {30, now - 1.0, false},      // over: the next run waits a day
        {30, 0.0, true},             // never started: a run starts
        {30, now - 86400.0, true},   // over for a day: the next run starts
        {30, now + 5184001.0, true}, // further than one run (a clock turned back): a new run
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        eng::KeyValueStore::shared().setDouble("merge_endtime", c.end);
        LayerLevelHud* hud = hudAtLevel(c.level);
        EXPECT_EQ(hud->ticketCounter(TicketKind::Merge)->isShown(), c.shown);
        // No other event is scheduled in this test, so a shown merge counter has to stand in the
        // top slot. A hidden one has no slot to check.
        if (c.shown)
        {
            EXPECT_FLOAT_EQ(hud->ticketCounter(TicketKind::Merge)->placeholder()->positionY(), 575.0f);
        }
        hud->removeFromParent();
    }
}

TEST_F(LayerLevelHudTest, ALevelBuildsItsHudOnceWithOneOfEachWidget)
{
    // The full scene is used and not a lone HUD, so a second build of the HUD's widgets by the
    // table or the scene would show up as a count of two.
    startLevel(30);
    // Every widget hangs directly under the HUD: one layout root, one coin counter, one star bar,
    // one of each button and one counter per ticket kind.
    std::map<std::string, int> widgets;
    // Counting by type name works because each ticket kind has a class of its own; two kinds
    // sharing one class would give a count of two and fail the loop below.
    for (const auto& node : hud_->children())
        ++widgets[node->typeName()];
    for (const auto& [type, n] : widgets)
        EXPECT_EQ(n, 1) << type;
    EXPECT_EQ(widgets["Layout"], 1);
    EXPECT_EQ(widgets["NodeCoins"], 1);
    // Since each type was found once, the number of types is also the number of children: the
    // layout, the coins and seven more besides the ticket counters. The two lookups above would
    // add an entry for a missing type, so their own checks have to hold for this sum to mean
    // anything.
    EXPECT_EQ(widgets.size(), 9u + kTicketKinds);
    std::set<NodeLevelTicket*> counters;
    for (TicketKind kind : LayerLevelHud::kColumnOrder)
        counters.insert(hud_->ticketCounter(kind));
    // A set of pointers drops repeats, so the size falls short if two kinds return the same
    // counter. It also shows that kColumnOrder covers every kind, which the loops over it in other
    // tests rely on.
    EXPECT_EQ(counters.size(), size_t(kTicketKinds));

    // The coin notification reaches the HUD's counter once.
    int observers = 0;
    // A std::function is needed because the lambda calls itself through the captured name. The
    // bool from isObserving adds 0 or 1, so the sum is the number of observing nodes in the HUD's
    // whole tree.
    const std::function<void(eng::Node*)> walk = [&](eng::Node* node)
    {
        observers += eng::Notifications::instance().isObserving(node, CoinBalance::kChangedNotification);
        for (const auto& child : node->children())
            walk(child.get());
    };
    walk(hud_);
    EXPECT_EQ(observers, 1);
    EXPECT_TRUE(eng::Notifications::instance().isObserving(hud_->coins(), CoinBalance::kChangedNotification));
}

TEST_F(LayerLevelHudTest, CountsStartAtZeroAndARestartClearsAllFifteen)
{
    // ticketCount hands out a reference to the static count, so the test can plant leftovers
    // before a HUD exists. Creating the HUD has to wipe them, along with the flag of the
    // three-card offer.
    for (TicketKind kind : LayerLevelHud::kColumnOrder)
        LayerLevelHud::ticketCount(kind) = 4; // left over from an earlier level
    LayerAddFiveByVideo::hasShowAdd3 = true;
    LayerLevelHud* hud = hudAtLevel(30);
    for (TicketKind kind : LayerLevelHud::kColumnOrder)
        EXPECT_EQ(LayerLevelHud::ticketCount(kind), 0);
    EXPECT_FALSE(LayerAddFiveByVideo::hasShowAdd3);

    for (TicketKind kind : LayerLevelHud::kColumnOrder)
        hud->flyTicket(kind, {100.0f, 100.0f}, 2);
    // No frame has run since the flights began, so the tickets count before they land. Reading the
    // widgets' own statics also shows that ticketCount and the widget class share one variable.
    EXPECT_EQ(NodeMagicPairTicket::count, 2);
    EXPECT_EQ(NodeFarmTicket::count, 2);
    LayerAddFiveByVideo::hasShowAdd3 = true;
    // The reset comes while tickets may still be in the air, so the counts must drop to zero
    // without waiting for the landings.
    hud->reset();
    for (TicketKind kind : LayerLevelHud::kColumnOrder)
        EXPECT_EQ(LayerLevelHud::ticketCount(kind), 0) << int(kind);
    EXPECT_FALSE(LayerAddFiveByVideo::hasShowAdd3);
}

TEST_F(LayerLevelHudTest, AFlyingTicketCountsAtOnceAndItsLabelFollowsOnLanding)
{
    // Counters whose widget holds its own label and timeline but whose ticket flies as an icon.
    struct Case
    {
        TicketKind kind;
        EActivitiesType event;
        int* count;
    };
    for (const Case& c : {Case{TicketKind::JollySanta, EActivitiesType::JollySanta, &NodeJollySantaTicket::count},
                          Case{TicketKind::PandaMaze, EActivitiesType::PandaMaze, &NodePandaMazeTicket::count}})
    {
        SCOPED_TRACE(int(c.kind));
        setEventEnd(c.event, 5000);
        // Creating the HUD zeroes the counts, which is why each round can expect exactly 3 and a
        // label that starts at x0.
        LayerLevelHud* hud = hudAtLevel(30);
        NodeLevelTicket* counter = hud->ticketCounter(c.kind);
        ASSERT_TRUE(counter->isShown());
        // The widget's count text sits under its child 146; its timeline rests at frame 0.
        eng::Node* holder = counter->placeholder()->childByName(getTableString(146));
        ASSERT_NE(holder, nullptr);
        auto* label = dynamic_cast<eng::ui::Text*>(holder->childByName("Text"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), "x0");
        ASSERT_NE(counter->timeline(), nullptr);
        EXPECT_FALSE(counter->timeline()->isPlaying());
        // The sound's play count runs on through both rounds, so the test keeps the value from
        // before the flight and checks the difference.
        const size_t flights = eng::Audio::instance().playCount("rainfall/ticket_move.ogg");
        counter->flyTicket({0.0f, 0.0f}, 3);
        counter->flyTicket({0.0f, 0.0f}, 0); // nothing
        // Of the two calls only the one with three tickets did anything. A count of zero starts no
        // flight and plays no sound, and three tickets travel as one flight, so one is in the air
        // and not three.
        EXPECT_EQ(*c.count, 3);
        EXPECT_EQ(counter->ticketsInFlight(), 1);
        EXPECT_EQ(eng::Audio::instance().playCount("rainfall/ticket_move.ogg"), flights + 1);
        // One frame at a time, so the loop stops on the frame of the landing and the timeline can
        // be caught while it still plays. The cap of 240 frames keeps a ticket that does not land
        // from hanging the test.
        for (int frame = 0; frame < 240 && counter->ticketsInFlight() > 0; ++frame)
            stepFrames(1);
        EXPECT_EQ(counter->ticketsInFlight(), 0);
        EXPECT_TRUE(counter->timeline()->isPlaying()) << "the widget bounces as the ticket lands";
        // The label is written after the landing, not with it, so it gets another second before it
        // is read.
        stepSeconds(1.0);
        EXPECT_EQ(label->text(), "x3");
        hud->removeFromParent();
    }
}

TEST_F(LayerLevelHudTest, AMagicPairTicketFliesWithItsTrailAndTheCounterPlaysItsLanding)
{
    setEventEnd(EActivitiesType::MagicPair, 5000);
    LayerLevelHud* hud = hudAtLevel(30);
    NodeLevelTicket* counter = hud->ticketCounter(TicketKind::MagicPair);
    ASSERT_TRUE(counter->isShown());
    ASSERT_NE(counter->timeline(), nullptr);
    // The flying ticket and its trail are added as children of the placeholder, so one walk over
    // its children finds both during the flight and shows that both are gone afterwards.
    eng::Node* holder = counter->placeholder();
    auto* label = dynamic_cast<eng::ui::Text*>(holder->childByName(getTableString(146))->childByName("Text"));
    ASSERT_NE(label, nullptr);
    // Counts the placeholder's children that a test function picks. The generic parameter lets the
    // same loop serve the ticket layout and the particle trail.
    const auto flying = [holder](auto pick)
    {
        int n = 0;
        for (const auto& child : holder->children())
            n += pick(child.get()) ? 1 : 0;
        return n;
    };
    const auto isTicket = [](eng::Node* node)
    {
        auto* layout = dynamic_cast<eng::ui::LayoutRoot*>(node);
        return layout && layout->fileName() == getTableString(NodeMagicPairTicket::kFlyingTicketEntry);
    };
    const auto isTrail = [](eng::Node* node)
    {
        auto* trail = dynamic_cast<eng::Particles*>(node);
        return trail && trail->file() == NodeLevelTicket::kTrailParticle;
    };

    // The start point is given in the placeholder's own space and turned into world space, because
    // flyTicket takes a world position.
    counter->flyTicket(holder->toWorld({-640.0f, -300.0f}), 2);
    EXPECT_EQ(NodeMagicPairTicket::count, 2); // counted at once
    EXPECT_EQ(flying(isTicket), 1);
    EXPECT_EQ(flying(isTrail), 1);
    EXPECT_EQ(label->text(), "x0");
    // About 0.55 s of flight (706 points at 1280 a second): then the landing frames, and the label
    // a third of a second later.
    stepSeconds(0.7);
    // At 0.7 s the ticket is down, at about 0.55 s, but the label is not due until about 0.88 s.
    // So the landing frames and the old text have to be seen together.
    EXPECT_EQ(counter->timeline()->endFrame(), 40);
    EXPECT_EQ(eng::Audio::instance().playCount("rainfall/ticket_move_down.ogg"), 1u);
    EXPECT_EQ(label->text(), "x0");
    // This makes 1.0 s in all, past the 0.88 s at which the label changes, and by then the ticket
    // and its trail have been removed.
    stepSeconds(0.3);
    EXPECT_EQ(label->text(), "x2");
    EXPECT_EQ(flying(isTicket), 0);
    EXPECT_EQ(flying(isTrail), 0);
}

TEST_F(LayerLevelHudTest, AMonkeyRunTicketFliesOneAndAHalfSecondsPerScreenWidthAcross)
{
    setEventEnd(EActivitiesType::MonkeyRun, 5000);
    LayerLevelHud* hud = hudAtLevel(30);
    NodeLevelTicket* counter = hud->ticketCounter(TicketKind::MonkeyRun);
    ASSERT_TRUE(counter->isShown());
    eng::Node* holder = counter->placeholder();
    stepFrames(1); // the counter where the first frame shows it
    // The flight is measured to the middle of the counter, so the start points below are offsets
    // from that middle. Taken from a corner, the 640 points across would be wrong by half the
    // counter's width.
    const eng::Vec2 centre = holder->toWorld({holder->contentSize().width / 2, holder->contentSize().height / 2});
    // 640 points across and 300 down: 0.75 s, not the 0.55 s of the straight distance.
    counter->flyTicket(centre + eng::Vec2{-640.0f, -300.0f}, 2);
    EXPECT_EQ(NodeMonkeyRunTicket::count, 2);
    // 0.65 s lies between the two possible times: by the straight distance the ticket would be
    // down already, by the width across (1.5 * 640 / 1280 = 0.75 s) it is still flying. The next
    // step brings it to 0.80 s, past the landing.
    stepSeconds(0.65);
    EXPECT_EQ(counter->ticketsInFlight(), 1);
    stepSeconds(0.15);
    EXPECT_EQ(counter->ticketsInFlight(), 0);
    // Straight up from below it: no way across, it lands at once.
    counter->flyTicket(centre + eng::Vec2{0.0f, -400.0f}, 1);
    stepFrames(2);
    EXPECT_EQ(counter->ticketsInFlight(), 0);
    // Counts add up over flights of one level: two from the first ticket and one from the second,
    // even though that flight took no time.
    EXPECT_EQ(NodeMonkeyRunTicket::count, 3);
}

TEST_F(LayerLevelHudTest, LevelsOneAndTwoHideTheStreakBarAndTheWildCard)
{
    // Level 3 is the first with both widgets, so the three levels cover the last hidden and the
    // first shown one.
    for (int level : {1, 2, 3})
    {
        SCOPED_TRACE(level);
        LayerLevelHud* hud = hudAtLevel(level);
        EXPECT_EQ(hud->deckButton()->placeholder()->isVisible(), level >= 3);
        // A hidden bar takes no steps.
        hud->advanceStreak(0);
        // The same call is made at all three levels, but only the visible bar takes the step: 0 at
        // levels 1 and 2, 1 at level 3.
        EXPECT_EQ(hud->streakSteps(), level >= 3 ? 1 : 0);
        hud->removeFromParent();
    }
}

// --- Rewards of a played card ---------------------------------------------------------------------

TEST_F(LayerLevelHudTest, APlayedCardGivesItsTicketsOnceAndSpecialCardsKeepTheirs)
{
    startLevel(30);
    struct Case
    {
        const char* name;
        int kind;
        int num;
        bool gives;
    };
    const Case cases[] = {
        {"plain card", 0, 4, true},
        {"wild card", 5, 4, false},
        {"special card", 24, 4, false},
        {"suit-only card", 1, CardData::kSuitOnly, false},
    };
    CardTableModel& model = table_->model();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The level is started once for all cases, so the counts of the case before have to go;
        // otherwise the plain card's 2 and 5 would still be there in the rows that expect nothing.
        LayerLevelHud::clearTicketCounts();
        const CardRef ref = model.tableCards().front();
        // A reference into the model, so the writes below change the card on the table itself, and
        // the rewards are collected from these values.
        TableCard& tc = model.card(ref);
        tc.data.t = c.kind;
        tc.data.num = c.num;
        tc.tokens.magicPair = 2;
        tc.tokens.farm = 5;
        tc.tokens.openBox = 1;
        table_->collectCardRewards(table_->nodeOf(ref));
        EXPECT_EQ(NodeMagicPairTicket::count, c.gives ? 2 : 0);
        EXPECT_EQ(NodeFarmTicket::count, c.gives ? 5 : 0);
        EXPECT_EQ(LayerLevelHud::ticketCount(TicketKind::OpenBox), c.gives ? 1 : 0);
        // Collected tickets leave the card: a second collection gives nothing more.
        table_->collectCardRewards(table_->nodeOf(ref));
        EXPECT_EQ(NodeMagicPairTicket::count, c.gives ? 2 : 0);
        // A card that gives its tickets is left with none, which is what stops a second payment. A
        // card that gives nothing keeps its two tokens.
        EXPECT_EQ(tc.tokens.magicPair, c.gives ? 0 : 2);
    }
}

TEST_F(LayerLevelHudTest, CardCoinsPayOneHundredOnceThroughTheCoinFlight)
{
    startLevel(30);
    CardTableModel& model = table_->model();
    const CardRef ref = model.tableCards().front();
    // Any coins the card gives come from this field. The first collection sets it back to 0, so
    // the second call finds nothing to pay.
    model.card(ref).data.g = 7;
    const int before = CoinBalance::count();
    table_->collectCardRewards(table_->nodeOf(ref));
    table_->collectCardRewards(table_->nodeOf(ref));
    stepSeconds(3.0);
    // Three seconds cover the flight of the coins. Had both calls paid, the difference would be
    // 200.
    EXPECT_EQ(CoinBalance::count() - before, 100);
    EXPECT_EQ(model.card(ref).data.g, 0);
}

TEST_F(LayerLevelHudTest, StreakCoinsFollowTheLevelListsAndEveryPlayIsAMove)
{
    struct Case
    {
        const char* name;
        std::vector<int> coins;
        std::vector<int> scores;
        std::vector<int> paid; // coins of plays 1..3 in one streak
    };
    const Case cases[] = {
        {"full lists", {1, 2, 3}, {10, 20, 30}, {1, 2, 3}},
        {"short list repeats its last entry", {5, 9}, {10}, {5, 9, 9}},
        {"empty list pays nothing", {}, {}, {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new level for each case, so the streak, the coins it has paid and the played flag
        // start over. Without it the second case would begin at the fourth play of a streak.
        startLevel(30);
        // The lists are replaced after the level has started and still take effect, so a payment
        // reads them at the moment of the play and not when the table is built.
        LevelData::continuousRewardCoins = c.coins;
        LevelData::continuousRewardScores = c.scores;
        CardTableModel& model = table_->model();
        // The draw that opens the level is not a move of the player, so the flag is still down
        // here. It goes up with the first tapped card.
        EXPECT_FALSE(LayerCardTable::hasPlayed());
        int total = 0;
        for (size_t k = 0; k < c.paid.size(); ++k)
        {
            SCOPED_TRACE(k);
            // The next free card is made the open card's neighbour, so the streak goes on.
            CardRef next = kNoCard;
            // Keeps the last match, not the first. A card still moving is passed over, since it
            // could not take the tap below.
            for (CardRef ref : model.tableCards())
                if (model.card(ref).isFree() && !model.card(ref).moving)
                    next = ref;
            ASSERT_NE(next, kNoCard);
            ASSERT_NE(model.openCard(), kNoCard);
            // The card is rebuilt from a default one that keeps only its id, place and the o
            // field. Coins or a special kind left on the generated card would otherwise change the
            // balance or the play.
            CardData& d = model.card(next).data;
            CardData plain;
            plain.id = d.id;
            plain.x = d.x;
            plain.y = d.y;
            plain.z = d.z;
            plain.o = d.o;
            // The numbers run in a ring of 13, so the next one is a neighbour even at the end: an
            // open card of 4 gives 5, and an open card of 12 gives 0.
            plain.num = (model.card(model.openCard()).data.num + 1) % 13;
            d = plain;
            const int before = CoinBalance::count();
            touchTap(table_->nodeOf(next)->touchWidget());
            // Read straight after the tap, so streak coins are paid at once and not by a later
            // flight. In the short list the third play is past the end and pays the last entry
            // again: 5, 9, 9.
            EXPECT_EQ(CoinBalance::count() - before, c.paid[k]);
            EXPECT_TRUE(LayerCardTable::hasPlayed());
            total += c.paid[k];
            stepSeconds(0.5);
        }
        // The model keeps its own sum of the streak's coins, 6 for the full lists and 23 for the
        // short one. It has to match what reached the balance.
        EXPECT_EQ(model.streakCoinsCount(), total);
    }
}

// --- The card screen's item buttons ----------------------------------------------------------------

TEST_F(LayerLevelHudTest, ExtraCardsSpendAnOwnedPackFirstThenTheLevelsPriceOfTheNextPack)
{
    startLevel(30);
    emptyTheStock();
    ASSERT_TRUE(hud_->areStockEmptyButtonsShown());
    LevelData::bottomCardCost = {300, 700};
    // Adding the negative of the present count plus 1000 sets the balance to exactly 1000,
    // whatever the player starts with. The same trick on the next line leaves exactly one owned
    // pack.
    CoinBalance::addCoins(-CoinBalance::count() + 1000);
    GameItemStore::addCount(GameItem::AddFiveCards, 1 - GameItemStore::getCount(GameItem::AddFiveCards));

    struct Step
    {
        int coinsAfter;
        int packsOwnedAfter;
        size_t stockAfter;
    };
    // The steps run on from one another. The owned pack costs nothing and leaves the price list at
    // its start, so the next two taps take 300 and 700 and bring 1000 coins down to 0. The last
    // tap cannot pay and must leave coins and stock alone.
    const Step steps[] = {
        {1000, 0, 5}, // the owned pack
        {700, 0, 10}, // the first price
        {0, 0, 15},   // the second price
        {0, 0, 15},   // short of coins: nothing but the coin store
    };
    int stores = 0;
    eng::Notifications::instance().addObserver(this, "show_coins_store", [&stores] { ++stores; });
    for (const Step& s : steps)
    {
        // From the second tap on there are already 5, 10 and 15 cards in the stock, so buying must
        // not depend on an empty stock.
        tapButton(addFive());
        stepSeconds(1.5);
        EXPECT_EQ(CoinBalance::count(), s.coinsAfter);
        EXPECT_EQ(GameItemStore::getCount(GameItem::AddFiveCards), s.packsOwnedAfter);
        EXPECT_EQ(table_->model().stockCards().size(), s.stockAfter);
    }
    EXPECT_EQ(stores, 1);
    // Only packs paid with coins count. The owned pack is not among them, which keeps the first
    // price for the first purchase.
    EXPECT_EQ(addFive()->packsBought(), 2);
    EXPECT_FALSE(hud_->areStockEmptyButtonsShown());
}

TEST_F(LayerLevelHudTest, UndoSpendsOnlyWhenAMoveCanBeTakenBack)
{
    startLevel(30);
    LevelData::cancelCost = {150};
    CoinBalance::addCoins(-CoinBalance::count() + 1000);
    GameItemStore::addCount(GameItem::Undo, -GameItemStore::getCount(GameItem::Undo));
    // Only the first draw on the waste: nothing to undo, so no button; a tap on its spot spends
    // nothing.
    ASSERT_NE(hud_->undoButton()->button(), nullptr);
    EXPECT_FALSE(hud_->isUndoButtonShown());
    // tapButton is not used here: the button is hidden, and the point is to touch the place where
    // it would be.
    tapAt(eng::ui::tapPoint(hud_->undoButton()->button()));
    stepFrames(2);
    EXPECT_EQ(CoinBalance::count(), 1000);

    table_->drawFromStock(false);
    stepSeconds(0.5);
    ASSERT_TRUE(table_->model().canUndo());
    const size_t waste = table_->model().wasteCards().size();
    // One owned undo is given on top of 1000 coins, so the test shows which is used first: the
    // item goes and the coins stay.
    GameItemStore::addCount(GameItem::Undo, 1);
    EXPECT_TRUE(hud_->isUndoButtonShown());
    tapButton(hud_->undoButton());
    EXPECT_EQ(GameItemStore::getCount(GameItem::Undo), 0);
    EXPECT_EQ(CoinBalance::count(), 1000);
    EXPECT_EQ(table_->model().wasteCards().size(), waste - 1);
    // The button hides with nothing left to take back; a second tap while it goes spends nothing.
    EXPECT_FALSE(hud_->isUndoButtonShown());
    tapAt(eng::ui::tapPoint(hud_->undoButton()->button()));
    stepSeconds(0.5);
    EXPECT_EQ(CoinBalance::count(), 1000);
    EXPECT_EQ(table_->model().wasteCards().size(), waste - 1);

    table_->drawFromStock(false);
    stepSeconds(0.5);
    tapButton(hud_->undoButton());
    stepSeconds(0.5);
    // No undo is owned any more, so this one is paid in coins: 1000 - 150 = 850. The earlier taps
    // on the hidden button must not have cost anything for this sum to hold.
    EXPECT_EQ(CoinBalance::count(), 850);
}

TEST_F(LayerLevelHudTest, TheWildCardButtonSpendsOneOwnedCardOnlyForACardTaken)
{
    startLevel(30);
    // The price is above the 1000 coins given below, so the first tap, with no wild card owned,
    // cannot buy one.
    LevelData::wildCost = 1500;
    int stores = 0;
    eng::Notifications::instance().addObserver(this, "show_coins_store", [&stores] { ++stores; });
    CoinBalance::addCoins(-CoinBalance::count() + 1000);
    GameItemStore::addCount(GameItem::WildCard, -GameItemStore::getCount(GameItem::WildCard));
    tapButton(hud_->deckButton()); // short of coins: the coin store, nothing spent
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(CoinBalance::count(), 1000);
    // The store opened by the tap lies over the level. It has to be closed and gone before the
    // deck button can be tapped again.
    auto* shop = scene()->childAs<LayerStoreCoins>(LayerStoreCoins::kNodeName);
    ASSERT_NE(shop, nullptr);
    touchTap(shop->closeButton());
    stepSeconds(0.5);
    ASSERT_EQ(scene()->childByName(LayerStoreCoins::kNodeName), nullptr);
    // An owned wild card is spent only when the table takes the card onto the waste.
    GameItemStore::addCount(GameItem::WildCard, 1);
    const size_t waste = table_->model().wasteCards().size();
    tapButton(hud_->deckButton());
    stepSeconds(2.0);
    // Both outcomes are accepted, but they must agree: a card on the waste means the owned one was
    // spent, and no card means it is still there. The coins stay at 1000 either way.
    const bool taken = table_->model().wasteCards().size() == waste + 1;
    EXPECT_EQ(GameItemStore::getCount(GameItem::WildCard), taken ? 0 : 1);
    EXPECT_EQ(CoinBalance::count(), 1000);
}

TEST_F(LayerLevelHudTest, ButtonsTakeNoTapWhileInputIsLocked)
{
    startLevel(30);
    emptyTheStock();
    // Plenty of coins, so a lack of them cannot be what stops the purchase; only the lock can.
    CoinBalance::addCoins(-CoinBalance::count() + 5000);
    LayerCardTable::isForbid = true;
    tapButton(addFive());
    tapButton(hud_->quitButton());
    stepSeconds(1.0);
    EXPECT_TRUE(table_->model().stockCards().empty());
    EXPECT_EQ(hud_->childByName(LayerQuitLevel::kNodeName), nullptr);
    // The same quit tap now works with nothing else changed, which shows that the lock alone held
    // it back before.
    LayerCardTable::isForbid = false;
    tapButton(hud_->quitButton());
    EXPECT_NE(hud_->childByName(LayerQuitLevel::kNodeName), nullptr);
}

// --- Leaving a level ------------------------------------------------------------------------------

TEST_F(LayerLevelHudTest, TheGiveUpChoiceFollowsWhatIsAtStake)
{
    struct Case
    {
        const char* name;
        int questCount;
        int magicPair;
        int stars;
        const char* opened;
    };
    // Stars are listed in the confirm popup but do not call for it: two stars alone lead to the
    // plain quit popup, while a single quest count or a few tickets lead to the confirming one.
    const Case cases[] = {
        {"nothing won", 0, 0, 0, LayerQuitLevel::kNodeName},
        {"only stars do not count", 0, 0, 2, LayerQuitLevel::kNodeName},
        {"a ticket is at stake", 0, 3, 0, LayerConfirmQuitLevel::kNodeName},
        {"a quest count is at stake", 1, 0, 0, LayerConfirmQuitLevel::kNodeName},
    };
    startLevel(30);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The counts are overwritten while the level runs, so the choice has to look at them at
        // the time of the tap.
        NodeLevelQuest::tempCount = c.questCount;
        NodeMagicPairTicket::count = c.magicPair;
        LevelStarData::starsCount = c.stars;
        EXPECT_EQ(LayerConfirmQuitLevel::countAtStake(), c.questCount + c.magicPair > 0);
        hud_->openQuitChoice();
        eng::Node* popup = hud_->childByName(c.opened);
        ASSERT_NE(popup, nullptr);
        // A second tap does not open another.
        hud_->openQuitChoice();
        // Both popup names are counted together, so a second popup of the other type would be
        // noticed as well.
        int popups = 0;
        for (const auto& child : hud_->children())
            popups += child->name() == LayerQuitLevel::kNodeName || child->name() == LayerConfirmQuitLevel::kNodeName;
        EXPECT_EQ(popups, 1);
        // While a popup is open no other opens, so it must go before the next case can show its
        // own.
        popup->removeFromParent();
    }
}

TEST_F(LayerLevelHudTest, LeavingBeforeAMoveGoesToTheMapAndAfterAMoveIsALoss)
{
    startLevel(30);
    hud_->openQuitChoice();
    auto* quit = dynamic_cast<LayerQuitLevel*>(hud_->childByName(LayerQuitLevel::kNodeName));
    ASSERT_NE(quit, nullptr);
    tapNode(quit->panel()->childByName(getTableString(184)));
    stepFrames(2);
    // The list holds the way to the map and nothing else, so no loss was posted along with it.
    EXPECT_EQ(posted_, std::vector<std::string>{"go_to_level"});
    EXPECT_EQ(SceneMain::fromType, EnterLevelFromType::LevelLeft);
}

TEST_F(LayerLevelHudTest, TheGiveUpPopupListsEveryCountAboveZeroCentredInOneRow)
{
    startLevel(30);
    // Set after startLevel, because creating the HUD sets the ticket counts back to zero.
    NodeMagicPairTicket::count = 3;
    NodeFarmTicket::count = 1;
    LevelStarData::starsCount = 2;
    hud_->openQuitChoice();
    auto* popup = dynamic_cast<LayerConfirmQuitLevel*>(hud_->childByName(LayerConfirmQuitLevel::kNodeName));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->cells().size(), 3u);
    const char* texts[] = {"x3", "x2", "x1"}; // magic pair, stars, farm
    // The cells are 120 apart and the row is centred on 360: three cells start at 360 - 120 = 240
    // and end at 480.
    const float xs[] = {240.0f, 360.0f, 480.0f};
    for (size_t k = 0; k < 3; ++k)
    {
        auto* label = dynamic_cast<eng::ui::Text*>(popup->cells()[k]->childByName("Text"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), texts[k]);
        EXPECT_FLOAT_EQ(popup->cells()[k]->positionX(), xs[k]);
        EXPECT_FLOAT_EQ(popup->cells()[k]->positionY(), 133.0f);
    }
    // Counts the marks by their layout file among the container's children. They are not there
    // when the popup opens and come in over time, hence the two readings around the 0.8 s step.
    auto marks = [popup]
    {
        int n = 0;
        for (const auto& child : popup->container()->children())
            if (auto* layout = dynamic_cast<eng::ui::LayoutRoot*>(child.get()))
                n += layout->fileName() == getTableString(6055);
        return n;
    };
    EXPECT_EQ(marks(), 0);
    stepSeconds(0.8);
    EXPECT_EQ(marks(), 3); // a mark on each cell

    // Its close button gives up: the loss goes through the level scene's lost popup.
    tapNode(popup->panel()->childByName(getTableString(50)));
    stepFrames(2);
    // No move was made in this test, yet giving up here is a loss; the plain quit popup without a
    // move leads to the map instead.
    EXPECT_EQ(posted_, std::vector<std::string>{"show_lose"});
}

TEST_F(LayerLevelHudTest, TheAddFiveOfferOpensOnceADayForFiveThenOncePerLevelForThree)
{
    startLevel(30);
    emptyTheStock();
    RewardedVideo::isReady = true;
    // The player's level has to be above this value for an offer. Level 30 against 10 leaves only
    // the day and the per-level flag to decide below.
    setRemote(20, 10);
    const int today = getDayOfYear();

    hud_->openQuitChoice();
    LayerAddFiveByVideo* offer = hud_->addFiveOffer();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->offersFive());
    // The default of -1 cannot be a day of the year, so equality means that the key was really
    // written, and at the showing, before any video was watched.
    EXPECT_EQ(getUserInt(LayerAddFiveByVideo::kDayKey, -1), today); // stored by showing it
    EXPECT_FALSE(LayerAddFiveByVideo::hasShowAdd3);

    // Closed without watching: the quit popup follows.
    tapNode(offer->panel()->childByName(getTableString(50)));
    stepSeconds(0.5);
    EXPECT_EQ(hud_->addFiveOffer(), nullptr);
    ASSERT_NE(hud_->childByName(LayerQuitLevel::kNodeName), nullptr);
    // The quit popup that followed the closed offer is taken away, since an open one would keep
    // the next choice from opening.
    hud_->childByName(LayerQuitLevel::kNodeName)->removeFromParent();

    hud_->openQuitChoice();
    offer = hud_->addFiveOffer();
    ASSERT_NE(offer, nullptr);
    // The day is now used up, so the second offer of the same level is the one for three cards. It
    // raises its own flag, which a new level or a reset clears again.
    EXPECT_FALSE(offer->offersFive());
    EXPECT_TRUE(LayerAddFiveByVideo::hasShowAdd3);
    offer->close();
    stepSeconds(0.5);

    hud_->openQuitChoice();
    // With the day stored and the flag up, neither offer is left and the quit popup comes without
    // one, although a video is still ready.
    EXPECT_EQ(hud_->addFiveOffer(), nullptr);
    EXPECT_NE(hud_->childByName(LayerQuitLevel::kNodeName), nullptr);
}

TEST_F(LayerLevelHudTest, NoOfferWithoutAReadyVideoOrAtALevelNotAboveRemoteValue20)
{
    startLevel(30);
    struct Case
    {
        bool ready;
        int remote;
        bool opens;
    };
    // At level 30 the value must be strictly smaller: 30 closes the offer, while 29 and -1 open
    // it. The first row has a fitting value but no ready video.
    const Case cases[] = {{false, 10, false}, {true, 30, false}, {true, 29, true}, {true, -1, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.remote);
        // Neither limit may stand in the way: the stored day matches no real day and the level's
        // flag is down, so only the video and the remote value decide.
        eng::KeyValueStore::shared().setInt(LayerAddFiveByVideo::kDayKey, -1);
        LayerAddFiveByVideo::hasShowAdd3 = false;
        RewardedVideo::isReady = c.ready;
        setRemote(20, c.remote);
        EXPECT_EQ(LayerAddFiveByVideo::canOfferVideo() || LayerAddFiveByVideo::shouldOffer(), c.opens);
    }
}

TEST_F(LayerLevelHudTest, AWatchedVideoOfTheFiveCardOfferAddsFiveStockCardsOnce)
{
    // Installs the handlers through which the platform's report of a watched video reaches the
    // game; sendVideoWatched below depends on them.
    installJavaReportHandlers();
    startLevel(30);
    emptyTheStock();
    RewardedVideo::isReady = true;
    setRemote(20, 10);
    hud_->openQuitChoice();
    LayerAddFiveByVideo* offer = hud_->addFiveOffer();
    ASSERT_NE(offer, nullptr);
    tapNode(offer->panel()->childByName(getTableString(136)));
    stepFrames(2);
    // The tap records what the video is for, and the report that comes back carries no such
    // detail. So the type must be right before the report is sent.
    EXPECT_EQ(RewardedVideo::type, kVideoAddFiveCards);

    // Two reports for one video: the first pays the five cards and the second must find nothing
    // left to pay, or the stock would hold ten.
    platform::sendVideoWatched();
    platform::sendVideoWatched();
    stepSeconds(2.5);
    EXPECT_EQ(table_->model().stockCards().size(), 5u);
    EXPECT_EQ(hud_->addFiveOffer(), nullptr);
    EXPECT_FALSE(hud_->areStockEmptyButtonsShown());
    // A late report, after the offer has closed and the cards have landed, must not add cards
    // either.
    platform::sendVideoWatched();
    stepSeconds(2.5);
    EXPECT_EQ(table_->model().stockCards().size(), 5u);
}

// --- The video booster of the level-start popup ---------------------------------------------------

TEST_F(LayerLevelHudTest, TheVideoBoosterUnlocksInputAfterItsTime)
{
    struct Case
    {
        int booster;
        float seconds;
        float unlock;
    };
    // Kinds 4 and 6 hold the lock for 2 s and 1 s even when the second value is 0. Kinds outside 3
    // to 6, with -1 for none, give no delay at all.
    const Case cases[] = {{3, 2.3f, 2.0f},  {4, 0.0f, 2.0f}, {5, 5.9f, 5.0f}, {6, 0.0f, 1.0f},
                          {-1, 0.0f, 0.0f}, {7, 0.0f, 0.0f}, {0, 0.0f, 0.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(LayerCardTable::videoBoosterUnlockDelay(c.booster, c.seconds), c.unlock) << c.booster;

    // Set before the level starts, as the popup would leave it. The level takes it once and puts
    // it back to -1, so a later level does not get the same booster again.
    LayerPlayLevel::videoFinalBooster = 6;
    startLevel(30);
    EXPECT_EQ(LayerPlayLevel::videoFinalBooster, -1);
    EXPECT_FALSE(LayerCardTable::isForbid);
}

} // namespace

namespace
{

// --- Leaving through the level scene ---------------------------------------------------------------

TEST_F(LayerLevelHudTest, LeavingKeepsTheLifeBeforeAMoveAndTakesOneAfter)
{
    for (bool moved : {false, true})
    {
        SCOPED_TRACE(moved);
        // The lives are set again in each round, so the loss of one round cannot change the
        // expected number of the other.
        eng::KeyValueStore::shared().setInt("livesNum", 5);
        startLevel(30);
        if (moved)
        {
            // Drawing from the stock already counts as a move, although no table card has been
            // played.
            table_->drawFromStock(false);
            stepSeconds(0.5);
        }
        EXPECT_EQ(LayerCardTable::hasPlayed(), moved);
        hud_->openQuitChoice();
        auto* quit = dynamic_cast<LayerQuitLevel*>(hud_->childByName(LayerQuitLevel::kNodeName));
        ASSERT_NE(quit, nullptr);
        tapNode(quit->panel()->childByName(getTableString(184)));
        stepSeconds(1.0);
        // Read only after the second has passed, since leaving may have replaced the scene. When
        // the level was left for the map, table_ and hud_ no longer point to anything usable.
        eng::Scene* running = eng::Stage::instance().runningScene();
        if (moved)
        {
            ASSERT_STREQ(running->typeName(), "SceneGameDirect");
            EXPECT_NE(running->childByName("LayerLose"), nullptr);
            // The loss stays in the level scene with the lost popup on it and costs one life, 5 to
            // 4. The other branch keeps all five.
            EXPECT_EQ(LivesManager::getLives(), 4);
        }
        else
        {
            EXPECT_STREQ(running->typeName(), "SceneMain");
            EXPECT_EQ(LivesManager::getLives(), 5);
        }
    }
}

} // namespace

namespace
{

// --- Reward cards into the stock --------------------------------------------------------------------

TEST_F(LayerLevelHudTest, RewardCardsGoBehindTheTopStockCardAndLandOnTheirSlots)
{
    startLevel(30);
    CardTableModel& model = table_->model();
    // One card is left on purpose: the rule that rewards go behind the top card only shows while
    // there is a top card.
    while (model.stockCards().size() > 1)
    {
        table_->drawFromStock(false);
        stepSeconds(0.4);
    }
    const CardRef top = model.stockCards().front();
    table_->insertRewardCardsIntoStock(0, false, {0.0f, 0.0f}); // nothing
    EXPECT_EQ(model.stockCards().size(), 1u);

    struct Case
    {
        int count;
        bool wild;
    };
    for (const Case& c : {Case{4, false}, Case{2, true}})
    {
        SCOPED_TRACE(c.count);
        const size_t before = model.stockCards().size();
        // The model takes the cards at once and the nodes fly after it, so the stock's size and
        // order are checked before any time passes: 1 to 5 cards in the first round, 5 to 7 in the
        // second.
        table_->insertRewardCardsIntoStock(c.count, c.wild, {900.0f, 600.0f});
        ASSERT_EQ(model.stockCards().size(), before + size_t(c.count));
        EXPECT_EQ(model.stockCards().front(), top); // never the top card while there is one
        // The table is raised to 3 while reward cards fly and must come back to 1 when the last
        // has landed. The check further down would catch a table left raised.
        EXPECT_EQ(table_->localZ(), 3);
        int wilds = 0;
        for (CardRef ref : model.stockCards())
            wilds += model.card(ref).data.t == 5;
        EXPECT_EQ(wilds, c.wild ? c.count : 0);
        // The wait grows with the number of cards, 1.8 s for four and 1.4 s for two, so the last
        // of them has landed as well.
        stepSeconds(0.2 * c.count + 1.0);
        EXPECT_EQ(table_->rewardCardsInFlight(), 0);
        EXPECT_EQ(table_->localZ(), 1);
        const auto& stock = model.stockCards();
        for (size_t n = 0; n < stock.size(); ++n)
        {
            const CardNode* node = table_->nodeOf(stock[n]);
            ASSERT_NE(node, nullptr);
            // The whole stock is checked, not only the new cards, because cards pushed in behind
            // the top one also shift the places of those after them.
            EXPECT_FLOAT_EQ(node->positionX(), model.stockPosition(int(n)).x);
            EXPECT_FLOAT_EQ(node->positionY(), model.stockY());
        }
        // Back to wild cards only on the second round.
        for (CardRef ref : model.stockCards())
            model.card(ref).data.t = model.card(ref).data.t == 5 ? 0 : model.card(ref).data.t;
    }
}

TEST_F(LayerLevelHudTest, AFullRewardCardCycleOfTheStreakBarFeedsTheStock)
{
    startLevel(30);
    NodeStreakBar* bar = hud_->streakBar();
    // The reward is rolled, so the loop rolls again until it is not coins. Fifty tries bound it,
    // and the assertion below stops the test if coins came up each time.
    for (int k = 0; k < 50 && bar->rewardKind() == NodeStreakBar::kRewardCoins; ++k)
        bar->rollReward();
    ASSERT_NE(bar->rewardKind(), NodeStreakBar::kRewardCoins);
    const size_t before = table_->model().stockCards().size();
    // needed() is the number of steps that fills the bar, so this is one full cycle and pays out
    // exactly one reward.
    for (int k = 0; k < bar->needed(); ++k)
        bar->advanceStreak(k % 2); // suits 0 and 1: one colour, two cards
    stepSeconds(2.0);
    EXPECT_EQ(table_->model().stockCards().size(), before + 2);
}

} // namespace

namespace
{

// --- Popup layouts and the level comment -------------------------------------------------------------

TEST_F(LayerLevelHudTest, EveryThemeHasItsOwnLayoutAndOthersTakeTheDefault)
{
    const LayerLevelPopup::ThemedLayouts* tables[] = {&LayerQuitLevel::kLayouts, &LayerConfirmQuitLevel::kLayouts,
                                                      &LayerLevelComment::kLayouts, &LayerAddFiveByVideo::kLayouts};
    std::set<std::string> seen;
    for (const auto* table : tables)
    {
        // 0 and 7 lie just outside the themes 1 to 6 and have to fall back to the table's first
        // entry.
        for (int theme = 0; theme <= 7; ++theme)
        {
            const std::string file = LayerLevelPopup::layoutForTheme(*table, theme);
            EXPECT_TRUE(file.ends_with(".csb")) << file;
            // One set serves all four tables, and insert reports false for a name already in it.
            // So a themed layout shared between two popups fails just like one repeated within a
            // table.
            if (theme >= 1 && theme <= 6)
                EXPECT_TRUE(seen.insert(file).second) << "shared layout " << file;
            else
                EXPECT_EQ(file, (*table)[0]);
        }
        // Added without looking at the result, so popups may share a default, but a themed layout
        // of a later table may not be one of these files.
        seen.insert((*table)[0]);
    }
    for (int theme = 0; theme <= 7; ++theme)
        EXPECT_TRUE(std::string(LayerLevelHud::layoutFile(theme)).ends_with(".csb"));
    EXPECT_STREQ(LayerLevelHud::layoutFile(3), "spirit/moth_scheme.csb");
    EXPECT_STREQ(LayerLevelHud::layoutFile(9), "twostoryOnto_comp_disk.csb");
}

TEST_F(LayerLevelHudTest, BothButtonsOfTheLevelCommentOnlyCloseIt)
{
    for (int entry : {136, 50})
    {
        SCOPED_TRACE(entry);
        // A new comment layer for each button, because the first tap closes and removes the layer
        // it was on.
        LayerLevelComment* comment = LayerLevelComment::create();
        scene()->addChild(comment, 0, LayerLevelComment::kNodeName);
        EXPECT_EQ(comment->timeline()->endFrame(), 20);
        tapNode(comment->panel()->childByName(getTableString(entry)));
        stepFrames(2);
        EXPECT_TRUE(comment->isClosing());
        // The closing animation runs to frame 100, where the opening one ended at 20. The layer is
        // still there at this point and goes only in the half second that follows.
        EXPECT_EQ(comment->timeline()->endFrame(), 100);
        stepSeconds(0.5);
        EXPECT_EQ(scene()->childByName(LayerLevelComment::kNodeName), nullptr);
        // Neither the way to the map nor the loss was posted, so both buttons leave the level as
        // it was.
        EXPECT_TRUE(posted_.empty());
    }
}

} // namespace
