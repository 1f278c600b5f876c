#include "src/minigames/LayerStarTournamentEvent.h"

#include "src/cardgame/LevelData.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerInbox.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <string>

namespace
{

constexpr const char* kUserStarKey = "tournament_user_star";
constexpr const char* kEndStarsKey = "tournament_end_stars";
constexpr const char* kIndexKey = "tournament_idx";

} // namespace

int LayerStarTournamentEvent::getSecondsLeft()
{
    return EventScheduler::secondsLeft(EActivitiesType::StarTournament, kDuration);
}

void LayerStarTournamentEvent::reset()
{
    payOut();
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    store.setInt("tournament_showed", 0);
    store.setInt(kIndexKey, store.getInt(kIndexKey, 0) + 1);
    store.setInt(kUserStarKey, 0);
    generateEndStars();
    EventScheduler::setEventEndTime(EActivitiesType::StarTournament, getGameTime() + kDuration);
}

bool LayerStarTournamentEvent::tryStart()
{
    if (LevelData::level() < kMinLevel)
        return false;
    const long long end = EventScheduler::getEventEndTime(EActivitiesType::StarTournament);
    const long long now = getGameTime();
    return end == 0 || now - end > kDuration - 1 || end - now > kDuration;
}

void LayerStarTournamentEvent::generateEndStars()
{
    vectorStars.clear();
    for (int base : kEndStars)
    {
        const int r = eng::random::range(0, 19);
        vectorStars.push_back(int((float(r) / 100.0f + 0.9f) * float(base)));
    }
    std::sort(vectorStars.begin(), vectorStars.end(), std::greater<>());
    std::string joined;
    for (size_t i = 0; i < vectorStars.size(); ++i)
        joined += (i == 0 ? "" : "*") + std::to_string(vectorStars[i]);
    eng::KeyValueStore::shared().setString(kEndStarsKey, joined);
}

void LayerStarTournamentEvent::loadBotStars()
{
    vectorStars.clear();
    const std::string stored = eng::KeyValueStore::shared().getString(kEndStarsKey, "");
    bool readable = true;
    for (const std::string& piece : splitString(stored, "*", false))
    {
        int value = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (ec != std::errc() || end != piece.data() + piece.size() || value < 0)
        {
            readable = false;
            break;
        }
        vectorStars.push_back(value);
    }
    if (!readable || vectorStars.size() != size_t(kBotCount))
    {
        if (!stored.empty())
            ENG_LOGW("%s: \"%s\" is not %d star counts; the bots are drawn again", kEndStarsKey, stored.c_str(),
                     kBotCount);
        generateEndStars();
        return;
    }
    // The bots reach their final counts at the end of the round: a running round shows the share
    // already past, an ended one (-1 left) the full counts.
    const float share = float(kDuration - std::max(getSecondsLeft(), 0)) / float(kDuration);
    for (int& stars : vectorStars)
        stars = int(share * float(stars));
}

int LayerStarTournamentEvent::getPlayerRank()
{
    if (vectorStars.size() < size_t(kBotCount))
        loadBotStars();
    const int player = eng::KeyValueStore::shared().getInt(kUserStarKey, 0);
    if (player <= 0)
        return kBotCount;
    for (size_t i = 0; i < vectorStars.size(); ++i)
        if (player >= vectorStars[i])
            return int(i);
    return kBotCount;
}

int LayerStarTournamentEvent::getPrize(int rank)
{
    if (rank < 0 || rank >= int(kRewardCoins.size()))
        return 0;
    const int coins = kRewardCoins[size_t(rank)];
    return eng::KeyValueStore::shared().getInt(kIndexKey, 0) % 2 != 0 ? coins / 3 : coins;
}

void LayerStarTournamentEvent::payOut()
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    if (store.getInt(kUserStarKey, 0) < 1)
        return;
    // Ranked against the final counts: a list left in memory from the running round holds the
    // bots' partial counts and would place the player too high.
    loadBotStars();
    const int rank = getPlayerRank();
    store.setInt(kUserStarKey, 0);
    if (rank < int(kRewardCoins.size()))
        LayerInbox::addMail(rank + 1, getPrize(rank), EventScheduler::getEventEndTime(EActivitiesType::StarTournament));
}
