// The star tournament's model: its keys, bots, ranking and pay-out.
#include "src/minigames/LayerStarTournamentEvent.h"

#include "src/cardgame/LevelData.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/LayerInbox.h"
#include "src/core/TimedEventState.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <string>

namespace
{

// Stores a round as the player's star count and two "*"-joined lists for the bots, and derives
// rank, rows and prizes from them. loadBotStars scales the stored final counts to the elapsed time
// and leaves the result in vectorStars, which ranking and rows read and which does not advance
// until it is loaded again. reset closes one round and opens the next, and depends on paying out
// before it overwrites anything.
constexpr const char* kUserStarKey = "tournament_user_star";
constexpr const char* kEndStarsKey = "tournament_end_stars";
constexpr const char* kNamesKey = "tournament_names";
constexpr const char* kIndexKey = "tournament_idx";
constexpr const char* kShowedKey = "tournament_showed";
constexpr int kPlayerNameText = 538;

eng::KeyValueStore& store()
{
    return eng::KeyValueStore::shared();
}

std::string joined(const std::vector<std::string>& pieces)
{
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i)
        out += (i == 0 ? "" : "*") + pieces[i];
    return out;
}

// Zero, the -1 of an ended round and an end too far ahead all count as not running.
bool running(int left)
{
    return left > 0 && left <= LayerStarTournamentEvent::kDuration;
}

void ensureBots()
{
    // Loads only when the list is short. A full list is kept however old its scaling is, so code
    // that needs current counts must call loadBotStars itself.
    if (LayerStarTournamentEvent::vectorStars.size() < size_t(LayerStarTournamentEvent::kBotCount))
        LayerStarTournamentEvent::loadBotStars();
}

/// The run's clock; the rest of its state is under single keys.
TimedEventState& state()
{
    static TimedEventState s(EActivitiesType::StarTournament, LayerStarTournamentEvent::kDuration,
                             LayerStarTournamentEvent::endTime);
    return s;
}

} // namespace

int LayerStarTournamentEvent::getSecondsLeft()
{
    return state().secondsLeft();
}

void LayerStarTournamentEvent::addUserStars(int n)
{
    if (running(getSecondsLeft()))
        store().setInt(kUserStarKey, store().getInt(kUserStarKey, 0) + n);
}

bool LayerStarTournamentEvent::shouldShowPopup()
{
    // The shown mark is set by the intro popup and cleared by reset, which allows one intro per
    // round.
    return LevelData::level() >= kMinLevel && running(getSecondsLeft()) && store().getInt(kShowedKey, 0) == 0;
}

void LayerStarTournamentEvent::reset()
{
    // Must run first: it needs the old round's stars, final counts, index and end time, all of
    // which are replaced below. The index decides the size of the prize.
    payOut();
    store().setInt(kShowedKey, 0);
    store().setInt(kIndexKey, store().getInt(kIndexKey, 0) + 1);
    store().setInt(kUserStarKey, 0);
    generateNames();
    generateEndStars();
    // The round ends the seconds already past since local midnight after its start: one started
    // at 00:00:30 lasts 30 s, one at 23:00:00 lasts 82,800 s.
    const int end = getGameTime() + getHourOfDay() * 3600 + currentMinute() * 60 + getSec();
    endTime = end;
    EventScheduler::setEventEndTime(EActivitiesType::StarTournament, end);
}

bool LayerStarTournamentEvent::tryStart()
{
    if (LevelData::level() < kMinLevel)
        return false;
    // Held in 64 bits so that the differences below cannot overflow an int.
    const long long end = EventScheduler::getEventEndTime(EActivitiesType::StarTournament);
    const long long now = getGameTime();
    // With an end at 1000, the first moment that starts a new round is 173,800; during a running
    // round now - end is negative and the result is false.
    return end == 0 || now - end > kDuration - 1 || end - now > kDuration;
}

void LayerStarTournamentEvent::generateNames()
{
    // Has no "*", which separates the names in the stored string. Its length must match the
    // modulus used below.
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_#";
    static_assert(sizeof kAlphabet - 1 == 64);
    names.clear();
    for (int i = 0; i < kBotCount; ++i)
    {
        std::string name;
        for (int c = 0; c < kNameLength; ++c)
            name += kAlphabet[eng::random::next() % 64];
        names.push_back(std::move(name));
    }
    store().setString(kNamesKey, joined(names));
}

void LayerStarTournamentEvent::loadNames()
{
    names = splitString(store().getString(kNamesKey, ""), "*", false);
    if (names.size() < size_t(kBotCount))
    {
        // An empty store, split into no pieces or into a single empty one, is a first start and is
        // not logged.
        if (!names.empty() && !(names.size() == 1 && names[0].empty()))
            ENG_LOGW("%s holds %zu names, not %d; the bots are named again", kNamesKey, names.size(), kBotCount);
        generateNames();
    }
}

void LayerStarTournamentEvent::generateEndStars()
{
    vectorStars.clear();
    for (int base : endStars)
    {
        const int r = eng::random::next() % 20;
        // Truncated to whole stars: a base of 174 gives 156 to 189, and a base of 1 can end at 0.
        vectorStars.push_back(int((float(r) / 100.0f + 0.9f) * float(base)));
    }
    // The random factors can swap neighbours, for example 90 drawn down to 81 and 80 drawn up to
    // 87. getPlayerRank relies on the descending order.
    std::sort(vectorStars.begin(), vectorStars.end(), std::greater<>());
    std::vector<std::string> pieces;
    for (int stars : vectorStars)
        pieces.push_back(std::to_string(stars));
    store().setString(kEndStarsKey, joined(pieces));
}

void LayerStarTournamentEvent::loadBotStars()
{
    vectorStars.clear();
    const std::string stored = store().getString(kEndStarsKey, "");
    bool readable = true;
    for (const std::string& piece : splitString(stored, "*", false))
    {
        int value = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole piece has to be a number: an empty piece, trailing characters or a negative
        // count reject the list.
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
    // With 86,400 s left the share is 0.5, and a final count of 157 shows as 78. One common factor
    // keeps the order descending, so no new sort is needed.
    for (int& stars : vectorStars)
        stars = int(share * float(stars));
}

int LayerStarTournamentEvent::getPlayerRank()
{
    ensureBots();
    const int player = getPlayerStars();
    // Checked before the comparison, because a bot at 0 stars would otherwise tie with a player
    // who has none.
    if (player <= 0)
        return kBotCount;
    for (size_t i = 0; i < vectorStars.size(); ++i)
        if (player >= vectorStars[i])
            return int(i);
    return kBotCount;
}

std::string LayerStarTournamentEvent::getRowName(int row)
{
    const int rank = getPlayerRank();
    if (row == rank)
        return LangText::getStringById(kPlayerNameText);
    if (names.size() < size_t(kBotCount))
        loadNames();
    // The player's row pushes the bots after it down by one: at rank 5, row 4 is bot 4 and row 6
    // is bot 5. At rank 30, rows 0..29 are all bots.
    const int bot = row < rank ? row : row - 1;
    return bot >= 0 && bot < int(names.size()) ? names[size_t(bot)] : std::string();
}

int LayerStarTournamentEvent::getRowStars(int row)
{
    const int rank = getPlayerRank();
    if (row == rank)
        return getPlayerStars();
    // Must map rows as getRowName does, or names and stars would belong to different bots.
    const int bot = row < rank ? row : row - 1;
    return bot >= 0 && bot < int(vectorStars.size()) ? vectorStars[size_t(bot)] : 0;
}

int LayerStarTournamentEvent::getPrize(int rank)
{
    if (rank < 0 || rank >= int(rewardCoins.size()))
        return 0;
    const int coins = rewardCoins[size_t(rank)];
    // reset raises the index before a round begins, so the first round on an empty store has index
    // 1 and pays 30,000 for first place instead of 90,000.
    return getTournamentIndex() % 2 != 0 ? coins / 3 : coins;
}

void LayerStarTournamentEvent::payOut()
{
    if (getPlayerStars() < 1)
        return;
    // Ranked against the final counts: a list left in memory from the running round holds the
    // bots' partial counts and would place the player too high.
    loadBotStars();
    const int rank = getPlayerRank();
    // Zeroed only after the rank is taken, since getPlayerRank reads this key. A repeated call
    // then returns early and pays nothing.
    store().setInt(kUserStarKey, 0);
    // The mail takes the 1-based place, getPrize the 0-based rank.
    if (rank < int(rewardCoins.size()))
        LayerInbox::addMail(rank + 1, getPrize(rank), EventScheduler::getEventEndTime(EActivitiesType::StarTournament));
}

int LayerStarTournamentEvent::getPlayerStars()
{
    return store().getInt(kUserStarKey, 0);
}

int LayerStarTournamentEvent::getTournamentIndex()
{
    return store().getInt(kIndexKey, 0);
}
