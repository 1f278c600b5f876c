#include "tests/common/GameTest.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "platform/NativeHandlers.h"
#include "src/cardgame/LayerLevelWin.h"
#include "src/cardgame/LevelData.h"
#include "src/hub/RegisterFeatures.h"
#include "src/hub/SceneMain.h"
#include "src/core/GameConfig.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/RewardedVideo.h"
#include "src/core/StarList.h"
#include "src/core/UiTheme.h"
#include "src/core/StringTable.h"
#include "src/farm/FarmData.h"
#include "src/farm/FarmMapLayer.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace testing_support
{
namespace
{

std::string resourceProblem(const std::string& root)
{
    std::error_code ec;
    const std::string first = LevelData::levelFileName(1, 1);
    if (root.empty() || !std::filesystem::is_regular_file(std::filesystem::path(root) / first, ec))
        return "the game's resource folder '" + root + "' is missing or holds no level files (no " + first +
               "): build the data targets (cmake --build --preset <preset>) or set PEAKS_RESOURCES to the "
               "build's resources folder";
    return {};
}

} // namespace

void GameTest::SetUp()
{
    StageTest::SetUp();
    eng::KeyValueStore::shared().openInMemory();

    // Lines are recorded by the bridge; printing them would only clutter the test output.
    bridge_ = std::make_shared<platform::DesktopBridge>([](std::string_view) {});
    platform::setJavaBridge(bridge_);

    const char* root = std::getenv("PEAKS_RESOURCES");
    resourceRoot_ = root && *root ? root : PEAKS_TEST_RESOURCE_DIR;
    // Without the level and language files the game's tests fail on stale pointers far from the
    // cause; one clear line says what is missing instead.
    static const std::string problem = resourceProblem(resourceRoot_);
    if (!problem.empty())
        GTEST_FAIL() << problem;
    eng::Resources& resources = eng::Resources::shared();
    resources.clear();
    if (!resourceRoot_.empty())
        resources.setRoots({resourceRoot_});

    // The packed language table of this build, so every screen a test opens shows its texts;
    // TearDown fails the test for each text a screen asked for that has none.
    LangText::reset();
    LangText::readLanguageTable();

    registerFeatures();
    // The start-up statics, as a fresh process has them.
    setTallScreen(false);
    UiTheme::screenSize = 1080;
    SceneMain::fromType = EnterLevelFromType::Launch;
    LayerStoreCoins::isShowOurBigAd = false;
    RewardedVideo::isWatchFinish = false;
    RewardedVideo::isReady = false;
    RewardedVideo::type = kVideoNone;
    LayerLevelWin::lastWinTime = 0;
    // Every star-joined list (the game config among them) is read from the new store on its next use.
    StarList::unloadAll();
    GameConfig::card_theme = 1;
    GameConfig::ui_theme = 3;
    FarmData::setLevelUpHandler({});
    FarmMapLayer::unload();
}

void GameTest::TearDown()
{
    for (const LangText::EmptyText& text : LangText::emptyTextsAsked())
        ADD_FAILURE() << "a screen asked for text " << text.id << " of " << text.file << ", which has no text";
    platform::setNativeHandlers({});
    platform::setMainThreadPoster({});
    platform::setJavaBridge(nullptr);
    eng::Resources::shared().clear();
    eng::KeyValueStore::shared().openInMemory();
    StarList::unloadAll();
    StageTest::TearDown();
}

std::vector<std::string> GameTest::eventData(const std::string& name) const
{
    std::vector<std::string> data;
    for (const auto& event : bridge_->events())
        if (event.name == name)
            data.push_back(event.data);
    return data;
}

} // namespace testing_support
