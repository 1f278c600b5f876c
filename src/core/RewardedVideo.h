#pragma once
// Rewarded videos: what the Java side reports about them. The native reports set these flags;
// the scenes' one-second poll announces a watched video.

class RewardedVideo
{
public:
    /// A watched video was reported and not yet announced.
    static bool isWatchFinish;
    /// The Java side has a video ready.
    static bool isReady;
};
