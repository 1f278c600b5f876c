#include "src/core/JavaCalls.h"

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "platform/JavaBridge.h"
#include "platform/NativeHandlers.h"
#include "src/core/PlayerLevel.h"
#include "src/core/Effect.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerStoreCoins.h"
#include "src/core/RewardedVideo.h"

namespace
{

constexpr const char* kNoAdKey = "no_ad";
constexpr const char* kLastShowAdTimeKey = "last_show_ad_time";
/// "no_ad" at this value silences interstitials.
constexpr int kNoAdValue = 100;

void sendInterstitial()
{
    if (getUserInt(kNoAdKey, 0) == kNoAdValue)
        return;
    const int houseAdLevel = getRemoteValue(kRemoteFirstHouseAdLevel);
    const int interval = getRemoteValue(kRemoteAdInterval);
    if (interval > 0)
    {
        const int now = getGameTime();
        // The interval is consumed before the level test: a request that ends in the house ad
        // or in nothing still starts a new interval.
        if (now - getUserInt(kLastShowAdTimeKey, 0) < interval)
            return;
        setIntDefault(kLastShowAdTimeKey, now);
    }
    if (adsAllowedByLevel())
        platform::javaBridge().sendMessage(kMessageInterstitial);
    else if (PlayerLevel::level() >= houseAdLevel)
        LayerStoreCoins::isShowOurBigAd = true;
}

} // namespace

int getRemoteValue(int index)
{
    return platform::javaBridge().getValue(index);
}

void sendJavaMessage(int code)
{
    if (code == kMessageInterstitial)
        sendInterstitial();
    else
        platform::javaBridge().sendMessage(code);
}

bool adsAllowedByLevel()
{
    return PlayerLevel::level() >= getRemoteValue(kRemoteFirstAdLevel);
}

void trackEvent(std::string_view name, std::string_view data)
{
    platform::javaBridge().sendEvent(name, data);
}

void logToJava(std::string_view text)
{
    platform::javaBridge().log(text);
}

void installJavaReportHandlers()
{
    platform::NativeHandlers handlers;
    handlers.onVideoWatched = [] { RewardedVideo::isWatchFinish = true; };
    handlers.onVideoStatus = [](int status) { RewardedVideo::isReady = status == 1; };
    // The platform layer has already refused indices outside the purchase codes' range.
    handlers.onItemBought = [](int index) { LayerStoreCoins::changeItemBought(index, true); };
    handlers.onShowOurBigAd = []
    {
        if (PlayerLevel::level() >= getRemoteValue(kRemoteFirstHouseAdLevel))
            LayerStoreCoins::isShowOurBigAd = true;
    };
    // Keys reach the scene's key watchers in this frame, after its touches.
    handlers.onKeyEvent = [](int code, bool down)
    { eng::Stage::instance().keys().inject(down ? eng::KeyDispatch::Phase::Down : eng::KeyDispatch::Phase::Up, code); };
    handlers.onRendererRecreated = [] { eng::Notifications::instance().post(Effect::kRendererRecreated); };
    platform::setNativeHandlers(std::move(handlers));
    platform::setMainThreadPoster([](platform::MainThreadTask task)
                                  { eng::Stage::instance().runOnMainThread(std::move(task)); });
}
