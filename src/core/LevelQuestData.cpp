/*
 * Keeps the level quest's persisted state and holds the rules for scoring it and drawing the next
 * one. addProgress() only raises the in-memory tempCount; the current count and the target change
 * through their setters. resetQuest() renews the end time and suit when isStale() says so, takes
 * its target from drawNextTarget() and picks the reward by that target.
 */
#include "src/core/LevelQuestData.h"

#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/PlayerLevel.h"

#include "engine/base/Log.h"

#include <algorithm>

int LevelQuestData::tempCount = 0;
bool LevelQuestData::willReward = false;
int LevelQuestData::longTimeReEnterIndex = -1;

namespace
{
constexpr const char* kType = "quest_type";
constexpr const char* kEnd = "quest_end_time";
constexpr const char* kTarget = "quest_finish_count";
constexpr const char* kCurrent = "quest_current_count";
constexpr const char* kNext = "quest_next_finish_count";
constexpr const char* kRewardItem = "quest_reward_item";
constexpr const char* kRewardCountKey = "quest_reward_item_count";
} // namespace

bool LevelQuestData::isActive()
{
    // The quest rests while the adventure pass runs.
    return EventScheduler::runningSecondsLeft(EActivitiesType::AdventurePass) < 1 && PlayerLevel::level() > 19;
}

bool LevelQuestData::addProgress(int suit, int value)
{
    // type() is -1 until a suit is stored, so no card of suit 0 to 3 counts before the first
    // quest.
    if (suit != type() || !isActive())
        return false;
    // A value from outside 0..12 still counts as one card: 1 to 10 points.
    tempCount += std::clamp(value, 0, 9) + 1;
    return true;
}

int LevelQuestData::type()
{
    return getUserInt(kType, -1);
}
int LevelQuestData::getTarget()
{
    return std::max(0, getUserInt(kTarget, 0));
}
void LevelQuestData::setTarget(int target)
{
    setIntDefault(kTarget, target);
}
int LevelQuestData::getCurrent()
{
    return std::max(0, getUserInt(kCurrent, 0));
}
void LevelQuestData::setCurrent(int current)
{
    setIntDefault(kCurrent, current);
}
int LevelQuestData::getEndTime()
{
    return getUserInt(kEnd, 0);
}
long long LevelQuestData::secondsLeft()
{
    return static_cast<long long>(getEndTime()) - getGameTime();
}
bool LevelQuestData::isStale(long long threshold)
{
    const long long left = secondsLeft();
    // With the default threshold of 172799 a quest is live from 1 to 172799 seconds left; 0 and
    // 172800 are both stale.
    return left < 1 || left - 1 > threshold - 1;
}

GameItem LevelQuestData::getRewardItem()
{
    const int stored = getUserInt(kRewardItem, toInt(GameItem::UnlimitedStartBooster3));
    const GameItem item = toGameItem(stored);
    if (item == GameItem::None)
    {
        if (stored >= kGameItemCount)
            ENG_LOGW("level quest: stored reward item %d is unknown; item 9 is paid", stored);
        return GameItem::UnlimitedStartBooster3;
    }
    return item;
}

int LevelQuestData::getRewardCount()
{
    const int count = getUserInt(kRewardCountKey, 10);
    return count < 1 ? 10 : count;
}

int LevelQuestData::drawNextTarget(bool consume)
{
    // A drawn target stays stored until a call with consume takes it, so a target read ahead is
    // the one the next quest draws.
    int next = getUserInt(kNext, 0);
    if (next <= 0)
    {
        const int t = getTarget();
        // In a live quest a target up to 100 grows by 50, so 80 gives 130. Above that, rolls of 65
        // to 99 give 200 to 600 in steps of 100, and the others 100, 150 or 200.
        if (isStale())
            next = t == 0 ? 50 : (randomInt() % 2 == 1 ? 100 : 80);
        else if (t <= 100)
            next = t + 50;
        else if (randomInt() % 100 > 64)
            next = 200 + 100 * (randomInt() % 5);
        else
            next = 100 + 50 * (randomInt() % 3);
        setIntDefault(kNext, next);
    }
    if (consume)
        setIntDefault(kNext, 0);
    return next;
}

void LevelQuestData::resetQuest()
{
    const int now = getGameTime();
    if (isStale())
    {
        setIntDefault(kEnd, now + 86400 + 3600 * (randomInt() % 5));
        const int oldType = type();
        setIntDefault(kType, oldType == -1 ? 0 : randomInt() % 4);
    }
    int target = drawNextTarget(true);
    // now is never negative after the year 2000; the index stays inside the table.
    const int positive = std::max(now, 0);
    // The target sets the reward band: 250 picks from entries 7 to 9, 400 from 10 to 13, and 200
    // or less from 0 to 6.
    int index = target > 300 ? positive % 4 + 10 : target > 200 ? positive % 3 + 7 : positive % 7;
    // A welcome-back quest overrides both target and reward, yet the drawn-ahead target has been
    // used up above.
    if (longTimeReEnterIndex == 0 || longTimeReEnterIndex == 1)
    {
        target = 50;
        index = longTimeReEnterIndex;
        ++longTimeReEnterIndex;
    }
    setTarget(target);
    setIntDefault(kRewardItem, toInt(kRewards[index].item));
    setIntDefault(kRewardCountKey, kRewards[index].count);
    setCurrent(0);
}
