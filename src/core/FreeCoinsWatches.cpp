/*
 * Keeps the number of watches and the start of the refill clock in the key-value store, with a
 * start of 0 meaning a stopped clock. checkRenew turns elapsed time into watches and should run
 * before the count is shown or spent, since left only reads what is stored.
 */
#include "src/core/FreeCoinsWatches.h"

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>

int FreeCoinsWatches::left()
{
    const int stored = eng::KeyValueStore::shared().getInt(kLeftKey, kMaxWatches);
    if (stored < 0 || stored > kMaxWatches)
    {
        ENG_LOGW("FreeCoinsWatches: stored %s %d is outside 0..%d", kLeftKey, stored, kMaxWatches);
        return std::clamp(stored, 0, kMaxWatches);
    }
    return stored;
}

int FreeCoinsWatches::startTime()
{
    const int stored = eng::KeyValueStore::shared().getInt(kStartKey, 0);
    if (stored < 0)
    {
        // A negative start would never run: with no watch left the offer would stay empty for good.
        ENG_LOGW("FreeCoinsWatches: stored %s %d is negative; the clock counts as stopped", kStartKey, stored);
        return 0;
    }
    return stored;
}

void FreeCoinsWatches::store(int left, int start)
{
    eng::KeyValueStore& kv = eng::KeyValueStore::shared();
    // Each key is written only when its value changes, so repeated checkRenew calls cause no
    // needless writes.
    if (kv.getInt(kLeftKey, kMaxWatches) != left)
        kv.setInt(kLeftKey, left);
    if (kv.getInt(kStartKey, 0) != start)
        kv.setInt(kStartKey, start);
}

void FreeCoinsWatches::checkRenew(int now)
{
    int count = left();
    int start = startTime();
    if (start == 0)
    {
        if (count == 0)
            start = now;
    }
    else if (now < start)
    {
        // The clock was set back: stop the clock, or restart it now when no watch is left.
        start = count == 0 ? now : 0;
    }
    else if (count < kMaxWatches)
    {
        // With 1 watch left, start 1000 and now 8500, two full hours have passed: the count
        // becomes 3 and the start 8200, which keeps the 300 seconds already run towards the next
        // watch.
        const long long hours = ((long long)now - start) / kRefillSeconds;
        const int used = kMaxWatches - count;
        if (hours < used)
        {
            count += int(hours);
            start += int(hours) * kRefillSeconds;
        }
        else
        {
            count = kMaxWatches;
        }
        if (count == kMaxWatches)
            start = 0;
    }
    store(count, start);
}

void FreeCoinsWatches::spend(int now)
{
    int count = left();
    int start = startTime();
    if (count <= 0)
        return;
    // Spending an earlier watch leaves the clock as it is.
    if (count <= 1)
        start = now;
    store(count - 1, start);
}

int FreeCoinsWatches::secondsToNext(int now)
{
    // A stopped clock has start 0, so from game time 3601 on the result is held at -1.
    const long long seconds = (long long)startTime() + kRefillSeconds - now;
    return int(std::clamp<long long>(seconds, -1, kRefillSeconds));
}
