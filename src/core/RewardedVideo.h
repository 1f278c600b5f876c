#pragma once
// Rewarded videos: a feature asks for one with its request type; the Java side reports a watched
// video, and the scenes' one-second poll announces it as "msg_video_watched" on the main thread.
// Each listener grants its reward only when the pending request type is its own.

#include "engine/scene/Node.h"

/// What a video was asked for; the listener of that value grants the reward.
enum VideoRequestType : int
{
    kVideoNone = -1, // no request pending
    kVideoFreeCoins = 0,
    kVideoJackpotDrop = 1,
    kVideoAddFiveCards = 2,
    kVideoAddThreeCards = 3,
    kVideoBooster = 4, // the level-start popup's booster and the runner result's reward
    kVideoDoubleReward = 6,
    kVideoMergeItem = 7,
    kVideoMergeSpeedUp = 8,
};

class RewardedVideo : public eng::Node
{
public:
    static constexpr const char* kWatchedNotification = "msg_video_watched";

    /// The pending request; kVideoNone until a request and again once its report was announced.
    static int type;
    /// A watched video was reported and not yet announced.
    static bool isWatchFinish;
    /// The Java side has a video ready.
    static bool isReady;

    /// A node that polls every second; the scene that shows videos adds it.
    static RewardedVideo* create();
    bool init() override;
    const char* typeName() const override { return "RewardedVideo"; }

    /// Remembers t and asks the Java side for a video.
    static void request(VideoRequestType t);
    /// Announces a reported video once, then clears the request, so a repeated or late report
    /// with no request pending pays nothing.
    static void poll(float dt);
};
