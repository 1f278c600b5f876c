#include "src/cardgame/LevelData.h"

#include "engine/storage/KeyValueStore.h"

#include <algorithm>

namespace
{
constexpr const char* kLevelKey = "card_level";
}

int LevelData::level()
{
    return std::clamp(eng::KeyValueStore::shared().getInt(kLevelKey, 1), 1, kMaxLevel);
}

void LevelData::setLevel(int n)
{
    eng::KeyValueStore::shared().setInt(kLevelKey, n);
}
