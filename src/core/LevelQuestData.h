#pragma once
// The level quest's rules and persisted state: collect a target of points from cards of one suit
// before the quest ends. The card table reports played cards into a pending count; the map's
// widget (NodeLevelQuest) counts them into the quest and pays the reward.

#include "src/core/GameItem.h"

class LevelQuestData
{
public:
    static constexpr int kRewardCount = 14;
    static constexpr Item kRewards[kRewardCount] = {{GameItem::UnlimitedStartBooster3, 10},
                                                    {GameItem::UnlimitedStartBooster1, 15},
                                                    {GameItem::Undo, 2},
                                                    {GameItem::Coins, 2000},
                                                    {GameItem::LevelCoinBonusTime, 15},
                                                    {GameItem::StartBooster3, 2},
                                                    {GameItem::UnlimitedStartBooster2, 10},
                                                    {GameItem::Coins, 4000},
                                                    {GameItem::LevelCoinBonusTime, 15},
                                                    {GameItem::StartBooster3, 2},
                                                    {GameItem::AddFiveCards, 1},
                                                    {GameItem::Coins, 6000},
                                                    {GameItem::Coins, 4000},
                                                    {GameItem::WildCard, 1}};
    /// A quest runs about a day; one with more than two days left is a stale end time.
    static constexpr int kTwoDays = 172800;

    /// Points waiting to be counted on the map (not persisted; a lost level clears them).
    static int tempCount;
    /// The pending points will finish the quest: the map holds its popup chain meanwhile.
    static bool willReward;
    /// The welcome-back quests: -1 none, 0 and 1 the two quests to come, 2 done.
    static int longTimeReEnterIndex;

    /// The card table's report of a played card (value 0 = ace .. 12 = king); true when it counted.
    static bool addProgress(int suit, int value);
    /// From level 20 on, while the adventure pass is not running.
    static bool isActive();

    static int type();
    static int getTarget();
    static void setTarget(int target);
    static int getCurrent();
    static void setCurrent(int current);
    static int getEndTime();
    /// Seconds left until the end (negative once over).
    static long long secondsLeft();
    /// The quest has ended, or its end lies more than two days ahead.
    static bool isStale(long long threshold = kTwoDays - 1);
    static GameItem getRewardItem();
    static int getRewardCount();

    /// The next target; with consume the drawn-ahead target is cleared afterwards.
    static int drawNextTarget(bool consume);
    /// Starts the next quest: end time and suit when stale, target, reward; progress back to 0.
    static void resetQuest();
};
