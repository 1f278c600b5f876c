/*
 * Starts the app under different remote values, stored data and clock times, then checks what the
 * launch leaves behind. A launch reads the screen aspect and device language from the Java side,
 * writes its markers to the key-value store, sends the install and start reports, and picks the
 * first scene. Store, stage, audio and theme values are shared and outlive a GameApp, so tests
 * that loop over cases reopen the store to get a new install. The later tests cover pausing,
 * closing and the state that is set afresh on each launch.
 */
#include "src/hub/GameApp.h"

#include "engine/audio/Audio.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "platform/NativeHandlers.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/cardgame/LevelData.h"
#include "src/cardgame/SceneGameDirect.h"
#include "src/hub/SceneMain.h"
#include "src/core/GameConfig.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/LayerHouseAd.h"
#include "src/core/ScreenMetrics.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "tests/common/GameTest.h"

#include <climits>
#include <string>
#include <vector>

namespace
{

class GameAppTest : public testing_support::GameTest
{
protected:
    /// One launch of the app, as the engine runs it.
    void launch()
    {
        // The app is destroyed when this helper returns, and that pauses all audio; tests that
        // need it alive hold their own GameApp.
        GameApp app;
        app.initGLContextAttrs();
        ASSERT_TRUE(app.applicationDidFinishLaunching());
    }
    eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }
};

TEST_F(GameAppTest, DesignWidthAndTallScreenFollowTheScreenAspect)
{
    struct Case
    {
        int aspect; // remote value 1; -1 when the Java side has none
        int width;
        bool tall;
    };
    // The width is 720 * aspect / 100 rounded down, held between 1080 and 7200: 188 gives 1353.6,
    // so 1353, and 216 gives 1555.2, so 1555. A screen counts as tall from 189 on, so 188 and 189
    // sit on either side of that limit.
    const Case cases[] = {
        {150, 1080, false},    {188, 1353, false},     {189, 1360, true},  {216, 1555, true},
        {-1, 1080, false},     {0, 1080, false},       {1000, 7200, true}, {1001, 7200, true},
        {INT_MAX, 7200, true}, {INT_MIN, 1080, false}, // outside any screen: capped
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.aspect);
        // An empty store makes every case a first launch, so the install report is sent again;
        // clearing the sent messages keeps the previous case's report out of the comparison.
        store().openInMemory();
        clearSent();
        if (c.aspect == -1)
            bridge().clearRemoteValue(kRemoteScreenAspect);
        else
            setRemote(kRemoteScreenAspect, c.aspect);
        setRemote(kRemoteDeviceLanguage, 2);
        launch();
        EXPECT_EQ(UiTheme::screenSize, c.width);
        EXPECT_EQ(eng::Stage::instance().designSize(), eng::Size(float(c.width), 720.0f));
        EXPECT_EQ(isTallScreen(), c.tall);
        EXPECT_EQ(eventData("game_install"), std::vector<std::string>{"lang@2#screen" + std::to_string(c.width)});
    }
}

TEST_F(GameAppTest, FirstLaunchStoresItsMarkersAndReportsTheInstall)
{
    setRemote(kRemoteScreenAspect, 216);
    setRemote(kRemoteDeviceLanguage, 3);
    const int now = getGameTime();
    launch();

    EXPECT_TRUE(store().getBool("init"));
    EXPECT_EQ(store().getInt("versions"), 5);
    EXPECT_EQ(store().getInt("start_time"), now);
    EXPECT_EQ(store().getInt("start_times"), 1);
    EXPECT_EQ(store().getInt("hit_index"), 3);
    EXPECT_EQ(LangText::getLanguageIndex(), 3);

    // The install comes first, then the start report of this first launch.
    ASSERT_EQ(sentEvents().size(), 2u);
    EXPECT_EQ(sentEvents()[0].name, "game_install");
    EXPECT_EQ(sentEvents()[0].data, "lang@3#screen1555");
    EXPECT_EQ(sentEvents()[1].name, "game_start");
    // Launches and days are padded with zeros to three digits and the level to four, but the
    // months with a space to two places. ver repeats the stored "versions" value.
    EXPECT_EQ(sentEvents()[1].data, "start_times@001#enter_days@000#enter_mons@ 0#max_level@0001#lang@3#ver@5");
}

TEST_F(GameAppTest, DeviceLanguageIsStoredOnlyWhenItIsALanguage)
{
    struct Case
    {
        int language; // remote value 3; -1 when the Java side has none
        int stored;   // "hit_index" afterwards, -1 when not written
    };
    // Indexes 0 and 29 are the ends of the accepted range; 30 and the negative values leave the
    // stored key unwritten.
    const Case cases[] = {{0, 0}, {29, 29}, {30, -1}, {-1, -1}, {-7, -1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.language);
        store().openInMemory();
        clearSent();
        if (c.language == -1)
            bridge().clearRemoteValue(kRemoteDeviceLanguage);
        else
            setRemote(kRemoteDeviceLanguage, c.language);
        launch();
        // The default -1 tells an unwritten key from a stored language 0.
        EXPECT_EQ(store().getInt("hit_index", -1), c.stored);
        // The value goes into the reports as it was received.
        ASSERT_EQ(eventData("game_install").size(), 1u);
        EXPECT_EQ(eventData("game_install")[0], "lang@" + std::to_string(c.language) + "#screen1080");
        ASSERT_EQ(eventData("game_start").size(), 1u);
        // The closing # matters: without it, a search for lang@3 would also match lang@30.
        EXPECT_NE(eventData("game_start")[0].find("#lang@" + std::to_string(c.language) + "#"), std::string::npos);
    }
}

TEST_F(GameAppTest, LaterLaunchesCountAndReportWithoutTheInstall)
{
    setRemote(kRemoteDeviceLanguage, 1);
    launch();
    launch();
    LevelData::setLevel(37);
    // Forty days and five seconds: the report counts whole days, 40, and months of 30 days, 40 /
    // 30 = 1.
    eng::Clock::advance(40 * 86400 + 5);
    launch();

    EXPECT_EQ(store().getInt("start_times"), 3);
    EXPECT_EQ(eventData("game_install").size(), 1u);
    EXPECT_EQ(eventData("game_start"), (std::vector<std::string>{
                                           "start_times@001#enter_days@000#enter_mons@ 0#max_level@0001#lang@1#ver@5",
                                           "start_times@002#enter_days@000#enter_mons@ 0#max_level@0001#lang@1#ver@5",
                                           "start_times@003#enter_days@040#enter_mons@ 1#max_level@0037#lang@1#ver@5",
                                       }));
}

TEST_F(GameAppTest, StoredLaunchCountAtItsLimitDoesNotWrap)
{
    store().setBool("init", true);
    store().setInt("start_time", getGameTime());
    // One more would overflow the int, so the count stays at its maximum, and the report still
    // goes out.
    store().setInt("start_times", INT_MAX);
    launch();
    EXPECT_EQ(store().getInt("start_times"), INT_MAX);
    ASSERT_EQ(eventData("game_start").size(), 1u);
    // rfind with position 0 matches only at the start of the text. All ten digits appear, as the
    // three-digit width is only a minimum.
    EXPECT_EQ(eventData("game_start")[0].rfind("start_times@2147483647#", 0), 0u);
}

TEST_F(GameAppTest, GameStartIsReportedOnlyWithinTheFirstGameYear)
{
    struct Case
    {
        int elapsed; // game seconds since the first launch
        const char* days;
        const char* months;
    };
    // The limit is 366 days, or 366 * 86400 = 31622400 seconds. One second earlier is day 365 and
    // month 365 / 30 = 12. Days are cut toward zero, so -86399 seconds is still day 0, while
    // -86400 is day -1 and goes unreported.
    const Case cases[] = {
        // elapsed -> enter_days, enter_mons (nullptr: not reported)
        {0, "000", " 0"},
        {86399, "000", " 0"},
        {30 * 86400, "030", " 1"},
        {31622399, "365", "12"},
        {31622400, nullptr, nullptr},
        {-1, "000", " 0"}, // the clock set back by less than a day
        {-86399, "000", " 0"},
        {-86400, nullptr, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.elapsed);
        store().openInMemory();
        clearSent();
        const int now = getGameTime();
        store().setBool("init", true);
        store().setInt("start_time", now - c.elapsed);
        store().setInt("start_times", 8);
        LevelData::setLevel(1234);
        launch();
        EXPECT_TRUE(eventData("game_install").empty());
        if (c.days == nullptr)
        {
            EXPECT_TRUE(eventData("game_start").empty());
            continue;
        }
        // "versions" was never written on this install: it reads its default 1.
        EXPECT_EQ(eventData("game_start"),
                  std::vector<std::string>{std::string("start_times@009#enter_days@") + c.days + "#enter_mons@" +
                                           c.months + "#max_level@1234#lang@-1#ver@1"});
    }
    // A stored first-launch time far from now never overflows the subtraction.
    EXPECT_EQ(GameApp::gameStartData(1, INT32_MIN, INT32_MAX, 1, 0, 5), "");
    // The two extremes lie 4294967295 seconds apart, more than a signed 32-bit value can hold, so
    // both orders are tried; the empty text means there is nothing to report.
    EXPECT_EQ(GameApp::gameStartData(1, INT32_MAX, INT32_MIN, 1, 0, 5), "");
}

TEST_F(GameAppTest, FirstSceneFollowsTheCurrentLevel)
{
    struct Case
    {
        int storedLevel; // "card_level"; 0 when absent
        bool direct;     // the first-level scene rather than the map
    };
    // Level 2 is the first to open on the map. A missing or negative level behaves like level 1,
    // and one as high as 9999 still opens the map.
    const Case cases[] = {{0, true}, {1, true}, {-5, true}, {2, false}, {4600, false}, {9999, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.storedLevel);
        store().openInMemory();
        if (c.storedLevel != 0)
            store().setInt("card_level", c.storedLevel);
        SceneMain::fromType = EnterLevelFromType::LevelWon;
        launch();
        stepFrames(1);
        eng::Scene* running = eng::Stage::instance().runningScene();
        ASSERT_NE(running, nullptr);
        EXPECT_EQ(dynamic_cast<SceneGameDirect*>(running) != nullptr, c.direct);
        EXPECT_EQ(dynamic_cast<SceneMain*>(running) != nullptr, !c.direct);
        if (!c.direct)
        {
            EXPECT_EQ(SceneMain::fromType, EnterLevelFromType::Launch);
        }
    }
}

TEST_F(GameAppTest, LaunchPreparesTheViewResourcesAndNames)
{
    launch();
    eng::Stage& stage = eng::Stage::instance();
    EXPECT_FLOAT_EQ(stage.frameInterval(), 1.0f / 60.0f);
    const std::vector<std::string>& paths = eng::Resources::shared().searchPaths();
    const std::vector<std::string> added{"vertex_backup", "twostory_kitchen", "reply_happy"};
    // The iterator arithmetic below needs at least three paths. The added folders must come last
    // and in this order; whatever was there before may stay in front.
    ASSERT_GE(paths.size(), added.size());
    EXPECT_EQ(std::vector<std::string>(paths.end() - 3, paths.end()), added);
    EXPECT_TRUE(isStringTableUnscrambled());
    EXPECT_EQ(getTableString(0), "ui/preload_popup.csb");
    // The sheet comes from the build's resource folder.
    EXPECT_TRUE(eng::FrameAtlas::instance().hasSheet(GameApp::kSpriteSheet));
    const eng::SpriteFrame* frame = eng::FrameAtlas::instance().findFrame("device/buttons/ghos_fair.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->missing);

    const GlContextAttrs& attrs = GameApp::glContextAttrs();
    EXPECT_EQ(attrs.redBits, 8);
    EXPECT_EQ(attrs.greenBits, 8);
    EXPECT_EQ(attrs.blueBits, 8);
    EXPECT_EQ(attrs.alphaBits, 8);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
    EXPECT_EQ(attrs.multisamplingCount, 0);
}

TEST_F(GameAppTest, ReportsMadeBeforeTheLaunchAreCountedAfterIt)
{
    // The Java side may report a purchase before the game has installed its handlers.
    platform::setMainThreadPoster({});
    EXPECT_TRUE(platform::notifyItemBought(4));
    launch();
    stepFrames(1);
    EXPECT_EQ(store().getInt("item_bought4"), 1);
}

TEST_F(GameAppTest, BackgroundPausesTheFrameLoopAndAudioAndForegroundResumesThem)
{
    // Held here rather than started through launch(), since the same object must receive the
    // background and foreground calls, and its destruction would pause the audio under test.
    GameApp app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    eng::Audio& audio = eng::Audio::instance();
    const int music = audio.playMusic("rainfall/theme.ogg", true);
    const int effect = audio.playEffect("rainfall/click.ogg", true);

    int ticks = 0;
    // An interval of 0 runs the callback on every frame, so the counter shows whether the frame
    // loop is moving.
    eng::Stage::instance().runningScene()->schedule([&](float) { ++ticks; }, 0, "tick");
    stepFrames(2);
    const int before = ticks;
    EXPECT_GT(before, 0);

    app.applicationDidEnterBackground();
    EXPECT_TRUE(eng::Stage::instance().isPaused());
    EXPECT_EQ(audio.state(music), eng::Audio::State::Paused);
    EXPECT_EQ(audio.state(effect), eng::Audio::State::Paused);
    stepFrames(5);
    EXPECT_EQ(ticks, before) << "no game logic runs in the background";

    app.applicationWillEnterForeground();
    EXPECT_FALSE(eng::Stage::instance().isPaused());
    EXPECT_EQ(audio.state(music), eng::Audio::State::Playing);
    EXPECT_EQ(audio.state(effect), eng::Audio::State::Playing);
    stepFrames(1);
    EXPECT_GT(ticks, before);
}

TEST_F(GameAppTest, ClosingTheAppPausesAllAudio)
{
    eng::Audio& audio = eng::Audio::instance();
    int music = eng::Audio::kNoSound;
    {
        // The block ends the app's life while the audio engine lives on; the sound's id is
        // declared outside it so that its state can be read afterwards.
        GameApp app;
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        music = audio.playMusic("rainfall/theme.ogg", true);
    }
    EXPECT_EQ(audio.state(music), eng::Audio::State::Paused);
}

} // namespace

namespace
{

class GameAppStores : public GameAppTest
{
};

TEST_F(GameAppStores, LaunchCopiesTheLastWinTimeAndSetsThemesAndScreenMetrics)
{
    // The third field is the last win time. No level is stored, so the launch opens the
    // first-level scene, whose card table raises the fourth field from 0 to 1.
    store().setString("game_config", "0*0*812345678*0*0");
    // Both themes start at values other than the expected 1 and 3, so the launch has to change
    // them.
    GameConfig::card_theme = 4;
    GameConfig::ui_theme = 6;
    setRemote(kRemoteScreenAspect, 216);
    launch();
    EXPECT_EQ(LayerLevelWin::lastWinTime, 812345678);
    EXPECT_EQ(GameConfig::card_theme, 1);
    EXPECT_EQ(GameConfig::ui_theme, 3);
    EXPECT_FLOAT_EQ(ScreenMetrics::sw, 1555);
    EXPECT_FLOAT_EQ(ScreenMetrics::sh, 720);
    // Reading the config wrote nothing; the first level's card table counted its attempt.
    EXPECT_EQ(store().getString("game_config"), "0*0*812345678*1*0");
}

TEST_F(GameAppStores, HouseAdCountsStartAtZeroOnEveryLaunch)
{
    // Nothing on the first frame shows an ad: the counts start over on the frame after it.
    const std::string stored = R"({"house_ads/farm_harvest.jpg":7,"gone.jpg":3})";
    store().setString("ad_display_counts", stored);
    launch();
    eng::Stage::instance().step(1.0f / 60.0f);
    EXPECT_EQ(store().getString("ad_display_counts"), stored);
    eng::Stage::instance().step(1.0f / 60.0f);
    ASSERT_FALSE(LayerHouseAd::s_adImageList.empty());
    // The expected text is built from the counts in memory, in their own order, so the stored text
    // must match in keys, order and lack of spaces.
    std::string expected = "{";
    for (const auto& [image, count] : LayerHouseAd::s_adDisplayCounts)
    {
        EXPECT_EQ(count, 0) << image;
        expected += (expected.size() > 1 ? ",\"" : "\"") + image + "\":0";
    }
    expected += "}";
    EXPECT_EQ(store().getString("ad_display_counts"), expected);
    EXPECT_EQ(LayerHouseAd::s_adImageList.size(), LayerHouseAd::s_adDisplayCounts.size());
    for (const std::string& image : LayerHouseAd::s_adImageList)
        EXPECT_FALSE(LayerHouseAd::s_adUrls[image].empty()) << image;

    // A second launch registers the table afresh rather than appending to it.
    const size_t ads = LayerHouseAd::s_adImageList.size();
    launch();
    EXPECT_EQ(LayerHouseAd::s_adImageList.size(), ads);
}

} // namespace
