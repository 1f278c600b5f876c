#pragma once
// The game's side of the Java bridge: remote values, message codes with the interstitial
// gating, analytics events, and the handlers that turn the Java side's reports into flags and
// counters on the main thread.

#include <string_view>

/// Remote and device values by index.
enum RemoteValue
{
    kRemoteScreenAspect = 1, // screen aspect x 100
    kRemoteDeviceLanguage = 3,
    kRemoteAbSwitch = 4,
    kRemoteFirstAdLevel = 20, // first level with ads and video offers
    kRemoteFirstHouseAdLevel = 21,
    kRemoteAdInterval = 22, // seconds between interstitials
    kRemoteHouseAdPackage = 23,
};

/// Message codes to the Java side; purchases are product index + kMessagePurchaseBase.
enum MessageCode
{
    kMessageInterstitial = 3,
    kMessageRewardedVideo = 8,
    kMessageRateApp = 30,
    kMessagePurchaseBase = 50,
    kMessageLevelStart = 201,
};

/// The Java side's value at index; -1 when it has none.
int getRemoteValue(int index);
/// Sends a message code; the interstitial (3) is gated by "no_ad", the interval and the level.
void sendJavaMessage(int code);
/// The current level has reached the first level with ads (remote value 20; true when missing).
bool adsAllowedByLevel();
void trackEvent(std::string_view name, std::string_view data);
void logToJava(std::string_view text);

/// Installs the game's handlers of the Java side's reports and hands them to the stage's main
/// thread queue. Start-up calls it once.
void installJavaReportHandlers();
