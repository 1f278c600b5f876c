#include "src/core/CoinBalance.h"

#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <climits>

int CoinBalance::count()
{
    // A balance stored negative by an older build or by hand reads as 0, like the rule says.
    return std::max(0, eng::KeyValueStore::shared().getInt(kKey, kStartCoins));
}

void CoinBalance::addCoins(int n)
{
    const long long sum = static_cast<long long>(count()) + n;
    eng::KeyValueStore::shared().setInt(kKey, int(std::clamp<long long>(sum, 0, INT_MAX)));
    eng::Notifications::instance().post(kChangedNotification);
}
