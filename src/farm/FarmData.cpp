/*
 * Keeps the farm's state, from cash and level to barn, factories and orders, as one flat list of
 * ints and applies the game's rules to it. Methods turn a product, factory or slot number into a
 * list index and go through get, set and change. Setup fills the list once; after that, production
 * moves finished products from queue to tray by elapsed game time, and generated orders are stored
 * as records that carry their own counts. Changes that belong together are grouped in a store
 * batch. A bad product or factory number reads as a neutral value and is refused with a log line
 * on writing.
 */
#include "src/farm/FarmData.h"

#include "src/core/CoinBalance.h"
#include "src/core/GameUtils.h"
#include "src/core/StarList.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace
{

StarList& configs()
{
    static StarList list("farm_config", FarmData::kConfigCount);
    return list;
}

FarmData::LevelUpHandler& levelUpHandler()
{
    // Built on first use, so a handler can be registered even during static initialisation of
    // another source file.
    static FarmData::LevelUpHandler handler;
    return handler;
}

// Brings 64-bit results back into int range, so an extreme stored value sticks at the limit
// instead of wrapping.
int clampToInt(int64_t v)
{
    return int(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

// None fails this test, so code that accepts an empty position has to allow None separately.
bool validProduct(FarmProductType p)
{
    return int(p) >= 0 && int(p) < FarmData::kProductCount;
}

bool validFactory(FarmFactoryType f)
{
    return int(f) >= 0 && int(f) < FarmData::kFactoryCount;
}

bool checkProduct(FarmProductType p, const char* op)
{
    if (validProduct(p))
        return true;
    ENG_LOGW("FarmData::%s: product %d outside 0..%d ignored", op, int(p), FarmData::kProductCount - 1);
    return false;
}

bool checkFactory(FarmFactoryType f, const char* op)
{
    if (validFactory(f))
        return true;
    ENG_LOGW("FarmData::%s: factory %d outside 0..%d ignored", op, int(f), FarmData::kFactoryCount - 1);
    return false;
}

bool checkPosition(int k, int size, const char* op)
{
    if (k >= 0 && k < size)
        return true;
    ENG_LOGW("FarmData::%s: position %d outside 0..%d ignored", op, k, size - 1);
    return false;
}

/// A stored queue or tray value: a product, or None for -1 and for anything outside the table.
FarmProductType storedProduct(int value, const char* where)
{
    if (value == int(FarmProductType::None) || validProduct(FarmProductType(value)))
        return FarmProductType(value);
    ENG_LOGW("FarmData: stored product %d in a %s reads as empty", value, where);
    return FarmProductType::None;
}

/// Commits a batch of farm writes, so a change of several fields lands whole or not at all.
void commit(eng::KeyValueStore::Batch& batch, const char* what)
{
    // A failed write is only logged; callers carry on and get no result to test.
    if (!batch.commit())
        ENG_LOGE("FarmData: %s could not be written", what);
}

int randomPercent()
{
    return eng::random::next() % 100;
}

} // namespace

// --- state and persistence -----------------------------------------------------------------------

void FarmData::load()
{
    configs().load();
}

void FarmData::save()
{
    configs().save();
}

void FarmData::unload()
{
    configs().unload();
}

int FarmData::get(EFarmConfig slot)
{
    return configs().get(int(slot));
}

void FarmData::set(EFarmConfig slot, int value)
{
    configs().set(int(slot), value);
}

void FarmData::change(EFarmConfig slot, int delta)
{
    configs().change(int(slot), delta);
}

void FarmData::reset()
{
    // A zero in a queue or tray field reads as product 0, not as empty, so setupInitialData has to
    // run after a reset to mark those positions None.
    configs().assign(std::vector<int>(size_t(kConfigCount), 0));
}

void FarmData::setupInitialData()
{
    // An unlocked product 0 marks the farm as already set up, which keeps a later call from
    // overwriting queues and orders or adding the start cash again.
    if (isProductUnlocked(FarmProductType(0)))
        return;
    // Works on a copy of the list; other readers see none of it until the assign below.
    std::vector<int> values = configs().values();
    auto at = [&values](EFarmConfig slot) -> int& { return values[size_t(slot)]; };
    for (int p : initUnlockProducts)
        at(EFarmConfig::ProductUnlocked + p) = 1;
    for (int f = 0; f < kFactoryCount; ++f)
    {
        for (int k = 0; k < kQueueSize; ++k)
            at(EFarmConfig::FactoryQueue + (f * kFactoryStride + k)) = int(FarmProductType::None);
        for (int k = 0; k < kOutputSize; ++k)
            at(EFarmConfig::FactoryOutput + (f * kFactoryStride + k)) = int(FarmProductType::None);
    }
    for (int slot = 0; slot < kOrderSlots; ++slot)
    {
        // Slots lie kOrderRecordSize ints apart, and ints of a slot beyond these 8 keep their
        // former value.
        for (int i = 0; i < 8; ++i)
            at(EFarmConfig::Order + (slot * kOrderRecordSize + i)) = orderData[slot][i];
        at(EFarmConfig::CustomerPicture + slot) = slot;
    }
    at(EFarmConfig::Cash) = clampToInt(int64_t(at(EFarmConfig::Cash)) + kStartCash);
    // One write: an app ended half-way through never finds product 0 unlocked without the rest.
    configs().assign(std::move(values));
    eng::Notifications::instance().post("farm_cash_change");
}

// --- level, experience and cash ------------------------------------------------------------------

int FarmData::levelExp(int level)
{
    // Levels 0 to 18 come from the table. Above that each level needs 500 more: 19 gives (19 - 21)
    // * 500 + 5000 = 4000, and 20 gives 4500.
    if (level >= 0 && level <= 18)
        return upgradeExps[level];
    return clampToInt((int64_t(level) - 21) * 500 + 5000);
}

void FarmData::addCash(int delta)
{
    change(EFarmConfig::Cash, delta);
    eng::Notifications::instance().post("farm_cash_change");
}

void FarmData::addExp(int delta)
{
    {
        eng::KeyValueStore::Batch batch;
        change(EFarmConfig::Exp, delta);
        const int left = level();
        const int need = levelExp(left);
        // The need must be exceeded: with a need of 100, 100 points stay at the level, while 130
        // raise it and leave 30. One call raises the level at most once.
        if (exp() > need)
        {
            // The level's rewards are written with the new level, so an app ended while the
            // popup shows them neither loses nor repeats them; the popup only shows them.
            grantLevelUpRewards(left);
            set(EFarmConfig::Exp, clampToInt(int64_t(exp()) - need));
            change(EFarmConfig::Level, 1);
            // The handler receives the level just left, not the new one, and runs before the batch
            // is committed.
            if (LevelUpHandler& handler = levelUpHandler())
                handler(left);
            else
                ENG_LOGI("FarmData: farm level %d left with no level-up popup to show it", left);
        }
        commit(batch, "an experience grant");
    }
    // Posted once the batch block has closed, whether or not the level changed.
    eng::Notifications::instance().post("farm_exp_change");
}

void FarmData::setLevelUpHandler(LevelUpHandler handler)
{
    levelUpHandler() = std::move(handler);
}

void FarmData::grantLevelUpRewards(int level)
{
    const std::vector<int> row = levelUpRewards(level);
    if (row.size() < 3)
        return;
    // A row holds coins, farm cash and a product to unlock, in that order; a negative product
    // means there is none.
    CoinBalance::addCoins(row[0]);
    addCash(row[1]);
    if (row[2] >= 0)
        unlockProduct(FarmProductType(row[2]));
}

std::vector<int> FarmData::levelUpRewards(int level)
{
    if (level < 0)
    {
        ENG_LOGW("FarmData::levelUpRewards: level %d has no rewards", level);
        return {};
    }
    // Levels past the end of the table repeat its last row.
    const int row = std::min(level, kRewardRows - 1);
    return {upgradeRewards[row][0], upgradeRewards[row][1], upgradeRewards[row][2]};
}

int FarmData::orderExpTarget()
{
    // generateOrder scales this same third by a percentage to get its own target.
    return levelExp(level()) / 3;
}

// --- barn ----------------------------------------------------------------------------------------

int FarmData::barnCount(FarmProductType p)
{
    return validProduct(p) ? get(EFarmConfig::BarnStock + int(p)) : 0;
}

void FarmData::changeBarnCount(FarmProductType p, int delta)
{
    if (checkProduct(p, "changeBarnCount"))
        change(EFarmConfig::BarnStock + int(p), delta);
}

int FarmData::barnTotalCount()
{
    int64_t total = 0;
    // A negative stock counts as 0, so it cannot hide other products: 5 and -3 give 5.
    for (int p = 0; p < kProductCount; ++p)
        total += std::max(0, barnCount(FarmProductType(p)));
    return clampToInt(total);
}

int FarmData::barnCapacity(int barnLevel)
{
    if (barnLevel < 0)
    {
        ENG_LOGW("FarmData::barnCapacity: barn level %d reads as 0", barnLevel);
        barnLevel = 0;
    }
    // Above level 19 each level adds 5: level 20 gives 100 and level 23 gives 115.
    if (barnLevel <= 19)
        return barnData[barnLevel][0];
    return clampToInt((int64_t(barnLevel) - 20) * 5 + 100);
}

int FarmData::barnUpgradeCost(int barnLevel)
{
    if (barnLevel <= 0)
        return 1000;
    if (barnLevel <= 19)
        return barnData[barnLevel][1];
    // Levels past the table keep the cost of its last row.
    return barnData[kBarnRows - 1][1];
}

// --- products ------------------------------------------------------------------------------------

int FarmData::productTime(FarmProductType p)
{
    // The table holds minutes and the result is seconds, so an entry of 5 gives 300. None gets the
    // default, which updateProduction therefore uses for an empty queue position.
    return validProduct(p) ? productProduceTimeAndCost[int(p)][0] * 60 : kDefaultProductSeconds;
}

int FarmData::productCost(FarmProductType p)
{
    return validProduct(p) ? productProduceTimeAndCost[int(p)][1] : kDefaultProductCost;
}

bool FarmData::isProductUnlocked(FarmProductType p)
{
    return validProduct(p) && get(EFarmConfig::ProductUnlocked + int(p)) != 0;
}

void FarmData::unlockProduct(FarmProductType p)
{
    if (checkProduct(p, "unlockProduct"))
        set(EFarmConfig::ProductUnlocked + int(p), 1);
}

const char* FarmData::productIcon(FarmProductType p)
{
    return validProduct(p) ? productIcons[int(p)] : "";
}

// --- factories -----------------------------------------------------------------------------------

int FarmData::factoryField(FarmFactoryType f, EFarmConfig field, int offset)
{
    // The same field of two neighbouring factories lies kFactoryStride ints apart: queue position
    // 3 of factory 2 is FactoryQueue + 2 * kFactoryStride + 3. Nothing is checked here, so callers
    // must validate the factory and offset first, or the index lands in another field.
    return int(field) + int(f) * kFactoryStride + offset;
}

bool FarmData::isFactoryBuilt(FarmFactoryType f)
{
    return validFactory(f) && get(EFarmConfig(factoryField(f, EFarmConfig::FactoryBuilt))) != 0;
}

void FarmData::setFactoryBuilt(FarmFactoryType f)
{
    if (checkFactory(f, "setFactoryBuilt"))
        set(EFarmConfig(factoryField(f, EFarmConfig::FactoryBuilt)), 1);
}

FarmProductType FarmData::queueProduct(FarmFactoryType f, int k)
{
    if (!validFactory(f) || k < 0 || k >= kQueueSize)
        return FarmProductType::None;
    return storedProduct(get(EFarmConfig(factoryField(f, EFarmConfig::FactoryQueue, k))), "queue");
}

void FarmData::setQueueProduct(FarmFactoryType f, int k, FarmProductType p)
{
    if (!checkFactory(f, "setQueueProduct") || !checkPosition(k, kQueueSize, "setQueueProduct"))
        return;
    // None is let through because writing it is how a position is emptied.
    if (p != FarmProductType::None && !checkProduct(p, "setQueueProduct"))
        return;
    set(EFarmConfig(factoryField(f, EFarmConfig::FactoryQueue, k)), int(p));
}

FarmProductType FarmData::outputProduct(FarmFactoryType f, int k)
{
    if (!validFactory(f) || k < 0 || k >= kOutputSize)
        return FarmProductType::None;
    return storedProduct(get(EFarmConfig(factoryField(f, EFarmConfig::FactoryOutput, k))), "tray");
}

void FarmData::setOutputProduct(FarmFactoryType f, int k, FarmProductType p)
{
    if (!checkFactory(f, "setOutputProduct") || !checkPosition(k, kOutputSize, "setOutputProduct"))
        return;
    if (p != FarmProductType::None && !checkProduct(p, "setOutputProduct"))
        return;
    set(EFarmConfig(factoryField(f, EFarmConfig::FactoryOutput, k)), int(p));
}

int FarmData::productionStartTime(FarmFactoryType f)
{
    // Zero also means that no production is running; updateProduction then delivers nothing.
    return validFactory(f) ? get(EFarmConfig(factoryField(f, EFarmConfig::FactoryStartTime))) : 0;
}

void FarmData::setProductionStartTime(FarmFactoryType f, int gameTime)
{
    if (checkFactory(f, "setProductionStartTime"))
        set(EFarmConfig(factoryField(f, EFarmConfig::FactoryStartTime)), gameTime);
}

// This getter can write: a stored count below the minimum, such as the 0 left by a reset, is
// replaced by kMinQueueSlots. A count above kQueueSize is capped in the result only.
int FarmData::queueSlotCount(FarmFactoryType f)
{
    if (!validFactory(f))
        return kMinQueueSlots;
    const EFarmConfig slot = EFarmConfig(factoryField(f, EFarmConfig::FactoryQueueSlots));
    const int stored = get(slot);
    if (stored < kMinQueueSlots)
    {
        set(slot, kMinQueueSlots);
        return kMinQueueSlots;
    }
    return std::min(stored, kQueueSize);
}

void FarmData::setQueueSlotCount(FarmFactoryType f, int count)
{
    if (checkFactory(f, "setQueueSlotCount"))
        set(EFarmConfig(factoryField(f, EFarmConfig::FactoryQueueSlots)), count);
}

int FarmData::queueSlotCost(FarmFactoryType f, int k)
{
    // Positions 0 and 1 cost nothing. The price table starts at position 2, so position 3 reads
    // column 1.
    if (!validFactory(f) || k < 2 || k >= kQueueSize)
        return 0;
    return factoryExtendCosts[int(f)][k - 2];
}

int FarmData::firstFreeQueueSlot(FarmFactoryType f)
{
    if (!validFactory(f))
        return -1;
    // The search ends at the usable count, so -1 can mean full at the present size while
    // kQueueSize is larger.
    const int usable = queueSlotCount(f);
    for (int k = 0; k < usable; ++k)
        if (queueProduct(f, k) == FarmProductType::None)
            return k;
    return -1;
}

int FarmData::firstFreeOutputSlot(FarmFactoryType f)
{
    if (!validFactory(f))
        return -1;
    for (int k = 0; k < kOutputSize; ++k)
        if (outputProduct(f, k) == FarmProductType::None)
            return k;
    return -1;
}

int FarmData::outputCount(FarmFactoryType f)
{
    int count = 0;
    for (int k = 0; validFactory(f) && k < kOutputSize; ++k)
        if (outputProduct(f, k) != FarmProductType::None)
            ++count;
    return count;
}

bool FarmData::isOutputFull(FarmFactoryType f)
{
    // firstFreeOutputSlot also returns -1 for a bad factory, which would look like a full tray
    // without the first test.
    return validFactory(f) && firstFreeOutputSlot(f) < 0;
}

bool FarmData::isOutputEmpty(FarmFactoryType f)
{
    return outputCount(f) == 0;
}

bool FarmData::canProduce(FarmFactoryType f)
{
    // A bad factory ends here too, since queueProduct then returns None.
    return queueProduct(f, 0) != FarmProductType::None && firstFreeOutputSlot(f) >= 0;
}

void FarmData::compactQueue(FarmFactoryType f)
{
    if (!checkFactory(f, "compactQueue"))
        return;
    // Moves products to the front and keeps their order: None, 4, None, 7 becomes 4, 7, None,
    // None. The queue is read completely before the first write, so no product is overwritten
    // unread.
    const int usable = queueSlotCount(f);
    std::vector<FarmProductType> queued;
    for (int k = 0; k < usable; ++k)
        if (FarmProductType p = queueProduct(f, k); p != FarmProductType::None)
            queued.push_back(p);
    eng::KeyValueStore::Batch batch;
    for (int k = 0; k < usable; ++k)
        setQueueProduct(f, k, k < int(queued.size()) ? queued[size_t(k)] : FarmProductType::None);
    commit(batch, "a compacted queue");
}

void FarmData::updateProduction()
{
    for (int f = 0; f < kFactoryCount; ++f)
        if (isFactoryBuilt(FarmFactoryType(f)))
            updateProduction(FarmFactoryType(f));
}

void FarmData::updateProduction(FarmFactoryType f)
{
    if (!checkFactory(f, "updateProduction"))
        return;
    // A product leaves the queue, lands in the tray and moves the start time in one batch, so an
    // app ended in between neither loses it nor makes it twice.
    eng::KeyValueStore::Batch batch;
    const int usable = queueSlotCount(f);
    int start = productionStartTime(f);
    if (start != 0)
    {
        const int now = getGameTime();
        // Treats the queue as one timeline, so several products finished since the last call are
        // delivered together. With start 1000, durations 60 and 120 and now 1100, the first is
        // done and start becomes 1060; the second has had 40 seconds and ends the loop.
        for (int k = 0; k < usable; ++k)
        {
            const FarmProductType p = queueProduct(f, k);
            const int duration = productTime(p);
            if (int64_t(now) - start < duration)
                break;
            const int free = firstFreeOutputSlot(f);
            // start is not moved in this case, so the waiting product still counts as finished
            // when a later call finds a free tray place.
            if (free < 0)
                continue; // the tray is full: the product waits in the queue
            if (p != FarmProductType::None)
                setOutputProduct(f, free, p);
            setQueueProduct(f, k, FarmProductType::None);
            // Moves on by the duration rather than to now, so the time left over counts for the
            // next product.
            start = clampToInt(int64_t(start) + duration);
            setProductionStartTime(f, start);
        }
    }
    // Delivered products leave gaps at the front, while canProduce looks for the next one at
    // position 0.
    compactQueue(f);
    commit(batch, "a production step");
}

const char* FarmData::factoryIcon(FarmFactoryType f, bool flag)
{
    return validFactory(f) ? factoryIcons[int(f)][flag ? 1 : 0] : "";
}

// --- orders --------------------------------------------------------------------------------------

bool FarmData::isValidOrderRecord(const std::vector<int>& record)
{
    // A record is the number of kinds, a product and count for each kind, the number of rewards,
    // then an item and amount for each reward. Ints after that are ignored, because stored records
    // are read at full slot length.
    if (record.empty())
        return false;
    const int kinds = record[0];
    if (kinds < 0 || kinds > kMaxOrderKinds)
        return false;
    // With 2 kinds the reward count sits at index 5, and 2 rewards then need 5 + 1 + 4 = 10 ints.
    // The bounds on kinds above keep this index from being computed from a damaged count.
    const size_t rewardsAt = size_t(1 + 2 * kinds);
    if (rewardsAt >= record.size())
        return false;
    const int rewards = record[rewardsAt];
    return rewards >= 0 && rewards <= kMaxOrderRewards && rewardsAt + 1 + size_t(2 * rewards) <= record.size();
}

std::vector<int> FarmData::getOrder(int slot)
{
    if (slot < 0 || slot >= kOrderSlots)
        return {};
    std::vector<int> record;
    record.reserve(kOrderRecordSize);
    for (int i = 0; i < kOrderRecordSize; ++i)
        record.push_back(get(EFarmConfig::Order + (slot * kOrderRecordSize + i)));
    // A slot of zeros passes as an order with no kinds and no rewards, and comes back as a
    // full-length record, not an empty vector.
    if (!isValidOrderRecord(record))
    {
        ENG_LOGW("FarmData::getOrder: the stored order of slot %d (%d kinds) is damaged and reads as empty", slot,
                 record[0]);
        return {};
    }
    return record;
}

void FarmData::saveOrder(int slot, const std::vector<int>& record)
{
    if (!checkPosition(slot, kOrderSlots, "saveOrder"))
        return;
    if (record.size() > size_t(kOrderRecordSize))
    {
        ENG_LOGW("FarmData::saveOrder: a record of %zu ints does not fit slot %d; not saved", record.size(), slot);
        return;
    }
    eng::KeyValueStore::Batch batch;
    // Writes only the ints given. Leftovers of a longer earlier order stay behind them and do no
    // harm, since the counts mark where the record ends. An empty record changes nothing.
    for (size_t i = 0; i < record.size(); ++i)
        set(EFarmConfig::Order + (slot * kOrderRecordSize + int(i)), record[i]);
    commit(batch, "an order");
}

int FarmData::drawOrderKindCount()
{
    const int r = randomPercent();
    // Results 0 to 64 give one kind, 65 to 92 two and 93 to 99 three, so 65, 28 and 7 results in
    // 100.
    return r < 65 ? 1 : r < 93 ? 2 : 3;
}

FarmProductType FarmData::pickOrderProduct()
{
    // pool gathers the unlocked products of built factories. next gathers the product that follows
    // the last unlocked one in a factory, so an order can ask for something still locked.
    std::vector<int> pool;
    std::vector<int> next;
    for (int f = 0; f < kFactoryCount; ++f)
    {
        const FarmFactoryType factory = FarmFactoryType(f);
        if (!isFactoryBuilt(factory))
            continue;
        int last = -1;
        for (int k = 0; k < kProductsPerFactory; ++k)
            if (isProductUnlocked(productOf(factory, k)))
            {
                pool.push_back(int(productOf(factory, k)));
                last = k;
            }
        // If positions 0 and 1 are unlocked, last is 1 and position 2 is added. A factory with
        // nothing unlocked has last at -1 and adds nothing.
        if (last == 0 || last == 1)
            next.push_back(int(productOf(factory, last + 1)));
    }
    if (pool.empty())
        return FarmProductType::None;
    const int r = eng::random::next();
    // A remainder of 0 to 19 draws from next and 20 to 99 from pool. An empty next falls back to
    // pool, which holds at least one product here.
    const std::vector<int>& from = (r % 100 > 19 || next.empty()) ? pool : next;
    return FarmProductType(from[size_t(eng::random::next()) % from.size()]);
}

std::vector<int> FarmData::generateOrder()
{
    const int picks = drawOrderKindCount();
    std::vector<int> kinds;
    for (int i = 0; i < picks; ++i)
    {
        const FarmProductType p = pickOrderProduct();
        if (p == FarmProductType::None)
        {
            ENG_LOGW("FarmData::generateOrder: no built factory has an unlocked product; no order");
            return {};
        }
        // A product drawn twice is kept once, so an order can have fewer kinds than picks.
        if (std::find(kinds.begin(), kinds.end(), int(p)) == kinds.end())
            kinds.push_back(int(p));
    }

    const int percent = randomPercent() < 20 ? 20 : randomPercent();
    // The third is an integer division and the product is cut to a whole number: a need of 1000
    // gives 333, and 50 percent of that gives 166.
    const int64_t target = int64_t(percent / 100.0 * double(levelExp(level()) / 3));

    std::vector<int> counts(kinds.size(), 0);
    int64_t expTotal = 0;
    int64_t coinTotal = 0;
    // Units are added only through this lambda, which keeps the counts in step with the experience
    // and coin totals.
    auto addUnit = [&](size_t i)
    {
        ++counts[i];
        expTotal += orderDataSingle[kinds[i]][5];
        coinTotal += orderDataSingle[kinds[i]][7];
    };
    // One unit of each kind comes first, so no kind ends up with a count of 0, even if this
    // already passes the target.
    for (size_t i = 0; i < kinds.size(); ++i)
        addUnit(i);
    // A farm level far beyond play (a damaged store) must not hold the frame in this loop.
    constexpr int kMaxPasses = 100000;
    // Each pass gives every kind an even chance of one more unit. The target is tested between
    // passes, so the total can overshoot it.
    for (int pass = 1; expTotal < target && pass < kMaxPasses; ++pass)
        for (size_t i = 0; i < kinds.size(); ++i)
            if (randomPercent() < 50)
                addUnit(i);

    int boosterRow = -1;
    if (randomPercent() < 50)
    {
        const int row = eng::random::next() % kBoosterRows;
        // The booster is paid for out of the order's coins and must cost less than half of them:
        // with 200 coins a price of 90 leaves 110, while a price of 100 is refused.
        if (orderBoosterPrice[row][2] < coinTotal / 2)
        {
            boosterRow = row;
            coinTotal -= orderBoosterPrice[row][2];
        }
    }

    // The order of these pushes has to match what isValidOrderRecord reads.
    std::vector<int> record;
    record.push_back(int(kinds.size()));
    for (size_t i = 0; i < kinds.size(); ++i)
    {
        record.push_back(kinds[i]);
        record.push_back(counts[i]);
    }
    // Experience and coins are the two fixed rewards and a booster is the third. One kind without
    // a booster takes 8 ints; three kinds with one take 14, which still has to fit
    // kOrderRecordSize for saveOrder to accept it.
    record.push_back(boosterRow >= 0 ? 3 : 2);
    record.insert(record.end(), {kExpItem, clampToInt(expTotal), kCoinsItem, clampToInt(coinTotal)});
    if (boosterRow >= 0)
        record.insert(record.end(), {orderBoosterPrice[boosterRow][0], orderBoosterPrice[boosterRow][1]});
    return record;
}

const char* FarmData::customerPicture(int i)
{
    // An index outside the table falls back to picture 0.
    return customerPictures[(i >= 0 && i < kCustomerPictureCount) ? i : 0];
}
