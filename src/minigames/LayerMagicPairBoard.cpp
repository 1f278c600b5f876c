#include "src/minigames/LayerMagicPairBoard.h"

#include "engine/storage/KeyValueStore.h"

#include <array>
#include <string>

namespace
{
constexpr int kFirstBoosters = 2;
constexpr int kFirstLevel = 1;
constexpr int kFirstTickets = 30;
constexpr std::array<int, 8> kMoves = {5, 7, 8, 8, 10, 10, 12, 12};

int slotIndex(MagicPairConfig slot)
{
    return static_cast<int>(slot);
}
} // namespace

void LayerMagicPairBoard::loadConfigs()
{
    const std::string stored = eng::KeyValueStore::shared().getString(kConfigKey);
    configs.load();
    if (StarList::parse(stored, 0).values.size() >= size_t(kConfigCount))
        return;
    std::vector<int> values = configs.values();
    values[size_t(slotIndex(MagicPairConfig::Boosters))] = kFirstBoosters;
    values[size_t(slotIndex(MagicPairConfig::Level))] = kFirstLevel;
    values[size_t(slotIndex(MagicPairConfig::Tickets))] = kFirstTickets;
    configs.assign(std::move(values));
}

void LayerMagicPairBoard::ensureLoaded()
{
    if (!configs.isLoaded())
        loadConfigs();
}

void LayerMagicPairBoard::saveConfigs()
{
    ensureLoaded();
    configs.save();
}

int LayerMagicPairBoard::readConfig(MagicPairConfig slot)
{
    ensureLoaded();
    return configs.get(slotIndex(slot));
}

void LayerMagicPairBoard::saveConfig(MagicPairConfig slot, int value)
{
    ensureLoaded();
    configs.set(slotIndex(slot), value);
}

int LayerMagicPairBoard::getBoosterCount()
{
    return readConfig(MagicPairConfig::Boosters);
}

int LayerMagicPairBoard::getMovesForLevel()
{
    const int level = readConfig(MagicPairConfig::Level);
    return level >= 1 && level <= int(kMoves.size()) ? kMoves[size_t(level - 1)] : kMoves[0];
}

void LayerMagicPairBoard::reset()
{
    ensureLoaded();
    std::vector<int> values = configs.values();
    values[size_t(slotIndex(MagicPairConfig::Tickets))] = kFirstTickets;
    values[size_t(slotIndex(MagicPairConfig::Boosters))] = kFirstBoosters;
    values[size_t(slotIndex(MagicPairConfig::Level))] = kFirstLevel;
    configs.assign(std::move(values));
}

LayerMagicPairBoard* LayerMagicPairBoard::create()
{
    return eng::makeObject<LayerMagicPairBoard>();
}

bool LayerMagicPairBoard::init()
{
    return Node::init();
}
