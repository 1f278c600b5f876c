/*
 * Holds the state and rules of a card-matching level played over one or more tables. Cards are
 * kept in one growing list, while table, stock and waste hold only their indexes, so a move shifts
 * an index and the card stays where it is. A tap is sorted by classifyTap, and the matching move
 * method then changes the lists at once and returns a result struct describing what happened. A
 * card sent to the waste is flagged as moving until its landing method is called, and undo and
 * further taps on it wait for that. Hidden cards get their rank only when they are uncovered or
 * drawn, through dealValue, which leans on the difficulty set by startAttempt.
 */
#include "src/cardgame/CardTableModel.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "src/cardgame/LevelData.h"
#include "src/cardgame/LevelFile.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <set>

namespace
{

// Kind used for a tumbler, which no match rule accepts whatever its "t" holds.
constexpr int kTumblerKind = 1000;

// A tumbler with t = 2 yields kTumblerKind here, so it fails isNormalKind even though its stored t
// looks like a suit.
int kindOf(const CardData& d)
{
    return d.tu >= 1 ? kTumblerKind : d.t;
}
// Kinds 0 to 3 double as the suit of an ordinary card, which is why setFace writes a suit straight
// into t.
bool isNormalKind(int t)
{
    return t >= 0 && t <= 3;
}

/// The lookup rule of the stepped lists: entry n, the last entry past the end, 0 when empty.
int stepped(const std::vector<int>& list, int n)
{
    if (list.empty())
        return 0;
    // With {5, 10, 20}, n = 7 is clamped to index 2 and gives 20, and a negative n gives 5.
    return list[static_cast<size_t>(std::clamp(n, 0, static_cast<int>(list.size()) - 1))];
}

/// Index 0 when empty: every "random mod n" goes through here.
int randomIndex(int n)
{
    // The guard avoids a modulo by zero. Index 0 of an empty list is a valid insert position but
    // not a readable element, so a caller that reads must test for empty first, as dealValue does.
    return n <= 0 ? 0 : eng::random::next() % n;
}

// Levels 1..19 of the easy-percent table; the rest read 0.
constexpr int levelPers(int level)
{
    return level <= 3 ? 100 : level <= 10 ? 50 : 0;
}

} // namespace

CardTableModel::CardTableModel(int level, int designWidth) : level_(level), designWidth_(designWidth) {}

// The reference points into cards_, so it must not be held across newCard, which may reallocate
// the vector. Hold the CardRef instead. With asserts off, a bad ref reads one shared empty card.
const TableCard& CardTableModel::card(CardRef ref) const
{
    assert(ref >= 0 && ref < cardCount());
    static const TableCard kEmpty;
    return ref >= 0 && ref < cardCount() ? cards_[static_cast<size_t>(ref)] : kEmpty;
}

TableCard& CardTableModel::card(CardRef ref)
{
    assert(ref >= 0 && ref < cardCount());
    static TableCard scratch;
    if (ref >= 0 && ref < cardCount())
        return cards_[static_cast<size_t>(ref)];
    // The scratch card is reset on each bad access, so values written through one bad ref cannot
    // show up in the next.
    scratch = TableCard{};
    return scratch;
}

bool CardTableModel::onTable(CardRef ref) const
{
    return std::find(table_.begin(), table_.end(), ref) != table_.end();
}

bool CardTableModel::inStock(CardRef ref) const
{
    return std::find(stock_.begin(), stock_.end(), ref) != stock_.end();
}

eng::Vec2 CardTableModel::stockPosition(int n) const
{
    // Card 0 sits at x = -64 and card 14 at -204. Deeper cards share that last position, so a long
    // stock does not grow wider.
    return {-(static_cast<float>(std::min(n, 14)) * 10.0f + 64.0f), stockY()};
}

// Cards are appended and stay in cards_ after they leave play, so a CardRef remains valid until
// restart clears the list.
CardRef CardTableModel::newCard(const CardData& data, MoveKind kind)
{
    TableCard c;
    c.data = data;
    c.moveKind = kind;
    cards_.push_back(std::move(c));
    return static_cast<CardRef>(cards_.size() - 1);
}

void CardTableModel::removeFromList(std::vector<CardRef>& list, CardRef ref)
{
    // This removes every entry equal to ref and does nothing when there is none.
    list.erase(std::remove(list.begin(), list.end(), ref), list.end());
}

// --- Set-up ------------------------------------------------------------------------------------

bool CardTableModel::restart()
{
    // Only the state of the play is reset. The attempt number, helpPercent_, difficulty_ and the
    // random pool are kept, so startAttempt has to be called separately to renew the difficulty.
    idleTime_ = 0.0f;
    streakCoinsCount_ = 0;
    hasPlayed_ = false;
    tableIndex_ = 0;
    tableMoves_ = 0;
    streak_ = 0;
    removeThreeCharges = 0;
    cards_.clear();
    stock_.clear();
    waste_.clear();
    // This must come before layOutTable, which marks the cards still listed in table_ as removed
    // and would otherwise look up refs into the cleared cards_.
    table_.clear();
    missed_.clear();
    drawsInFlight_ = 0;
    layOutTable();
    addCardsToStock(LevelData::bottomNum);
    // False means that no card of the first table could be laid out.
    return !table_.empty();
}

// Works in passes: copy and repair the cards, drop cover ids that cannot be met, then mark the key
// cards. The later passes need the complete table, because a card may be covered by one that comes
// after it in the level data.
void CardTableModel::layOutTable()
{
    for (CardRef ref : table_)
        card(ref).removed = true;
    table_.clear();
    keyCards_ = 0;
    const int count = LevelData::getTableCardCount(tableIndex_);
    for (int i = 0; i < count; ++i)
    {
        // This is a copy, so the repairs and random faces below change the card in play and not
        // the level data.
        CardData d = LevelData::tableCard(tableIndex_, i);
        if (d.tu < 1 && !level_file::isLayoutKind(d.t))
        {
            ENG_LOGW("card table: level %d table %d card %d has kind %d, which is never laid out; skipped", level_,
                     tableIndex_, d.id, d.t);
            continue;
        }
        // A rank outside 0 to 12 becomes kNoFace, which makes turnUpFreeCards or uncoverCards deal
        // one later. The suit-only marker is kept because canPlayOnWaste has its own rule for it.
        if (isNormalKind(d.t) && (d.num >= 13 || d.num < -1) && d.num != CardData::kSuitOnly)
            d.num = CardData::kNoFace;
        // A kind 30 card needs two faces to flip between, so missing ones are drawn at random.
        if (d.t == 30)
            while (d.inversed.size() < 2)
                d.inversed.push_back(eng::random::range(0, 51));
        // setFace may later overwrite t with a suit. The flag outlives that and still blocks the
        // card in canPlayOnWaste.
        if (d.t == 31)
            d.kind31Flag = 1;
        // A stored face outside 0..51 is replaced by a random one and written back.
        for (int& face : d.inversed)
            if (face < 0 || face > 51)
                face = eng::random::range(0, 51);
        if (d.inversed.size() >= 2)
        {
            // A face number packs suit and rank: 40 gives rank 40 % 13 = 1 and suit 40 / 13 = 3.
            // From here on the card counts as a normal kind, and only its inversed list tells that
            // it has two faces.
            d.num = d.inversed[0] % 13;
            d.t = d.inversed[0] / 13;
        }
        d.z = std::min(d.z, 99);
        // One entry per covering card, so one removal frees it and one undo covers it again.
        std::vector<int> covers;
        for (int id : d.o)
            if (std::find(covers.begin(), covers.end(), id) == covers.end())
                covers.push_back(id);
        const CardRef ref = newCard(d, MoveKind::Table);
        card(ref).covers = covers;
        // covers shrinks as covering cards leave, while layoutCovers keeps the full list so that
        // restoreCovers knows whom an undone card covers again.
        card(ref).layoutCovers = covers;
        table_.push_back(ref);
    }
    // Drop cover ids that no laid-out card has: they would keep a card covered for ever.
    std::set<int> ids;
    for (CardRef ref : table_)
        ids.insert(card(ref).data.id);
    for (CardRef ref : table_)
    {
        TableCard& c = card(ref);
        const auto unknown = [&](int id)
        {
            // A card that names its own id is dropped from its list too, since it could only be
            // freed by leaving the table first.
            if (ids.count(id) != 0 && id != c.data.id)
                return false;
            ENG_LOGW("card table: level %d table %d card %d is covered by id %d, which no other card has; dropped",
                     level_, tableIndex_, c.data.id, id);
            return true;
        };
        c.covers.erase(std::remove_if(c.covers.begin(), c.covers.end(), unknown), c.covers.end());
        c.layoutCovers = c.covers;
    }
    // Key cards: on a table that is not the last, every card that lies on no other card.
    if (tableIndex_ + 1 < LevelData::getTableCount())
    {
        // Cover lists name the cards lying on top, so an id found in none of them belongs to a
        // card that covers nothing.
        std::set<int> covering;
        for (CardRef ref : table_)
            covering.insert(card(ref).layoutCovers.begin(), card(ref).layoutCovers.end());
        for (CardRef ref : table_)
        {
            if (covering.count(card(ref).data.id) == 0)
            {
                card(ref).keyCard = true;
                ++keyCards_;
            }
        }
    }
}

// The cards are created without a chosen rank. drawFromStock deals one when the card leaves, so it
// can react to the table as it is then.
void CardTableModel::addCardsToStock(int count)
{
    for (int n = 0; n < count; ++n)
    {
        CardData d;
        d.t = 0;
        stock_.push_back(newCard(d, MoveKind::Stock));
    }
}

CardRef CardTableModel::insertIntoStock(int index, int kind)
{
    CardData d;
    d.t = kind;
    const CardRef ref = newCard(d, MoveKind::Stock);
    // Index 0 is the next card to be drawn. A negative index goes there as well, and one past the
    // end appends.
    const int at = std::clamp(index, 0, static_cast<int>(stock_.size()));
    stock_.insert(stock_.begin() + at, ref);
    return ref;
}

CardRef CardTableModel::addOneStockCard()
{
    // The index runs from 0 to size - 1, so in a stock that has cards the new one never becomes
    // the last.
    return insertIntoStock(randomIndex(static_cast<int>(stock_.size())), 0);
}

namespace
{

// Keeps a card to one event's token. A new token field that a row can fill must be added here, or
// two rows could mark the same card.
bool holdsToken(const CardTokens& t)
{
    return t.farm || t.merge || t.magicPair || t.monkeyRun || t.wishWheel || t.treasureExpress || t.roulette ||
           t.snowman || t.pandaHome || t.eggSmash || t.pandaMaze || t.jollySanta || t.decorateHome || t.bingo ||
           t.openBox;
}

// The registered events' token rows by their order in the deal.
std::map<int, CardTableModel::TokenRow>& tokenRows()
{
    // Being local to the function, the map is built on first use, so rows can be registered during
    // static initialisation in any order.
    static std::map<int, CardTableModel::TokenRow> rows;
    return rows;
}

bool (*farmTaskProbe)() = nullptr;

} // namespace

void CardTableModel::registerTokenRow(int order, const TokenRow& row)
{
    // placeCardRewards calls these pointers without testing them, so an incomplete row must be
    // refused here.
    if (row.running == nullptr || row.count == nullptr || row.slot == nullptr)
    {
        ENG_LOGW("card tokens: row %d without its probe, count or slot is not registered", order);
        return;
    }
    // Registering the same order again replaces the earlier row.
    tokenRows()[order] = row;
}

void CardTableModel::registerFarmTask(bool (*active)())
{
    farmTaskProbe = active;
}

bool CardTableModel::farmTaskActive()
{
    return farmTaskProbe != nullptr && farmTaskProbe();
}

void CardTableModel::placeCardRewards(bool farmTaskActive)
{
    // The map is walked in ascending order, so rows with a low number get the first choice of free
    // cards.
    for (const auto& [order, row] : tokenRows())
    {
        if (!row.running())
            continue;
        int picked = 0;
        // Each pass gives every eligible card a 30 percent chance. The limit of 30 passes ends the
        // search when there are fewer plain cards than the quota asks for.
        for (int pass = 0; pass < 30 && picked < row.quota; ++pass)
            for (CardRef ref : table_)
            {
                if (picked >= row.quota)
                    break;
                TableCard& c = card(ref);
                if (!c.data.isPlain() || holdsToken(c.tokens))
                    continue;
                if (eng::random::next() % 100 < 30)
                {
                    // count is called anew for each card, so the cards of one row may carry
                    // different amounts.
                    c.tokens.*row.slot = row.count();
                    ++picked;
                }
            }
    }
    if (!farmTaskActive)
        return;
    // Three farm tokens adding up to 20: 18 - a - b, b + 1 and a + 1.
    const int a = randomIndex(18);
    const int b = randomIndex(18 - a);
    const int amounts[3] = {18 - a - b, b + 1, a + 1};
    int picked = 0;
    for (int pass = 0; pass < 30 && picked < 3; ++pass)
    {
        for (CardRef ref : table_)
        {
            if (picked >= 3)
                break;
            TableCard& c = card(ref);
            // Only the farm slot is tested, so a farm token may share a card with another event's
            // token.
            if (!c.data.isPlain() || c.tokens.farm != 0)
                continue;
            if (eng::random::next() % 100 < 30)
                c.tokens.farm = amounts[picked++];
        }
    }
}

std::vector<CardRef> CardTableModel::turnUpFreeCards()
{
    std::vector<CardRef> turned;
    for (CardRef ref : table_)
    {
        TableCard& c = card(ref);
        if (!c.isFree() || c.faceUp)
            continue;
        // Opening cards get an even random face and not one from dealValue, so the difficulty does
        // not touch the first view of the table.
        if ((isNormalKind(c.data.t) || c.data.t == 31) && c.data.num == CardData::kNoFace)
            setFace(c, eng::random::range(0, 12), eng::random::range(0, 3));
        c.faceUp = true;
        turned.push_back(ref);
    }
    return turned;
}

// --- Difficulty --------------------------------------------------------------------------------

double CardTableModel::computeEasyPercent(int level)
{
    if (level <= 19)
    {
        // A level below 1 is read as level 1 and gives 100.
        const int pers = levelPers(std::max(level, 1));
        if (pers != 0)
            return pers;
        // This serves levels 11 to 19, where the table reads 0: level 15 gives 50 - 1.5 = 48.5.
        return 50.0 + (level / -100.0) * 10.0;
    }
    struct Band
    {
        int from;
        int offset;
        double span;
        double base;
        double step;
    };
    // levels from | b = (L - offset) / span | c | k
    static constexpr Band kBands[] = {
        {3000, 1000, 8700.0, 10.0, 10.0}, {1000, 1000, 2000.0, 15.0, 5.0}, {500, 500, 500.0, 20.0, 5.0},
        {200, 200, 300.0, 25.0, 5.0},     {100, 100, 100.0, 30.0, 5.0},    {20, 20, 80.0, 40.0, 10.0},
    };
    // The bands are sorted from the highest level down and the first match wins, so a new band
    // must keep that order.
    for (const Band& band : kBands)
    {
        if (level >= band.from)
        {
            // Level 60 falls in the last band: b = 40 / 80 = 0.5 and the result is 40 - 10 * 0.5 =
            // 35.
            const double b = (level - band.offset) / band.span;
            return std::min(60.0, band.base - band.step * b);
        }
    }
    return 0.0;
}

int CardTableModel::failurePenalty(int level)
{
    // levels below | penalty
    static constexpr int kTable[][2] = {{50, 40},  {100, 35},  {200, 33},  {300, 30},  {400, 25}, {500, 23},
                                        {800, 20}, {1000, 18}, {2000, 15}, {3000, 12}, {4000, 8}};
    // The bound is exclusive: level 49 costs 40 and level 50 costs 35. From level 4000 on the
    // penalty is 5.
    for (const auto& row : kTable)
        if (level < row[0])
            return row[1];
    return 5;
}

int CardTableModel::streakBonus(int level, int winStreak)
{
    static constexpr int kTable[][2] = {{50, 7}, {100, 10}, {200, 15}, {300, 17}, {400, 20}, {500, 25}, {1000, 30}};
    int s = 40;
    for (const auto& row : kTable)
    {
        if (level < row[0])
        {
            s = row[1];
            break;
        }
    }
    // Level 250 with three wins in a row gives 17 * 2 = 34. A single win gives 0.
    return s * (winStreak - 1);
}

CardTableModel::AttemptStart CardTableModel::startAttempt(DifficultyConfig& config, int gameTime)
{
    AttemptStart start;
    attempt_ = config.attempts + 1;
    config.attempts = attempt_;
    // About one attempt in ten asks for the event. Level 250 on attempt 2 is named level_reach2
    // with the data 250@2.
    if (eng::random::next() % 10 == 9)
    {
        start.sendReachEvent = true;
        start.reachEvent = "level_reach" + std::to_string(level_ / 100);
        start.reachData = eng::formatString("%03d@%d", level_, attempt_);
    }
    // dealValue reads helpPercent_ up to level 25 and difficulty_ above it, so both are set here,
    // before cards are dealt from them.
    helpPercent_ = static_cast<float>(computeEasyPercent(level_));
    computeDifficulty(config, gameTime);
    return start;
}

// Sets difficulty_, whose sign picks the direction: -30 means that 30 percent of the deals help,
// 30 means that 30 percent deal a rank with no free neighbour. The branches are tried in order,
// and storedPercent and winStreak in config steer later attempts.
void CardTableModel::computeDifficulty(DifficultyConfig& config, int gameTime)
{
    if (level_ <= 25)
        return;
    const double easy = computeEasyPercent(level_);
    const int penalty = failurePenalty(level_);
    if (config.lastWinTime >= 1 && gameTime - config.lastWinTime > 43200)
    {
        // The division is whole, so only full spans of 43200 count. At level 60, with easy 35 and
        // penalty 35, a gap of 90000 and one quick loss give 35 + 20 + 35 = 90, stored as -90.
        const double p = easy + ((gameTime - config.lastWinTime) / 43200) * 10 + penalty * config.quickLosses;
        difficulty_ = -std::min(static_cast<int>(p), 100);
        ENG_LOGD("###################### 12hour sub per %d", difficulty_);
    }
    else if (config.storedPercent > -easy)
    {
        // Storing the lowered value makes the help grow with each attempt until it reaches -easy.
        // At level 60 a stored 0 becomes -35, which is no longer above -35, so the next attempt
        // goes on to the branches below.
        difficulty_ = config.storedPercent - penalty;
        ENG_LOGD("###################### seq win lastPer add per %d", difficulty_);
        config.storedPercent = difficulty_;
    }
    else if (config.winStreak >= 2)
    {
        // Only odd levels are made harder. On an even level difficulty_ keeps the value it had.
        if (level_ % 2 == 1)
        {
            // Level 251 with three wins gives 34 - 24.15 = 9.85, cut to 9. The cap of 60 leaves at
            // least 40 percent of the deals plain.
            difficulty_ = std::min(60, static_cast<int>(streakBonus(level_, config.winStreak) - easy));
            ENG_LOGD("###################### seq win add per %d", difficulty_);
            config.storedPercent = difficulty_;
        }
    }
    else
    {
        const double p = easy + penalty * config.quickLosses;
        difficulty_ = -std::min(static_cast<int>(p), 100);
        ENG_LOGD("###################### failed sub per %d", difficulty_);
    }
}

// --- Random pool and dealing -----------------------------------------------------------------------

int CardTableModel::popRandom()
{
    // An empty pool is no error: the number then comes straight from the generator.
    if (randomPool_.empty())
        return eng::random::next();
    const int v = randomPool_.back();
    randomPool_.pop_back();
    return v;
}

void CardTableModel::refillPool()
{
    // The phase moves on every twentieth of a second, so the pool grows by one number per update
    // during 0.1 s and rests for the next 0.1 s. How much it fills thus depends on the timing of
    // play.
    const int phase = static_cast<int>(idleTime_ * 20.0f) % 4;
    if ((phase == 0 || phase == 1) && randomPool_.size() < kMaxPool)
    {
        const int at = randomIndex(static_cast<int>(randomPool_.size()));
        randomPool_.insert(randomPool_.begin() + at, eng::random::next());
    }
}

bool CardTableModel::update(float dt)
{
    idleTime_ += dt;
    bool hint = false;
    if (idleTime_ > 5.0f)
    {
        // The reset comes before refillPool, which therefore starts again at phase 0. The hint is
        // true for this one update and only on levels up to 4.
        idleTime_ = 0.0f;
        hint = level_ <= 4 && !table_.empty();
    }
    refillPool();
    return hint;
}

// Counts how far a run of neighbouring ranks can be followed from start, with depth as the steps
// taken so far. From 3 with {4, 5} it steps to 4, then to 5, and returns 2. With no neighbour in
// values it returns depth unchanged.
int CardTableModel::chainLength(const std::vector<int>& values, int start, int depth)
{
    int result = depth;
    for (size_t i = 0; i < values.size(); ++i)
    {
        if (!isNeighbourRank(values[i], start))
            continue;
        result = depth + 1;
        if (values.size() > 1)
        {
            std::vector<int> rest = values;
            // The used value is taken out of the copy, so each card serves once in a run and the
            // recursion ends. The copies and branches are affordable because the callers pass at
            // most seven values.
            rest.erase(rest.begin() + static_cast<long>(i));
            result = chainLength(rest, values[i], depth + 1);
        }
    }
    return result;
}

int CardTableModel::pickBestValue(const std::vector<int>& values)
{
    // With no values on the table each run has length 0, and this random rank is returned as it
    // is.
    int chosen = popRandom() % 13;
    int best = 0;
    for (int k = 0; k < 13; ++k)
    {
        const int c = (chosen + k) % 13;
        const int n = chainLength(values, c, 0);
        const int oldBest = best;
        if (n > oldBest)
            chosen = c;
        if (n >= 1 && n >= oldBest)
        {
            // The number is drawn before the tie is tested, so a candidate that improves on the
            // best uses up a pool value too. On a tie it takes over in half of the cases.
            const int draw = popRandom();
            if (n == oldBest && draw % 100 < 50)
                chosen = c;
            best = n;
        }
    }
    return chosen;
}

std::vector<int> CardTableModel::getFreeCardValues() const
{
    std::vector<int> values;
    for (CardRef ref : table_)
    {
        const TableCard& c = card(ref);
        // The range test keeps out cards without a rank, such as suit-only ones. Equal ranks are
        // kept, since each card can serve a run of its own.
        if (values.size() < 7 && c.isFree() && isNormalKind(kindOf(c.data)) && c.data.num >= 0 && c.data.num < 13)
            values.push_back(c.data.num);
    }
    std::sort(values.begin(), values.end());
    return values;
}

std::vector<int> CardTableModel::getFreeBombCardValues() const
{
    std::vector<int> values;
    for (CardRef ref : table_)
    {
        const TableCard& c = card(ref);
        if (values.size() < 7 && c.isFree() && isNormalKind(kindOf(c.data)) && c.data.num >= 0 && c.data.num < 13 &&
            c.data.b > 0)
            values.push_back(c.data.num);
    }
    std::sort(values.begin(), values.end());
    return values;
}

int CardTableModel::helpfulValue(bool forTableCard)
{
    const std::vector<int> free = getFreeCardValues();
    const std::vector<int> bombs = getFreeBombCardValues();
    const int a = popRandom();
    // Bomb cards are favoured only for stock draws, and then when a % 13 is odd, which holds for 6
    // of its 13 values. The number is drawn in either case, so table cards advance the pool as
    // well.
    const bool useBombs = !forTableCard && a % 13 % 2 == 1 && !bombs.empty();
    const int value = pickBestValue(useBombs ? bombs : free);
    ENG_LOGD("########right %d", value);
    return value;
}

// Despite its name it tests whether a card is free, not its faceUp flag. The limit of seven counts
// distinct ranks here, not cards.
std::set<int> CardTableModel::faceUpValues() const
{
    std::set<int> faceUp;
    for (CardRef ref : table_)
    {
        const TableCard& c = card(ref);
        if (faceUp.size() >= 7)
            break;
        if (c.isFree() && isNormalKind(kindOf(c.data)) && c.data.num >= 0 && c.data.num < 13)
            faceUp.insert(c.data.num);
    }
    return faceUp;
}

std::set<int> CardTableModel::neighbourValues(int v)
{
    // Ranks wrap around: 0 has the neighbours 1 and 12. Adding 12 stands for subtracting 1 without
    // a negative remainder.
    return {(v + 1) % 13, (v + 12) % 13};
}

bool CardTableModel::isValueDead(int v, const std::set<int>& faceUp)
{
    for (int n : neighbourValues(v))
        if (faceUp.count(n) != 0)
            return false;
    return true;
}

// When no free card has a rank, all 13 values are dead and the choice in dealValue is simply
// random.
std::vector<int> CardTableModel::deadValues() const
{
    const std::set<int> faceUp = faceUpValues();
    std::vector<int> dead;
    for (int v = 0; v < 13; ++v)
        if (isValueDead(v, faceUp))
            dead.push_back(v);
    return dead;
}

int CardTableModel::dealValue(bool forTableCard)
{
    // Both numbers are drawn before the branches, so every deal takes at least these two from the
    // pool, whatever the difficulty.
    const int base = popRandom() % 13;
    const int r = popRandom() % 100;
    if (level_ <= 25)
        return helpPercent_ > static_cast<float>(r) ? helpfulValue(forTableCard) : base;
    // A difficulty of -30 helps for r from 0 to 29. A difficulty of 0 never does.
    if (difficulty_ < 1)
        return r < -difficulty_ ? helpfulValue(forTableCard) : base;
    // A difficulty of 40 lets r from 0 to 39 through to the dead ranks.
    if (r >= difficulty_)
        return base;
    const std::vector<int> dead = deadValues();
    if (dead.empty())
        return base;
    return dead[static_cast<size_t>(randomIndex(static_cast<int>(dead.size())))];
}

int CardTableModel::dealSuit()
{
    int suit = eng::random::next() % 4;
    // The bound is inclusive, so the quest suit is taken in 39 of 100 cases.
    if (suitRules_.questSuit >= 0 && eng::random::next() % 100 <= 38)
        suit = suitRules_.questSuit;
    for (CardRef ref : table_)
    {
        const TableCard& c = card(ref);
        if (!c.isFree() || kindOf(c.data) != 29)
            continue;
        // Only the first free bottle counts.
        const int bottle = suitRules_.bottleSuit ? suitRules_.bottleSuit(ref) : -1;
        // The chance grows with the attempts: attempt 3 has 3 * 5 + 35 = 50 percent, and from
        // attempt 13 on it always applies. It comes last and so overrides the quest suit.
        if (bottle >= 0 && bottle <= 3 && eng::random::next() % 100 < attempt_ * 5 + 35)
            suit = bottle;
        break;
    }
    return suit;
}

void CardTableModel::setFace(TableCard& c, int value, int suit)
{
    c.data.num = value;
    // A card with var set, whose rank steps in tickBombsAndRanks, keeps the kind it was laid out
    // with.
    if (c.data.var == 0)
        c.data.t = suit;
}

// --- Queries -----------------------------------------------------------------------------------

bool CardTableModel::canPlayOnWaste(CardRef ref) const
{
    // Nothing matches an empty waste, so obstacles cannot be hit either until a card has landed
    // there.
    if (waste_.empty() || ref < 0 || ref >= cardCount())
        return false;
    const CardData& c = card(ref).data;
    const CardData& w = card(waste_.back()).data;
    const int t = kindOf(c);
    const int u = kindOf(w);
    bool m = false;
    if (isNormalKind(t) && isNormalKind(u))
    {
        m = isNeighbourRank(w.num, c.num);
        // A suit-only card has no rank to compare, so equal suits are enough, whichever of the two
        // cards it is.
        if (t == u && (w.num == CardData::kSuitOnly || c.num == CardData::kSuitOnly))
            m = true;
    }
    // Kind 5 matches whatever lies open. The other way round, an open kind 5 takes only normal
    // cards and kinds 24 and 25.
    if (t == 5)
        m = true;
    if (u == 5 && (isNormalKind(t) || t == 24 || t == 25))
        m = true;
    // Kind 24 pairs with suits 0 and 1 and kind 25 with suits 2 and 3. The rules appear twice
    // because either card may be the one on the waste.
    if (u == 24 && (t == 0 || t == 1 || t == 24))
        m = true;
    if (u == 25 && (t == 2 || t == 3 || t == 25))
        m = true;
    if (t == 24 && (u == 0 || u == 1))
        m = true;
    if (t == 25 && (u == 2 || u == 3))
        m = true;
    // These blockers beat each match above, even that of kind 5.
    return m && c.fl < 1 && c.kind31Flag < 1 && c.s < 1;
}

TapAction CardTableModel::classifyTap(CardRef ref) const
{
    if (ref < 0 || ref >= cardCount())
        return TapAction::Ignored;
    // Stock cards are tested first, because the onTable test below would ignore them.
    if (inStock(ref))
        return TapAction::DrawStock;
    const TableCard& c = card(ref);
    if (c.moveKind == MoveKind::WildBooster || !onTable(ref) || !c.isFree() || c.moving)
        return TapAction::Ignored;
    if (canPlayOnWaste(ref))
    {
        // The order decides which layer a hit removes first. A card with both cl and h set loses
        // its leaves before its hay, and it is played only when no layer is left. The obstacle
        // methods ask classifyTap again, so they follow the same order.
        if (c.data.l == 1)
            return TapAction::ClearWheat;
        if (c.data.cl > 0)
            return TapAction::ClearLeaf;
        if (c.data.h > 0)
            return TapAction::ClearHay;
        if (c.data.tableValue2 > 0)
            return TapAction::BreakIce;
        if (c.data.b > 0)
            return TapAction::ClearBomb;
        if (c.data.tableValue1 >= 1)
            return TapAction::BreakStone;
        return TapAction::Play;
    }
    // Reached only when the card does not match the waste, so these kinds act by themselves
    // without a matching card.
    switch (kindOf(c.data))
    {
    case 8:
        return TapAction::Volcano;
    case 9:
        return TapAction::Sweep;
    case 10:
        return TapAction::KeyBonus;
    case 21:
        // The hit needs a free card of kind 22 as its target. Without one the tap counts as a
        // miss.
        for (CardRef other : table_)
            if (card(other).isFree() && kindOf(card(other).data) == 22)
                return TapAction::HitMole;
        return TapAction::NoMatch;
    case 23:
        return TapAction::ClearFlowers;
    default:
        return TapAction::NoMatch;
    }
}

CardRef CardTableModel::findRemovableCard()
{
    // The list is rebuilt here and read by shakeList, so call this first whenever the table or the
    // waste has changed.
    missed_.clear();
    for (CardRef ref : table_)
    {
        const TableCard& c = card(ref);
        if (c.isFree() && c.data.s < 1 && (canPlayOnWaste(ref) || kindOf(c.data) == 23))
            missed_.push_back(ref);
    }
    if (missed_.empty())
        return kNoCard;
    // Level 1 points at the first match in table order, the other levels at the last.
    return level_ == 1 ? missed_.front() : missed_.back();
}

std::vector<CardRef> CardTableModel::shakeList() const
{
    std::vector<CardRef> list = missed_;
    int moles = 0;
    for (CardRef ref : table_)
        if (card(ref).isFree() && kindOf(card(ref).data) == 22)
            ++moles;
    for (CardRef ref : table_)
        if (card(ref).isFree() && kindOf(card(ref).data) == 21)
            list.insert(list.end(), static_cast<size_t>(moles), ref);
    return list;
}

// --- Moves -------------------------------------------------------------------------------------

void CardTableModel::flipTwoFaces()
{
    // Flipping twice restores the earlier face, which is how undo takes back the flip of a move.
    // Covered cards flip too, so all two-faced cards stay in step.
    for (CardRef ref : table_)
    {
        TableCard& c = card(ref);
        if (c.data.inversed.size() < 2)
            continue;
        c.twoFaceFlipped = !c.twoFaceFlipped;
        const int face = c.data.inversed[c.twoFaceFlipped ? 1 : 0];
        c.data.num = face % 13;
        c.data.t = face / 13;
    }
}

template <class Result> void CardTableModel::tickBombsAndRanks(Result& result)
{
    for (CardRef ref : table_)
    {
        TableCard& c = card(ref);
        if (!c.isFree())
            continue;
        if (c.data.b >= 1)
        {
            // A counter of 1 drops to 0 and explodes in this very step, so such a card appears in
            // both lists.
            --c.data.b;
            result.bombsTicked.push_back(ref);
            if (c.data.b == 0)
                result.bombsExploded.push_back(ref);
        }
        if (c.data.var != 0 && c.data.num >= 0 && c.data.num < 13)
        {
            // A var of 2 steps down and turns 0 into 12, while a var of 1 steps up and turns 12
            // into 0. The added 13 keeps a var of -1 from giving a negative remainder.
            c.data.num = c.data.var == 2 ? (c.data.num + 12) % 13 : (c.data.num + c.data.var + 13) % 13;
            result.ranksStepped.push_back(ref);
        }
    }
}

std::vector<CardRef> CardTableModel::uncoverCards(CardRef ref)
{
    std::vector<CardRef> freed;
    const int id = card(ref).data.id;
    for (CardRef other : table_)
    {
        if (other == ref)
            continue;
        TableCard& c = card(other);
        const auto before = c.covers.size();
        c.covers.erase(std::remove(c.covers.begin(), c.covers.end(), id), c.covers.end());
        // Skips cards that ref did not cover and cards that still have another cover, so only
        // those freed by this very removal go on.
        if (c.covers.size() == before || !c.covers.empty())
            continue;
        const int kind = kindOf(c.data);
        if (isNormalKind(kind) || kind == 31)
        {
            if (c.data.num == CardData::kNoFace)
            {
                // The rank is dealt in a statement of its own, because the order in which call
                // arguments are evaluated is not fixed and both deals use random numbers.
                const int value = dealValue(true);
                setFace(c, value, dealSuit());
            }
            c.faceUp = true;
        }
        else if (c.data.cl > 0)
        {
            // Such a card stays face down but is still reported as freed.
            ENG_LOGI("card table: uncovered card %d of kind %d keeps its leaves", c.data.id, kind);
        }
        else
        {
            c.faceUp = true;
        }
        freed.push_back(other);
    }
    return freed;
}

std::vector<CardRef> CardTableModel::takeOffTable(CardRef ref)
{
    if (!onTable(ref))
        return {};
    // The card must leave table_ before uncoverCards deals new ranks, or it would still count
    // among the free cards that steer the deal.
    removeFromList(table_, ref);
    card(ref).removed = true;
    if (card(ref).keyCard && keyCards_ > 0)
        --keyCards_;
    return uncoverCards(ref);
}

// Reverses uncoverCards with the help of layoutCovers. The rank of a card covered again is kept,
// so it shows the same face when it is next uncovered.
std::vector<CardRef> CardTableModel::restoreCovers(CardRef ref)
{
    std::vector<CardRef> turned;
    const int id = card(ref).data.id;
    for (CardRef other : table_)
    {
        TableCard& c = card(other);
        if (other == ref || std::find(c.layoutCovers.begin(), c.layoutCovers.end(), id) == c.layoutCovers.end())
            continue;
        c.covers.push_back(id);
        // A size of 1 means the card was free until now, so it turns face down. Cards that still
        // have leaves are left as they are.
        if (c.covers.size() == 1 && c.data.cl == 0)
        {
            c.faceUp = false;
            turned.push_back(other);
        }
    }
    return turned;
}

CardTableModel::PlayResult CardTableModel::playToWaste(CardRef ref)
{
    PlayResult result;
    if (!onTable(ref) || !card(ref).isFree() || card(ref).moving)
        return result;
    result.played = true;
    result.streakIndex = streak_;
    TableCard& played = card(ref);
    result.keyCard = played.keyCard;
    if (played.keyCard && keyCards_ > 0)
        --keyCards_;
    // undo reads this mark to send the card back to the table and not to the stock.
    played.moveKind = MoveKind::Table;
    waste_.push_back(ref);
    removeFromList(table_, ref);
    result.uncovered = uncoverCards(ref);

    // Every table play is a move of this attempt, paid or not: quitting after it is a loss.
    notePlayed();
    if (!LevelData::continuousRewardCoins.empty())
    {
        // The streak is read before it is raised, so the first play of a run takes entry 0, and a
        // long run stays on the last entry.
        result.streakCoins = stepped(LevelData::continuousRewardCoins, streak_);
        result.streakScore = stepped(LevelData::continuousRewardScores, streak_);
        streakCoinsCount_ += result.streakCoins;
    }
    // The played card has already left table_, so it keeps the face it was matched with while the
    // others flip. The tick that follows also sees the cards this play has just freed.
    flipTwoFaces();
    tickBombsAndRanks(result);

    TableCard& c = card(ref);
    c.data.w = 0;
    c.data.sf = 0;
    c.data.ti = 0;
    // Without its two faces the card no longer flips, even if undo puts it back on the table.
    c.data.inversed.clear();
    c.moving = true;
    c.faceUp = true;
    ++tableMoves_;
    ++streak_;
    result.tableEmptied = table_.empty();
    return result;
}

void CardTableModel::notePlayed()
{
    // restart clears the flag, so the store is marked once per attempt and not on every move.
    if (hasPlayed_)
        return;
    hasPlayed_ = true;
    // The first move of the attempt marks the level in the store: an app ended from here on
    // counts as the level given up after a move at the next launch.
    LevelData::markMoved(level_);
}

bool CardTableModel::landOnWaste(CardRef ref)
{
    TableCard& c = card(ref);
    c.moving = false;
    c.faceUp = true;
    c.data.st = 0;
    // The rank stops stepping for good, also when the card returns to the table by undo.
    c.data.var = 0;
    return table_.empty();
}

CardTableModel::DrawResult CardTableModel::drawFromStock(bool initial)
{
    DrawResult result;
    if (stock_.empty())
        return result;
    if (!waste_.empty())
    {
        // This refreshes missed_ for shakeList, so the result names the matches the player passed
        // over by drawing.
        findRemovableCard();
        result.shaken = shakeList();
    }
    // The opening draw is not a move, so the two-faced cards keep their first face.
    if (!initial)
        flipTwoFaces();
    streak_ = 0;
    const CardRef ref = stock_.front();
    TableCard& c = card(ref);
    // Cards that already have a rank, such as ones returned by undo, and kinds of 4 and above skip
    // the deal.
    if (c.data.num < 0 && c.data.t < 4)
    {
        int value = dealValue(false);
        // Counting the draws in flight makes sure that only the first of several quick draws is
        // taken as the opening card.
        const bool wasteEmpty = waste_.empty() && drawsInFlight_ == 0;
        if (wasteEmpty && level_ == 1)
            value = 5;
        if (wasteEmpty && level_ == 3)
            value = 9;
        if (wasteEmpty && (level_ == 11 || level_ == 23))
            value = 1;
        if (wasteEmpty && level_ == 501)
            value = 6;
        if (level_ == 2)
        {
            // The drawn card is still in the stock here, so a size of 2 means the last but one and
            // a size of 1 the last.
            if (wasteEmpty || stock_.size() == 2)
                value = 12;
            if (stock_.size() == 1)
                value = 7;
        }
        setFace(c, value, eng::random::range(0, 3));
    }
    stock_.erase(stock_.begin());
    c.moving = true;
    c.faceUp = true;
    // Counted until landStockDraw. In between, undo is refused and endObstacle does not ask for
    // another draw.
    ++drawsInFlight_;
    result.card = ref;
    return result;
}

CardTableModel::LandResult CardTableModel::landStockDraw(CardRef ref)
{
    LandResult result;
    TableCard& c = card(ref);
    // A second landing of the same card finds moving cleared and changes nothing.
    if (!c.moving || c.moveKind != MoveKind::Stock)
        return result;
    // An empty waste also occurs after an obstacle used up the last open card. The replacing draw
    // then counts as no move and ticks no bombs.
    result.initial = waste_.empty();
    if (!result.initial)
    {
        tickBombsAndRanks(result);
        notePlayed();
    }
    waste_.push_back(ref);
    card(ref).moving = false;
    card(ref).faceUp = true;
    if (drawsInFlight_ > 0)
        --drawsInFlight_;
    return result;
}

bool CardTableModel::spendOpenCard(CardRef ref, TapAction action, ObstacleResult& result)
{
    // The tap is classified again, because the card may have changed since it was tapped. A
    // mismatch or an open card still in flight costs nothing.
    if (waste_.empty() || card(waste_.back()).moving || classifyTap(ref) != action)
        return false;
    result.hit = true;
    result.spent = waste_.back();
    // Hitting an obstacle uses up the open card: it leaves the game and the card below it becomes
    // the one to match.
    waste_.pop_back();
    card(result.spent).removed = true;
    return true;
}

CardTableModel::ObstacleResult& CardTableModel::endObstacle(ObstacleResult& result)
{
    if (result.hit)
    {
        result.tableEmptied = table_.empty();
        // A new draw is asked for only when the waste has run dry, nothing is on its way to it and
        // the stock can supply a card.
        result.drawNeeded = waste_.empty() && drawsInFlight_ == 0 && !stock_.empty();
    }
    return result;
}

CardTableModel::ObstacleResult CardTableModel::clearWheat(CardRef ref)
{
    ObstacleResult result;
    if (spendOpenCard(ref, TapAction::ClearWheat, result))
        card(ref).data.l = 0;
    return endObstacle(result);
}

CardTableModel::ObstacleResult CardTableModel::clearLeaf(CardRef ref)
{
    ObstacleResult result;
    // One hit takes one layer, so a card with cl = 2 costs two open cards. Hay and stone work the
    // same way, while wheat and ice go in a single hit.
    if (spendOpenCard(ref, TapAction::ClearLeaf, result))
        --card(ref).data.cl;
    return endObstacle(result);
}

CardTableModel::ObstacleResult CardTableModel::clearHay(CardRef ref)
{
    ObstacleResult result;
    if (spendOpenCard(ref, TapAction::ClearHay, result))
        --card(ref).data.h;
    return endObstacle(result);
}

CardTableModel::ObstacleResult CardTableModel::breakIce(CardRef ref)
{
    ObstacleResult result;
    if (spendOpenCard(ref, TapAction::BreakIce, result))
        card(ref).data.tableValue2 = 0;
    return endObstacle(result);
}

CardTableModel::ObstacleResult CardTableModel::clearBombCard(CardRef ref)
{
    ObstacleResult result;
    if (spendOpenCard(ref, TapAction::ClearBomb, result))
    {
        // The bomb card itself leaves the table.
        result.bombCardOff = true;
        // The card does not go to the waste, so undo cannot bring it back. Its removal may empty
        // the table, which endObstacle reports.
        result.uncovered = takeOffTable(ref);
    }
    return endObstacle(result);
}

CardTableModel::ObstacleResult CardTableModel::breakStone(CardRef ref)
{
    ObstacleResult result;
    if (spendOpenCard(ref, TapAction::BreakStone, result))
        --card(ref).data.tableValue1;
    return endObstacle(result);
}

// --- Undo --------------------------------------------------------------------------------------

bool CardTableModel::canUndo() const
{
    // The lowest waste card stays, so that there is something to match after an undo.
    if (waste_.size() < 2 || drawsInFlight_ > 0)
        return false;
    const TableCard& top = card(waste_.back());
    // The test relies on the numeric order of MoveKind, so a new kind has to be placed with this
    // limit in mind.
    return static_cast<int>(top.moveKind) < 2 && !top.moving;
}

CardTableModel::UndoResult CardTableModel::undo()
{
    UndoResult result;
    if (!canUndo())
        return result;
    const CardRef ref = waste_.back();
    TableCard& c = card(ref);
    result.kind = c.moveKind;
    result.card = ref;
    if (c.moveKind == MoveKind::Table)
    {
        // Only a table play gives back its streak step. Undoing a draw does not restore the streak
        // that the draw ended.
        if (streak_ > 0)
            --streak_;
        if (tableMoves_ > 0)
            --tableMoves_;
        result.coveredAgain = restoreCovers(ref);
        waste_.pop_back();
        // The card returns at the end of table_ and not at its old place, so findRemovableCard may
        // now prefer it.
        table_.push_back(ref);
        if (card(ref).keyCard)
            ++keyCards_;
    }
    else
    {
        waste_.pop_back();
        // Back at the front with its rank kept, the same card comes up again on the next draw.
        stock_.insert(stock_.begin(), ref);
        card(ref).faceUp = false;
    }
    result.undone = true;
    flipTwoFaces();
    return result;
}

// --- End of a table -------------------------------------------------------------------------------

CardTableModel::TableEnd CardTableModel::endOfTable()
{
    if (!table_.empty())
        return TableEnd::NotCleared;
    // A table left empty by its file is passed over, so the level cannot stall on it.
    while (table_.empty())
    {
        // If table 1 of three has no cards, clearing table 0 leads straight to table 2. If the
        // empty one is the last, the level is won.
        if (tableIndex_ + 1 >= LevelData::getTableCount())
            return TableEnd::Won;
        ++tableIndex_;
        layOutTable();
        if (table_.empty())
            ENG_LOGW("card table: level %d table %d has no cards; passed over", level_, tableIndex_);
    }
    return TableEnd::NextTable;
}

CardTableModel::StockPayout CardTableModel::payOutStock() const
{
    StockPayout payout;
    payout.cards = static_cast<int>(stock_.size());
    payout.coinsEach = LevelData::bottomCardRewardCoins;
    // Each card left in the stock earns the same score, chosen by the streak at the end.
    payout.scores.assign(stock_.size(), stepped(LevelData::bottomCardRewardScores, streak_));
    return payout;
}

void CardTableModel::clearWaste()
{
    // The cards stay in cards_ and are only marked, since other refs depend on their positions.
    for (CardRef ref : waste_)
        card(ref).removed = true;
    waste_.clear();
}

// Unlike drawFromStock it deals no rank and counts no draw in flight, so no landing has to follow.
CardRef CardTableModel::takeTopStockCard()
{
    if (stock_.empty())
        return kNoCard;
    const CardRef ref = stock_.front();
    stock_.erase(stock_.begin());
    card(ref).removed = true;
    return ref;
}

CardRef CardTableModel::addWildToWaste()
{
    CardData d;
    d.t = 5;
    // The card goes onto the waste at once, without a landing step. It leaves the streak, the
    // bombs and the played flag untouched.
    const CardRef ref = newCard(d, MoveKind::WildBooster);
    card(ref).faceUp = true;
    waste_.push_back(ref);
    return ref;
}
