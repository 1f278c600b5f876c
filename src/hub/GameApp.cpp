#include "src/hub/GameApp.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Resources.h"
#include "engine/ui/LayoutLoader.h"
#include "src/cardgame/LayerLevelLose.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/cardgame/LevelData.h"
#include "src/cardgame/SceneGameDirect.h"
#include "src/core/GameConfig.h"
#include "src/core/GameUtils.h"
#include "src/core/JavaCalls.h"
#include "src/core/LangText.h"
#include "src/core/LayerHouseAd.h"
#include "src/core/ScreenMetrics.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/hub/RegisterFeatures.h"
#include "src/hub/SceneMain.h"

#include <climits>

namespace
{

GlContextAttrs contextAttrs;

constexpr const char* kLaunchCountKey = "start_times";
constexpr const char* kInitKey = "init";
constexpr const char* kVersionKey = "versions";
constexpr const char* kFirstLaunchTimeKey = "start_time";

/// The screen aspect x 100 above which the screen counts as tall.
constexpr int kTallAspect = 188;
constexpr int kLanguages = 30;
/// The clock may stand up to this many seconds before the first launch and still report.
constexpr int kClockBackTolerance = 86399;
constexpr int kMonthSeconds = 30 * 86400;

} // namespace

GameApp::~GameApp()
{
    eng::Audio::instance().pauseAll();
}

void GameApp::initGLContextAttrs()
{
    contextAttrs = {8, 8, 8, 8, 24, 8, 0};
}

const GlContextAttrs& GameApp::glContextAttrs()
{
    return contextAttrs;
}

int GameApp::designWidthForAspect(int aspect)
{
    // The aspect is the Java side's value: one beyond any screen would overflow the conversion.
    if (aspect > kMaxAspect)
    {
        ENG_LOGW("screen aspect %d is beyond %d; the design width is capped", aspect, kMaxAspect);
        aspect = kMaxAspect;
    }
    const int width = int(float(aspect) * 720.0f / 100.0f);
    return width > kMinDesignWidth ? width : kMinDesignWidth;
}

std::string GameApp::gameStartData(int launches, int firstLaunchTime, int now, int level, int language, int version)
{
    // 64-bit: a stored first-launch time is outside input and may lie anywhere in int's range.
    const long long elapsed = (long long)now - firstLaunchTime;
    if (elapsed < -kClockBackTolerance || elapsed >= kGameYearSeconds)
        return {};
    return eng::formatString("start_times@%03d#enter_days@%03d#enter_mons@%2d#max_level@%04d#lang@%d#ver@%d", launches,
                             int(elapsed / 86400), int(elapsed / kMonthSeconds), level, language, version);
}

bool GameApp::applicationDidFinishLaunching()
{
    eng::Stage& stage = eng::Stage::instance();
    registerFeatures();
    // First, so a purchase or video the Java side reports during the launch is kept and counted.
    installJavaReportHandlers();

    const int aspect = getRemoteValue(kRemoteScreenAspect);
    const int deviceLanguage = getRemoteValue(kRemoteDeviceLanguage);
    setTallScreen(aspect > kTallAspect);
    UiTheme::screenSize = designWidthForAspect(aspect);

    // The engine here has no GL view of its own: the host owns the window (kWindowName).
    stage.setFrameInterval(1.0f / 60.0f);
    stage.setDesignSize({float(UiTheme::screenSize), float(kDesignHeight)});

    eng::Resources& resources = eng::Resources::shared();
    for (const char* path : {"vertex_backup", "twostory_kitchen", "reply_happy"})
        resources.addSearchPath(path);
    eng::FrameAtlas::instance().addSheet(kSpriteSheet);
    LangText::readLanguageTable(); // also unscrambles the string table

    // Launch counting: this launch counts before "game_start" reports it.
    // A stored count at INT_MAX stays there rather than wrapping.
    const int stored = getUserInt(kLaunchCountKey, 0);
    setIntDefault(kLaunchCountKey, stored < INT_MAX ? stored + 1 : stored);
    if (!getBoolDefault(kInitKey, false))
    {
        setUserBool(kInitKey, true);
        setIntDefault(kVersionKey, kInstallVersion);
        setIntDefault(kFirstLaunchTimeKey, getGameTime());
        if (deviceLanguage >= 0 && deviceLanguage < kLanguages)
            LangText::setLanguageIndex(deviceLanguage);
        trackEvent("game_install", eng::formatString("lang@%d#screen%d", deviceLanguage, UiTheme::screenSize));
    }

    // The app ended on a won screen: that level is paid already, so the player moves on.
    LevelData::settleWonLevel();
    // The app ended during a level after a move: that level counts as given up, once.
    LayerLevelLose::settleLeftLevel();

    // The config loads on this first use.
    LayerLevelWin::lastWinTime = GameConfig::get(EGameConfig::LastWinTime);

    const std::string startData =
        gameStartData(getUserInt(kLaunchCountKey, 0), getUserInt(kFirstLaunchTimeKey, 0), getGameTime(),
                      LevelData::level(), deviceLanguage, getUserInt(kVersionKey, 1));
    if (!startData.empty())
        trackEvent("game_start", startData);

    ScreenMetrics::init();
    GameConfig::card_theme = 1;
    GameConfig::ui_theme = 3;

    // Loads the first popup's layout once ahead of its use; the node itself is dropped at the
    // end of the frame.
    eng::ui::LayoutLoader::load(getTableString(0));

    if (LevelData::level() == 1)
    {
        stage.runScene(SceneGameDirect::createScene());
    }
    else
    {
        SceneMain::fromType = EnterLevelFromType::Launch;
        stage.runScene(SceneMain::createScene());
    }
    LayerHouseAd::loadResourcesAfterFirstFrame();
    return true;
}

void GameApp::applicationDidEnterBackground()
{
    eng::Stage::instance().pause();
    eng::Audio::instance().pauseAll();
}

void GameApp::applicationWillEnterForeground()
{
    eng::Stage::instance().resume();
    eng::Audio::instance().resumeAll();
}
