// The star tournament's bots, rows, round length and screens, and the car race's rules and screens,
// on the real store and the stepped stage; the won screen counts a level once for both.

#include "src/cardgame/LayerGameScreen.h"
#include "src/hub/SceneMain.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayerRewardItems.h"
#include "src/core/StringTable.h"
#include "src/minigames/LayerCarRaceEvent.h"
#include "src/minigames/LayerCarRaceStart.h"
#include "src/minigames/NodeCarRaceReward.h"
#include "src/minigames/LayerStarTournamentEvent.h"
#include "src/minigames/LayerStarTournamentIntro.h"
#include "src/minigames/NodeCarRaceIcon.h"
#include "src/minigames/NodeStarTournamentIcon.h"
#include "src/minigames/NodeStarTournamentRow.h"
#include "tests/cardgame/LevelLoopTestSupport.h"

#include "engine/base/Clock.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Reach.h"
#include "engine/ui/ScrollPanel.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

using T = LayerStarTournamentEvent;
using R = LayerCarRaceEvent;

class RaceAndTournamentTest : public testing_support::LevelLoopTest
{
protected:
    void SetUp() override
    {
        LevelLoopTest::SetUp();
        forget();
    }
    void TearDown() override
    {
        eng::Stage::instance().reset();
        forget();
        LevelLoopTest::TearDown();
    }
    static void forget()
    {
        EventScheduler::unloadEventConfigs();
        R::unloadConfigs();
        T::vectorStars.clear();
        T::names.clear();
    }
    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }

    /// A tournament with a day left whose bots now stand at `current` (stored as their doubles,
    /// which half a round shows exactly), the player at `playerStars`.
    static void runningTournament(const std::vector<int>& current, int playerStars)
    {
        std::string joined;
        for (int stars : current)
            joined += (joined.empty() ? "" : "*") + std::to_string(2 * stars);
        store().setString("tournament_end_stars", joined);
        store().setInt("tournament_user_star", playerStars);
        EventScheduler::setEventEndTime(EActivitiesType::StarTournament, getGameTime() + T::kDuration / 2);
        T::loadNames();
        T::loadBotStars();
    }
    /// 60, 58, ..., 2: thirty distinct counts.
    static std::vector<int> evenBots()
    {
        std::vector<int> bots;
        for (int i = 0; i < T::kBotCount; ++i)
            bots.push_back(60 - 2 * i);
        return bots;
    }

    static void runningRace() { EventScheduler::setEventEndTime(EActivitiesType::CarRace, getGameTime() + 50000); }
    /// The race list: positions of the five cars, their shown positions, rival speeds.
    static void race(std::vector<int> positions, std::vector<int> shown, std::vector<int> speeds = {0, 0, 0, 0},
                     int rewardTaken = 0, int introShown = 1)
    {
        std::vector<int> v(size_t(R::kConfigCount), 0);
        for (size_t i = 0; i < 5; ++i)
        {
            v[i] = positions[i];
            v[size_t(R::kShownPos) + i] = shown[i];
        }
        for (size_t k = 0; k < 4; ++k)
            v[size_t(R::kRivalSpeed) + k] = speeds[k];
        v[size_t(R::kUpdateStamp)] = getGameTime();
        v[size_t(R::kRewardTaken)] = rewardTaken;
        v[size_t(R::kIntroShown)] = introShown;
        std::string joined;
        for (int value : v)
            joined += (joined.empty() ? "" : "*") + std::to_string(value);
        store().setString("car_real_config", joined);
        R::unloadConfigs();
    }
    static std::string raceText(int id) { return LangText::getText(R::kTexts, id); }
    template <class N> int countOf(eng::Node* parent) const
    {
        return int(std::count_if(parent->children().begin(), parent->children().end(),
                                 [](const eng::Ptr<eng::Node>& n) { return dynamic_cast<N*>(n.get()) != nullptr; }));
    }
};

// --- tournament model ----------------------------------------------------------------------

// Rows: the player takes the row of a bot with as many stars and that bot moves one row down;
// without stars the player is on no row. Bots' rows carry their names, the player's text 538.
TEST_F(RaceAndTournamentTest, RowsPlaceThePlayerAheadOfATieAndNowhereWithoutStars)
{
    runningTournament(evenBots(), 54); // ties the bot at index 3
    ASSERT_EQ(T::getPlayerRank(), 3);
    EXPECT_EQ(T::getRowName(3), LangText::getStringById(538));
    EXPECT_EQ(T::getRowStars(3), 54);
    EXPECT_EQ(T::getRowName(2), T::names[2]);
    EXPECT_EQ(T::getRowName(4), T::names[3]);
    EXPECT_EQ(T::getRowStars(4), 54);
    EXPECT_EQ(T::getRowStars(29), 4); // the bot of index 28

    store().setInt("tournament_user_star", 0);
    EXPECT_EQ(T::getPlayerRank(), 30);
    for (int row = 0; row < 30; ++row)
        ASSERT_EQ(T::getRowName(row), T::names[size_t(row)]) << row;
}

// Names: 30 of 9 characters from the 64-character set, stored; a stored list of 29 is drawn again.
TEST_F(RaceAndTournamentTest, NamesAreThirtyOfNineCharactersAndAShortListIsDrawnAgain)
{
    T::generateNames();
    ASSERT_EQ(T::names.size(), 30u);
    for (const std::string& name : T::names)
    {
        EXPECT_EQ(name.size(), 9u);
        EXPECT_TRUE(std::all_of(name.begin(), name.end(),
                                [](char c)
                                { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '#'; }))
            << name;
    }
    const std::vector<std::string> stored = T::names;
    T::names.clear();
    T::loadNames();
    EXPECT_EQ(T::names, stored);

    std::string shortList;
    for (int i = 0; i < 29; ++i)
        shortList += (i ? "*" : "") + stored[size_t(i)];
    store().setString("tournament_names", shortList);
    T::loadNames();
    EXPECT_EQ(T::names.size(), 30u);
    EXPECT_EQ(splitString(store().getString("tournament_names", ""), "*", false).size(), 30u);
}

// A round ends the seconds past since local midnight after its start; stars count only inside it.
TEST_F(RaceAndTournamentTest, ARoundLastsTheSecondsSinceMidnightAndCountsStarsOnlyWhileItRuns)
{
    struct Case
    {
        int hour, minute, second;
        int length;
    };
    for (const Case& c : {Case{0, 0, 30, 30}, Case{23, 0, 0, 82800}})
    {
        SCOPED_TRACE(c.length);
        eng::Clock::setSimulated(eng::Clock::fromLocal(2026, 6, 15, c.hour, c.minute, c.second));
        T::reset();
        EXPECT_EQ(EventScheduler::getEventEndTime(EActivitiesType::StarTournament) - getGameTime(), c.length);
        EXPECT_EQ(T::endTime, EventScheduler::getEventEndTime(EActivitiesType::StarTournament));
        T::addUserStars(2);
        EXPECT_EQ(T::getPlayerStars(), 2);
        eng::Clock::advance(c.length);
        T::addUserStars(3);
        EXPECT_EQ(T::getPlayerStars(), 2);
    }
}

// --- tournament screens --------------------------------------------------------------------

// The pinned row shows only while the player's own row is scrolled out of the list's view.
TEST_F(RaceAndTournamentTest, ThePinnedRowShowsWhileThePlayersRowIsOutOfView)
{
    runningTournament(evenBots(), 54);
    LayerStarTournamentEvent* board = LayerStarTournamentEvent::create();
    ASSERT_NE(board, nullptr);
    scene()->addChild(board);
    ASSERT_EQ(board->rows().size(), 30u);
    EXPECT_EQ(board->pinnedRow()->row(), 3);
    EXPECT_TRUE(board->rows()[3]->highlight()->isVisible());
    EXPECT_FALSE(board->rows()[4]->highlight()->isVisible());
    EXPECT_FALSE(board->rows()[10]->prizeGroup()->isVisible());
    EXPECT_EQ(board->rows()[0]->prize()->text(), "90,000"); // an even tournament index pays the table

    eng::ui::ScrollPanel* list = board->scrollView();
    list->setContentSize({740, 405}); // the layout's view: about five rows
    list->jumpToPercentVertical(0);
    EXPECT_FALSE(board->pinnedRow()->isVisible());
    list->jumpToPercentVertical(100);
    EXPECT_TRUE(board->pinnedRow()->isVisible());
    list->jumpToPercentVertical(0);
    EXPECT_FALSE(board->pinnedRow()->isVisible());
}

// Place 29 sees the list and the icon's place; place 30 (ahead of the last bot only) sees the hint
// and no place on the icon.
TEST_F(RaceAndTournamentTest, Place29ShowsTheListAndPlace30TheHint)
{
    struct Case
    {
        int stars;
        bool listed;
        const char* iconPlace;
    };
    for (const Case& c : {Case{4, true, "29"}, Case{2, false, ""}, Case{0, false, ""}})
    {
        SCOPED_TRACE(c.stars);
        runningTournament(evenBots(), c.stars);
        LayerStarTournamentEvent* board = LayerStarTournamentEvent::create();
        scene()->addChild(board);
        EXPECT_EQ(board->scrollView()->isVisible(), c.listed);
        EXPECT_EQ(board->hint()->isVisible(), !c.listed);
        if (!c.listed)
        {
            EXPECT_FALSE(board->pinnedRow()->isVisible());
        }
        NodeStarTournamentIcon* icon = NodeStarTournamentIcon::create();
        scene()->addChild(icon);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_EQ(icon->layout()->childByName(getTableString(NodeEventIcon::kBadgeEntry))->isVisible(), c.listed);
        if (c.listed)
        {
            EXPECT_EQ(dynamic_cast<eng::ui::Text*>(
                          icon->layout()->childByName(getTableString(NodeEventIcon::kBadgeEntry))->childByName("Text"))
                          ->text(),
                      c.iconPlace);
        }
        board->removeFromParent();
        icon->removeFromParent();
    }
}

// With 12 hours left and no star won yet, the leaderboard shows its hint in place of the list; no
// text it shows says the tournament is over.
TEST_F(RaceAndTournamentTest, TheLeaderboardOfARunningTournamentNeverSaysItHasEnded)
{
    LangText::readLanguageTable();
    runningTournament(evenBots(), 0);
    EventScheduler::setEventEndTime(EActivitiesType::StarTournament, getGameTime() + 12 * 3600);
    LayerStarTournamentEvent* board = LayerStarTournamentEvent::create();
    scene()->addChild(board);
    stepFrames(1);
    EXPECT_TRUE(board->hint()->isVisible());
    EXPECT_FALSE(board->scrollView()->isVisible());
    std::vector<std::string> shown;
    const std::function<void(eng::Node*)> walk = [&](eng::Node* node)
    {
        if (!node->isVisible())
            return;
        if (auto* text = dynamic_cast<eng::ui::Text*>(node); text && !text->text().empty())
            shown.push_back(text->text());
        for (const auto& child : node->children())
            walk(child.get());
    };
    walk(board);
    ASSERT_FALSE(board->hint()->text().empty());
    EXPECT_NE(std::find(shown.begin(), shown.end(), board->hint()->text()), shown.end());
    for (const std::string& text : shown)
        EXPECT_EQ(text.find("ended"), std::string::npos) << text;
}

// Both icons stand on their own layouts on the map: the countdown is the layout's label on its
// plate, written as formatTime, and a tap on the layout's button through the touch dispatch opens
// the icon's popup (4, the leaderboard; 18, the race).
TEST_F(RaceAndTournamentTest, TheMapIconsLoadTheirLayoutsCountDownAndOpenTheirPopups)
{
    runningTournament(evenBots(), 4);
    runningRace();
    race({1, 0, 0, 0, 0}, {1, 0, 0, 0, 0});
    struct Case
    {
        const char* type;
        const char* root;
        int layoutEntry;
        int (*secondsLeft)();
        int openedEntry;
    };
    const Case cases[] = {
        {"NodeStarTournamentIcon", NodeStarTournamentIcon::kRootName, NodeStarTournamentIcon::kLayoutEntry,
         &T::getSecondsLeft, 1427},
        {"NodeCarRaceIcon", NodeCarRaceIcon::kRootName, NodeCarRaceIcon::kLayoutEntry, &R::getSecondsLeft, 1441},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        SceneMain* map = quietMap(40);
        auto* icon = dynamic_cast<NodeEventIcon*>(map->leftPanel()->childByName(c.type));
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isVisible());
        ASSERT_NE(icon->layout(), nullptr);
        EXPECT_EQ(icon->layout()->fileName(), getTableString(c.layoutEntry));
        EXPECT_EQ(icon->label()->parent()->name(), getTableString(NodeEventIcon::kPlateEntry));
        icon->updateView();
        EXPECT_EQ(icon->label()->text(), formatTime(c.secondsLeft()));
        tap(std::string("MapRoot/") + map->leftPanel()->name() + "/" + c.type + "/" + c.root + "/" +
            getTableString(NodeEventIcon::kButtonEntry));
        stepFrames(2);
        EXPECT_NE(map->childByName(getTableString(c.openedEntry)), nullptr);
    }
}

// The intro is marked shown as it is built, so the chain's check finds nothing more to show; the
// map's "star_tournament" check adds it after a level while the round runs. The car race's two
// checks open the start popup once and the race screen when a car ran more than three steps
// unseen.
TEST_F(RaceAndTournamentTest, TheMapsChecksOpenTheIntroOnceAndTheRacePopups)
{
    runningTournament(evenBots(), 0);
    store().setInt("tournament_showed", 0);
    runningRace();
    race({4, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0);
    SceneMain* map = runMap(40, EnterLevelFromType::LevelWon);
    markStartPopupsSeen({&R::shouldShowIntro});
    ASSERT_TRUE(R::shouldShowIntro());
    ASSERT_TRUE(R::shouldShowPopup());

    // The race's start popup first, then, when it closes, the race screen.
    stepSeconds(0.6);
    EXPECT_FALSE(R::shouldShowIntro());
    EXPECT_EQ(SceneMain::layerToShow, 19);
    EXPECT_NE(map->childByName(getTableString(SceneMain::layerNameEntry(19))), nullptr);
    eng::Notifications::instance().post(SceneMain::kCheckShowLayerNotification);
    stepFrames(1);
    EXPECT_NE(map->childByName(getTableString(SceneMain::layerNameEntry(18))), nullptr);
    stepSeconds(2.0); // the player's car runs its four steps and is shown there
    EXPECT_FALSE(R::shouldShowPopup());

    // The tournament's intro, not shown yet, on the next visit, once.
    store().setInt("tournament_showed", 0);
    map = runMap(40, EnterLevelFromType::LevelWon);
    markStartPopupsSeen({&T::shouldShowPopup});
    stepSeconds(0.6);
    EXPECT_NE(map->childByName(LayerStarTournamentIntro::kNodeName), nullptr);
    EXPECT_EQ(store().getInt("tournament_showed"), 1);
    EXPECT_FALSE(T::shouldShowPopup());
}

// A finished race closed while a start popup is up (the map's chain opened it, or the race was
// opened over it) pays once and leaves that one start popup: a second under the same name never
// opens.
TEST_F(RaceAndTournamentTest, ClosingAFinishedRaceUnderAnOpenStartPopupAddsNoSecondOne)
{
    runningRace();
    race({17, 16, 15, 3, 0}, {17, 16, 15, 3, 0});
    const std::string startName = getTableString(SceneMain::layerNameEntry(19));
    LayerCarRaceStart* start = LayerCarRaceStart::create();
    scene()->addChild(start, 0, startName);
    LayerCarRaceEvent* finished = LayerCarRaceEvent::create();
    scene()->addChild(finished, 0, getTableString(SceneMain::layerNameEntry(18)));
    tapNode(finished->closeButton());
    stepSeconds(0.5);
    EXPECT_EQ(R::getConfig(R::kRewardTaken), 1);
    EXPECT_EQ(countOf<LayerCarRaceStart>(scene()), 1);
    EXPECT_EQ(scene()->childByName(startName), start);
}

// The start popup the map's chain opens dims the map: a player's tap on the race icon under the
// dim stays with the popup (the race screen does not open under it), the popup's own close button
// works, and once it has closed the icon opens the race screen once.
TEST_F(RaceAndTournamentTest, TheStartPopupsDimKeepsTheMapsRaceIconFromTapsUntilItCloses)
{
    runningRace();
    race({0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0);
    SceneMain* map = runMap(40, EnterLevelFromType::LevelWon);
    markStartPopupsSeen({&R::shouldShowIntro});
    stepSeconds(0.6);
    const std::string startName = getTableString(SceneMain::layerNameEntry(19));
    const std::string raceName = getTableString(SceneMain::layerNameEntry(18));
    auto* start = dynamic_cast<LayerCarRaceStart*>(map->childByName(startName));
    ASSERT_NE(start, nullptr);
    auto* icon = dynamic_cast<NodeEventIcon*>(map->leftPanel()->childByName("NodeCarRaceIcon"));
    ASSERT_NE(icon, nullptr);
    eng::Node* iconButton = find(std::string("MapRoot/") + map->leftPanel()->name() + "/NodeCarRaceIcon/" +
                                 NodeCarRaceIcon::kRootName + "/" + getTableString(NodeEventIcon::kButtonEntry));

    const eng::Vec2 onIcon = eng::ui::tapPoint(iconButton);
    const std::vector<eng::Node*> takers = eng::Stage::instance().touches().hitTest(onIcon);
    ASSERT_FALSE(takers.empty());
    EXPECT_EQ(takers.back(), start->childByName(LayerCarRaceStart::kRootName));
    tapAt(onIcon);
    stepSeconds(0.5);
    EXPECT_EQ(map->childByName(raceName), nullptr);
    EXPECT_EQ(map->childByName(startName), start);

    touchTap(start->seekByName(getTableString(50)));
    stepSeconds(0.5);
    EXPECT_EQ(countOf<LayerCarRaceStart>(map), 0);
    // With nothing else due the chain lands the won level's player on the next level's start
    // popup, which dims the map in turn: the player closes it too.
    auto* next = dynamic_cast<LayerPlayLevel*>(map->childByName(getTableString(1452)));
    ASSERT_NE(next, nullptr);
    touchTap(next->closeButton());
    stepSeconds(0.5);
    EXPECT_EQ(countOf<LayerPlayLevel>(map), 0);
    touchTap(iconButton);
    stepFrames(2);
    EXPECT_EQ(countOf<LayerCarRaceEvent>(map), 1);
}

// --- race model ----------------------------------------------------------------------------

TEST_F(RaceAndTournamentTest, RankingPutsThePlayerThenLowerRivalsFirstAtATie)
{
    runningRace();
    struct Case
    {
        std::vector<int> positions;
        std::array<int, 5> ranking;
    };
    for (const Case& c : {Case{{0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}}, Case{{3, 3, 5, 1, 3}, {2, 0, 1, 4, 3}},
                          Case{{15, 17, 16, 2, 2}, {1, 2, 0, 3, 4}}})
    {
        race(c.positions, {0, 0, 0, 0, 0});
        EXPECT_EQ(R::getRanking(), c.ranking);
    }
    EXPECT_EQ(R::carX(0), 131);
    EXPECT_EQ(R::carX(15), 666);
}

// The player finishing first, then two rivals: 17, 16 and 15, and the race closes; nothing moves
// after, though a won level still saves.
TEST_F(RaceAndTournamentTest, ThreeFinishersCloseTheRaceInFinishingOrder)
{
    runningRace();
    race({14, 14, 14, 0, 0}, {0, 0, 0, 0, 0}, {100, 100, 0, 0});
    R::advancePlayer();
    EXPECT_TRUE(R::isRaceOpen());
    // One minute on, rival 1 moves (taking the player along), then rival 2 closes the race.
    eng::Clock::advance(60);
    R::updateRivals();
    EXPECT_EQ(R::getPosition(0), 17);
    EXPECT_EQ(R::getPosition(1), 16);
    EXPECT_EQ(R::getPosition(2), 15);
    EXPECT_FALSE(R::isRaceOpen());
    EXPECT_EQ(R::getPlayerPlace(), 0);
    R::advancePlayer();
    R::unloadConfigs();
    EXPECT_EQ(R::getPosition(0), 17);
}

// The minute step: 119 s after the last step each rival gets one try and the stamp moves to now;
// a stamp far back (1) is capped at a day of minutes.
TEST_F(RaceAndTournamentTest, RivalsStepOncePerWholeMinuteAndAFarStampIsCapped)
{
    runningRace();
    race({0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {100, 100, 100, 100});
    std::vector<int> v = {0, 0, 0, 0, 0, 100, 100, 100, 100, 0, 0, 0, 0, 0, getGameTime() - 119, 0, 0, 1};
    std::string joined;
    for (int value : v)
        joined += (joined.empty() ? "" : "*") + std::to_string(value);
    store().setString("car_real_config", joined);
    R::unloadConfigs();
    R::updateRivals();
    for (int car = 1; car <= 4; ++car)
        EXPECT_EQ(R::getPosition(car), 1) << car;
    EXPECT_EQ(R::getConfig(R::kUpdateStamp), getGameTime());

    v[size_t(R::kUpdateStamp)] = 1;
    for (int k = 0; k < 4; ++k)
        v[size_t(R::kRivalSpeed + k)] = 0;
    joined.clear();
    for (int value : v)
        joined += (joined.empty() ? "" : "*") + std::to_string(value);
    store().setString("car_real_config", joined);
    R::unloadConfigs();
    R::updateRivals();
    EXPECT_TRUE(logContains("1440 are taken"));
    EXPECT_EQ(R::getConfig(R::kUpdateStamp), getGameTime());
}

// A player still at 0 when three rivals finish has place index 0 but no reward.
TEST_F(RaceAndTournamentTest, APlayerWhoNeverMovedGetsNoReward)
{
    runningRace();
    race({0, 17, 16, 15, 0}, {0, 17, 16, 15, 0});
    EXPECT_EQ(R::getPlayerPlace(), 0);
    EXPECT_FALSE(R::isRewardDue());
    R::grantReward();
    EXPECT_EQ(R::getConfig(R::kRewardTaken), 0);
    EXPECT_EQ(countOf<LayerRewardItems>(scene()), 0);
}

// A won level, through the real won screen, adds the level's stars to the tournament and moves
// the race's car once, however often the screen shows it.
TEST_F(RaceAndTournamentTest, AWonLevelCountsForTheTournamentAndTheRaceOnce)
{
    runningTournament(evenBots(), 5);
    runningRace();
    race({2, 0, 0, 0, 0}, {2, 0, 0, 0, 0});
    SceneGameDirect* level = runLevel(40);
    for (int screen = 0; screen < 2; ++screen)
    {
        LayerLevelWin* won = LayerLevelWin::create();
        ASSERT_NE(won, nullptr);
        level->screen()->addChild(won, 3, getTableString(LayerLevelWin::kChildNameEntry) + std::to_string(screen));
        won->updateView();
        won->updateView();
    }
    EXPECT_EQ(T::getPlayerStars(), 5 + 1); // the won screen's one star
    R::unloadConfigs();
    EXPECT_EQ(R::getPosition(0), 3);
}

// --- race screens --------------------------------------------------------------------------

// A car five steps behind its position moves in 1.5 s with both buttons held, then stands where
// its position puts it, saved as shown.
TEST_F(RaceAndTournamentTest, CarsMoveToTheirPositionsWithTheButtonsHeld)
{
    runningRace();
    race({5, 2, 0, 0, 0}, {0, 2, 0, 0, 0});
    LayerCarRaceEvent* layer = LayerCarRaceEvent::create();
    scene()->addChild(layer);
    EXPECT_FALSE(layer->playButton()->isEnabled());
    EXPECT_FALSE(layer->closeButton()->isEnabled());
    stepSeconds(1.4);
    EXPECT_FALSE(layer->playButton()->isEnabled());
    stepSeconds(0.2);
    EXPECT_TRUE(layer->playButton()->isEnabled());
    EXPECT_FLOAT_EQ(layer->car(0)->positionX(), float(R::carX(5)));
    EXPECT_EQ(R::getShownPosition(0), 5);
    EXPECT_EQ(layer->status()->text(), raceText(29));
    EXPECT_EQ(layer->positionText(0)->text(), "5");
}

// The race screen's lanes are tracks one above the other, the player's on top, all starting at the
// same x and each at least half the screen wide; every car stands in its own lane, as far along as
// its position, and a player's tap on a leader's badge shows its place's tooltip at that lane.
TEST_F(RaceAndTournamentTest, TheRaceScreenStacksItsLanesAsTracksWithEachCarInItsOwn)
{
    runningRace();
    const std::vector<int> positions = {6, 9, 4, 11, 2};
    race(positions, positions);
    LayerCarRaceEvent* layer = LayerCarRaceEvent::create();
    scene()->addChild(layer);
    stepSeconds(0.5); // the opening frames
    eng::Stage::instance().updateLayout();

    const auto shownBox = [](const eng::Node* lane)
    {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const auto& part : lane->children())
            if (part->isVisible())
            {
                const eng::Rect box = part->worldBoundingBox();
                x0 = std::min(x0, box.minX()), y0 = std::min(y0, box.minY());
                x1 = std::max(x1, box.maxX()), y1 = std::max(y1, box.maxY());
            }
        return eng::Rect(x0, y0, x1 - x0, y1 - y0);
    };
    const eng::Size screen = eng::Stage::instance().designSize();
    std::vector<eng::Rect> lanes;
    for (int i = 0; i < R::kCars; ++i)
    {
        SCOPED_TRACE(i);
        const eng::Rect lane = shownBox(layer->car(i)->parent());
        const eng::Rect car = layer->car(i)->worldBoundingBox();
        EXPECT_GE(lane.size.width, screen.width / 2);
        EXPECT_GE(lane.minX(), 0);
        EXPECT_LE(lane.maxX(), screen.width);
        EXPECT_GE(lane.minY(), 0);
        EXPECT_LE(lane.maxY(), screen.height);
        EXPECT_TRUE(lane.contains({car.minX(), car.minY()}) && lane.contains({car.maxX(), car.maxY()}));
        if (i > 0)
        {
            EXPECT_LT(lane.maxY(), lanes.back().minY());
            EXPECT_FLOAT_EQ(lane.minX(), lanes.back().minX());
        }
        // One start for every lane: how far apart two cars stand is how many steps apart they are.
        const auto worldX = [&](int car) { return layer->car(car)->parent()->toWorld(layer->car(car)->position()).x; };
        EXPECT_NEAR(worldX(i) - worldX(0), float(R::carX(positions[size_t(i)]) - R::carX(positions[0])), 0.01f);
        lanes.push_back(lane);
    }

    // Rival 3 leads: its badge's tooltip (place 1) opens beside its lane.
    touchTap(layer->badge(3)->childByName(getTableString(3130)));
    stepSeconds(0.4);
    ASSERT_TRUE(layer->tooltip(2)->isVisible());
    const eng::Vec2 tip = layer->tooltip(2)->toWorld({0, 0});
    EXPECT_GT(tip.y, lanes[3].minY());
    EXPECT_LT(tip.y, lanes[3].maxY());
}

// A closed race's status: text 38 for places 4 and 5, text 37 for places 1..3 and for a player who
// never moved.
TEST_F(RaceAndTournamentTest, AClosedRaceTellsThePlayersPlace)
{
    runningRace();
    struct Case
    {
        int player;
        int text;
    };
    for (const Case& c : {Case{3, 38}, Case{1, 38}, Case{0, 37}})
    {
        SCOPED_TRACE(c.player);
        race({c.player, 17, 16, 15, c.player == 1 ? 2 : 0}, {c.player, 17, 16, 15, c.player == 1 ? 2 : 0});
        LayerCarRaceEvent* layer = LayerCarRaceEvent::create();
        scene()->addChild(layer);
        EXPECT_EQ(layer->status()->text(), raceText(c.text));
        EXPECT_FALSE(layer->playButton()->isVisible());
        layer->removeFromParent();
    }
}

// A closed race won by the player: closing pays place 1's prize once in one popup and opens the
// start popup; reopening pays nothing; the start popup's start resets the race (the intro flag
// kept) and opens the race screen again.
TEST_F(RaceAndTournamentTest, ClosingAWonRacePaysOnceAndTheStartPopupBeginsANewRace)
{
    runningRace();
    race({17, 16, 15, 3, 0}, {17, 16, 15, 3, 0});
    LayerCarRaceEvent* layer = LayerCarRaceEvent::create();
    scene()->addChild(layer);
    EXPECT_TRUE(layer->rewardPanel(0)->isVisible());
    EXPECT_EQ(layer->reward(0)->shownPlace(), 0);
    EXPECT_FALSE(layer->car(0)->isVisible());
    EXPECT_EQ(layer->status()->text(), raceText(37));
    tapNode(layer->closeButton());
    stepSeconds(0.5);

    ASSERT_EQ(countOf<LayerRewardItems>(scene()), 1);
    LayerRewardItems* prize = nullptr;
    for (const auto& child : scene()->children())
        if (auto* p = dynamic_cast<LayerRewardItems*>(child.get()))
            prize = p;
    EXPECT_TRUE(prize->isGranted());
    EXPECT_EQ(prize->count(GameItem(13)), 60);
    for (int item : {3, 4, 5, 2, 0, 1, 6})
        EXPECT_EQ(prize->count(GameItem(item)), 1) << item;
    EXPECT_EQ(R::getConfig(R::kRewardTaken), 1);
    ASSERT_EQ(countOf<LayerCarRaceStart>(scene()), 1);

    LayerCarRaceEvent* again = LayerCarRaceEvent::create();
    scene()->addChild(again);
    R::grantReward();
    EXPECT_EQ(countOf<LayerRewardItems>(scene()), 1);
    again->removeFromParent();

    LayerCarRaceStart* start = nullptr;
    for (const auto& child : scene()->children())
        if (auto* s = dynamic_cast<LayerCarRaceStart*>(child.get()))
            start = s;
    ASSERT_NE(start, nullptr);
    tapNode(start->seekByName(getTableString(76)));
    stepSeconds(0.5);
    EXPECT_TRUE(R::isRaceOpen());
    EXPECT_EQ(R::getPosition(0), 0);
    EXPECT_EQ(R::getConfig(R::kRewardTaken), 0);
    EXPECT_EQ(R::getConfig(R::kIntroShown), 1);
    EXPECT_EQ(countOf<LayerCarRaceStart>(scene()), 0);
    EXPECT_NE(scene()->childByName(getTableString(SceneMain::layerNameEntry(18))), nullptr);
}

} // namespace
