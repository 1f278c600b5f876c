// The dream dash's model: its keys, clock and pacing, the dice and tickets, the timed gift's
// window, and the board rules that need no nodes (prize layout, hop money, stage check, board
// completion, reward counts).

#include "src/boardgames/DreamDashLayer.h"

#include "src/cardgame/LevelData.h"
#include "src/core/MapScene.h"
#include "src/core/CoinBalance.h"
#include "src/core/EventScheduler.h"
#include "src/core/GameUtils.h"
#include "src/core/TimedEventState.h"

#include "engine/base/Log.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <climits>
#include <string>

namespace
{

eng::KeyValueStore& store()
{
    return eng::KeyValueStore::shared();
}

std::string keyOf(const char* base, int n)
{
    return base + std::to_string(n);
}

// The sum is taken in 64 bits and clamped to 0..INT_MAX, so a negative b can't take the count
// below zero and a large one can't wrap: floored(2, -5) gives 0.
int floored(int a, int b)
{
    return int(std::clamp<long long>(static_cast<long long>(a) + b, 0, INT_MAX));
}

// One row of prize squares per board. layoutPrizes reads the first prizeCount[board] entries of a
// row; the zeros at the end fill out the shorter rows, since square 0 stands for no prize.
constexpr std::array<std::array<int, 12>, DreamDashLayer::kBoards> kPrizeSquares = {{
    {2, 6, 9, 12, 14, 19, 22, 25, 27, 29, 0, 0},
    {2, 6, 9, 12, 14, 19, 22, 24, 27, 29, 0, 0},
    {2, 4, 6, 9, 12, 14, 17, 19, 22, 26, 29, 0},
    {2, 4, 6, 9, 12, 14, 17, 19, 22, 25, 29, 0},
    {2, 4, 6, 9, 12, 14, 17, 19, 22, 25, 27, 29},
}};
// Kinds by prize index for a layout made while "firstDashTool" is unset. Prizes past the tenth
// take their kind from the shuffled list instead.
constexpr std::array<int, 10> kFirstLayout = {2, 22, 19, 4, 11, 23, 0, 3, 24, 21};
// These five go into each shuffled list of kinds. layoutPrizes asks for prizeCount - 5 extras to
// go with them, so that 5 must follow the length of this array.
constexpr std::array<int, 5> kAlwaysKinds = {22, 24, 11, 21, 19};
/// Extra kinds by number 1..11 (index 0 unused).
constexpr std::array<int, 12> kExtraPool = {0, 0, 2, 3, 4, 5, 1, 6, 18, 20, 24, 24};

// Indexed by square. The points run round a closed loop, with square 29 next to square 0 again.
constexpr std::array<eng::Vec2, DreamDashLayer::kSquares> kMarkerPoints = {{
    {266.54f, 90.31f},    {340.78f, 49.67f},    {417.04f, 11.66f},    {354.89f, -29.19f},   {426.23f, -72.27f},
    {362.66f, -111.12f},  {296.26f, -147.49f},  {231.28f, -187.04f},  {165.24f, -222.71f},  {98.14f, -260.09f},
    {33.92f, -296.83f},   {-40.2f, -256.25f},   {-107.25f, -292.35f}, {-186.08f, -251.13f}, {-261.76f, -209.55f},
    {-336.16f, -167.33f}, {-408.36f, -126.71f}, {-344.14f, -90.29f},  {-418.9f, -49.08f},   {-354.08f, -10.74f},
    {-428.84f, 31.12f},   {-362.7f, 69.78f},    {-295.61f, 104.29f},  {-230.11f, 141.67f},  {-168.13f, 179.37f},
    {-90.82f, 138.79f},   {-28.52f, 176.17f},   {47.48f, 136.87f},    {121.6f, 97.25f},     {197.96f, 56.67f},
}};

/// `count` distinct values in 1..bound - 1 drawn from `random`.
std::vector<int> distinct(int count, int bound, const DreamDashLayer::Random& random)
{
    std::vector<int> out;
    // There are too few values to satisfy the count, so the result is 1..bound - 1 in order,
    // padded with zeros: a count of 5 with bound 4 gives 1, 2, 3, 0, 0.
    if (bound - 1 < count)
    {
        for (int i = 1; i < bound; ++i)
            out.push_back(i);
        out.resize(size_t(std::max(count, 0)), 0);
        return out;
    }
    // A zero or a repeat is thrown away and drawn again, so the source must in time yield enough
    // different remainders for the loop to end. When bound is count + 1 the result is a
    // permutation of 1..count, which is how layoutPrizes shuffles.
    while (int(out.size()) < count)
    {
        const int v = (random ? random() : 0) % bound;
        if (v != 0 && std::find(out.begin(), out.end(), v) == out.end())
            out.push_back(v);
        else if (!random)
            out.push_back(int(out.size()) + 1); // no source: the plain order
    }
    return out;
}

/// The run's clock and its start popup's shown mark; the rest of its state is under single keys.
TimedEventState& state()
{
    static TimedEventState s(EActivitiesType::DreamDash, DreamDashLayer::kWindow, DreamDashLayer::endTime,
                             {.shownKey = "dream_showtime"});
    return s;
}

} // namespace

int DreamDashLayer::endTime = 0;

int DreamDashLayer::getSecondsLeft()
{
    return state().secondsLeft();
}

void DreamDashLayer::resetData()
{
    const int now = getGameTime();
    eng::KeyValueStore::Batch batch;
    // Puts the run at round 1, board 0, stage 0, square 0. Clearing "initDeamData" makes the next
    // layoutPrizes call lay out new prizes instead of reading the old ones back.
    store().setInt("m_arrowIndex", 0);
    store().setInt("show_reward_times", 0);
    store().setInt("dice_index", 1);
    store().setInt(keyOf("dice_level_", 1), 0);
    store().setBool("initDeamData", false);
    store().setInt("dice_count", 3);
    store().setInt("dream_ticket", 0);
    store().setInt("collect_money", 0);
    store().setInt("dice_level_old", 0);
    store().setBool("showDiceLevelAni", false);
    store().setInt(keyOf("gold_star_", 0), 0);
    store().setDouble("giftTime_endTime", double(now + kGiftWindow));
    batch.commit();
    // The scheduler writes the end time itself when it starts the event.
}

bool DreamDashLayer::shouldShowPopup()
{
    const int shown = state().popupShownAt();
    const int now = getGameTime();
    const int left = getSecondsLeft();
    if (left < 1)
        return false;
    // The popup is due in the first 15 seconds of the run or when the player holds exactly 12
    // tickets, and then not again until more than 1020 seconds after it was last shown.
    const bool qualifies = left > kWindow - 15 || getTickets() == 12;
    return qualifies && (shown == 0 || now - shown > 1020);
}

void DreamDashLayer::openGame()
{
    MapScene::showStartPopup(store().getBool("showDreamDashLevelGuide", false) ? 1 : 2);
}

int DreamDashLayer::getDiceCount()
{
    return store().getInt("dice_count", 3);
}

void DreamDashLayer::setDiceCount(int n)
{
    // Stores the number as given, with no lower bound and no notification; addDice supplies both.
    store().setInt("dice_count", n);
}

void DreamDashLayer::addDice(int n)
{
    setDiceCount(floored(getDiceCount(), n));
    eng::Notifications::instance().post(kDiceNotification);
}

int DreamDashLayer::getTickets()
{
    return store().getInt("dream_ticket", 0);
}

void DreamDashLayer::addTickets(int n)
{
    store().setInt("dream_ticket", floored(getTickets(), n));
}

void DreamDashLayer::convertTickets()
{
    const int tickets = getTickets();
    if (tickets <= 11)
        return;
    eng::KeyValueStore::Batch batch;
    // Twelve tickets make three dice and the remainder is kept: 29 tickets become 6 dice and leave
    // 5. Below 12 nothing is written.
    store().setInt("dream_ticket", tickets % 12);
    addDice(tickets / 12 * 3);
    batch.commit();
}

int DreamDashLayer::getGiftSecondsLeft()
{
    // Gives 1..kGiftWindow while the gift is open and -1 otherwise. Reading it can also write,
    // because a new window is opened here once the old one and its pause have passed.
    if (LevelData::level() < 31)
        return -1;
    const int now = getGameTime();
    const int end = int(store().getDouble("giftTime_endTime", 0.0));
    // The stored end splits time in two: before it the gift is open, and for one more kGiftWindow
    // after it the gift is closed. An end more than a full window ahead also reads as closed. A
    // missing end is 0 and starts a window at once.
    if (end != 0 && now - end < kGiftWindow)
        return now < end && end - now <= kGiftWindow ? end - now : -1;
    store().setDouble("giftTime_endTime", double(now + kGiftWindow));
    return kGiftWindow;
}

int DreamDashLayer::round()
{
    return std::max(store().getInt("dice_index", 1), 1);
}

int DreamDashLayer::board()
{
    const int stored = store().getInt(keyOf("dice_level_", round()), 0);
    // The result indexes the per-board tables, so a stored value out of range is pulled to the
    // nearest board and logged; the store itself is left as it was.
    const int b = std::clamp(stored, 0, kBoards - 1);
    if (b != stored)
        ENG_LOGW("dream dash: stored board %d read as %d", stored, b);
    return b;
}

int DreamDashLayer::money()
{
    return store().getInt("collect_money", 0);
}

int DreamDashLayer::stage()
{
    return std::clamp(store().getInt("show_reward_times", 0), 0, 2);
}

int DreamDashLayer::square()
{
    const int stored = store().getInt("m_arrowIndex", 0);
    return stored >= 0 && stored < kSquares ? stored : 0;
}

int DreamDashLayer::goldStars()
{
    return store().getInt(keyOf("gold_star_", board()), 0);
}

void DreamDashLayer::addGoldStars(int n)
{
    store().setInt(keyOf("gold_star_", board()), floored(goldStars(), n));
}

std::vector<DreamDashLayer::Prize> DreamDashLayer::layoutPrizes(const Random& random)
{
    const int b = board();
    const int n = prizeCount[size_t(b)];
    // The layout is made once per board and then read back from the store, so reopening the board
    // shows the same prizes. completeBoard and resetData clear the flag.
    if (!store().getBool("initDeamData", false))
    {
        eng::KeyValueStore::Batch batch;
        store().setBool("initDeamData", true);
        // With n = 10 this draws 5 numbers from 1..11, which together with the five fixed kinds
        // makes exactly n kinds to shuffle.
        const std::vector<int> extra = distinct(n - 5, 12, random);
        std::vector<int> kinds(kAlwaysKinds.begin(), kAlwaysKinds.end());
        for (int e : extra)
            kinds.push_back(kExtraPool[size_t(std::clamp(e, 0, 11))]);
        const std::vector<int> order = distinct(n, n + 1, random);
        const bool first = !store().getBool("firstDashTool", false);
        for (int i = 0; i < n; ++i)
        {
            store().setInt(keyOf("show_dash_tool_pos_", i), kPrizeSquares[size_t(b)][size_t(i)]);
            // order holds 1..n, hence the - 1 when it indexes kinds.
            const int kind = first && i < int(kFirstLayout.size())
                                 ? kFirstLayout[size_t(i)]
                                 : kinds[size_t(std::clamp(order[size_t(i)], 1, n) - 1)];
            store().setInt(keyOf("show_dash_tool_", i), kind);
        }
        batch.commit();
    }
    std::vector<Prize> prizes(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
    {
        int sq = store().getInt(keyOf("show_dash_tool_pos_", i), i);
        // A stored square outside 1..kSquares - 1 is returned as 0, and a warning is logged unless
        // it was 0 already.
        if (sq < 1 || sq >= kSquares)
        {
            if (sq != 0)
                ENG_LOGW("dream dash: prize %d on square %d is no prize", i, sq);
            sq = 0;
        }
        prizes[size_t(i)] = {store().getInt(keyOf("show_dash_tool_", i), i), sq};
    }
    return prizes;
}

int DreamDashLayer::hopMoney(const Random& random)
{
    // Non-negative draws give 11..19; without a source the hop is worth 11.
    return (random ? random() : 0) % 9 + 11;
}

DreamDashLayer::StageResult DreamDashLayer::passStage()
{
    const int step = moneyData[size_t(board())];
    int s = stage();
    // The money isn't spent between stages, so the thresholds are one, two and three times the
    // board's step. A call passes one stage at most.
    if (money() < step * (s + 1))
        return StageResult::None;
    ++s;
    if (s < 3)
    {
        store().setInt("show_reward_times", s);
        return StageResult::StageReward;
    }
    // The third stage wraps back to 0 and leaves the board itself alone; moving on to the next
    // board is completeBoard's work.
    store().setInt("show_reward_times", 0);
    return StageResult::BoardPrize;
}

int DreamDashLayer::completeBoard()
{
    // The board and its stars are read before any write, because board() and goldStars() follow
    // the keys changed below.
    const int b = board();
    const int paid = moneyTotalData[size_t(b)] + std::max(goldStars(), 0);
    eng::KeyValueStore::Batch batch;
    CoinBalance::addCoins(paid);
    store().setInt(keyOf("gold_star_", b), 0);
    int next = b + 1;
    int r = round();
    store().setInt("collect_money", 0);
    store().setBool("initDeamData", false);
    store().setInt("dice_level_old", b);
    store().setBool("showDiceLevelAni", true);
    store().setInt("show_reward_times", 0);
    // After the last board the play goes back to board 0 in a new round. r is raised first, so
    // that the board number below is written under the new round's key.
    if (next > kBoards - 1)
    {
        next = 0;
        ++r;
        store().setInt("dice_index", r);
        store().setBool("bCompleteAllBoards", true);
    }
    store().setInt(keyOf("gold_star_", next), 0);
    store().setInt(keyOf("dice_level_", r), next);
    if (!batch.commit())
        ENG_LOGE("dream dash: the board prize could not be written");
    return paid;
}

int DreamDashLayer::rewardCount(int kind, CountTable table, const Random& random)
{
    const auto next = [&] { return random ? random() : 0; };
    // Kinds 7..10 give 10..15.
    if (kind >= 7 && kind <= 10)
        return next() % 6 + 10;
    // Outside the stage reward the amount is a multiple of 100: 1000..3500, or 2000..4500 from the
    // gift box. A draw of 30 has remainder 4 and gives 1400 or 2400.
    if (kind == 11)
        return table == CountTable::StageThird ? 2000
                                               : next() % 26 * 100 + (table == CountTable::GiftBox ? 2000 : 1000);
    if (kind == 19 && table != CountTable::StageThird)
        return next() % 26 * 100 + (table == CountTable::GiftBox ? 2000 : 1000);
    return table == CountTable::TimedGift ? 1 : next() % 2 + 1;
}

eng::Vec2 DreamDashLayer::markerPoint(int square)
{
    return kMarkerPoints[size_t(std::clamp(square, 0, kSquares - 1))];
}
