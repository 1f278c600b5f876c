/*
 * Keeps the card level in the key-value store; the range is applied on reading, not writing.
 */
#include "src/core/PlayerLevel.h"

#include "engine/storage/KeyValueStore.h"

#include <algorithm>

int PlayerLevel::level()
{
    return std::clamp(eng::KeyValueStore::shared().getInt(kLevelKey, kFirstLevel), kFirstLevel, kMaxLevel);
}

void PlayerLevel::setLevel(int n)
{
    eng::KeyValueStore::shared().setInt(kLevelKey, n);
}
