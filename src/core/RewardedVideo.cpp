#include "src/core/RewardedVideo.h"

bool RewardedVideo::isWatchFinish = false;
bool RewardedVideo::isReady = false;
