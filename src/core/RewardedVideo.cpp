#include "src/core/RewardedVideo.h"

#include "src/core/JavaCalls.h"

#include "engine/scene/Notifications.h"

int RewardedVideo::type = kVideoNone;
bool RewardedVideo::isWatchFinish = false;
bool RewardedVideo::isReady = false;

RewardedVideo* RewardedVideo::create()
{
    return eng::makeObject<RewardedVideo>();
}

bool RewardedVideo::init()
{
    if (!Node::init())
        return false;
    schedule([](float dt) { poll(dt); }, 1.0f, "rewarded_video_poll");
    return true;
}

void RewardedVideo::request(VideoRequestType t)
{
    type = t;
    sendJavaMessage(kMessageRewardedVideo);
}

void RewardedVideo::poll(float)
{
    if (!isWatchFinish)
        return;
    isWatchFinish = false;
    eng::Notifications::instance().post(kWatchedNotification);
    // The report is used up: a second report without a new request must not pay this one again.
    type = kVideoNone;
}
