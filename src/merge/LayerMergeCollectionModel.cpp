// The merge collection's bits: discovered items, opened chests and the chests' rewards.

#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LayerChestOpen.h"
#include "src/core/NodeCoins.h"
#include "src/merge/ItemMergeChest.h"
#include "src/merge/LayerMergeBuild.h"
#include "src/merge/LayerMergeCollection.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/scene/Notifications.h"
#include "engine/storage/KeyValueStore.h"

#include <array>
#include <string>

namespace
{
constexpr const char* kUnlockKey = "merge_item_unlock";
constexpr const char* kClaimKey = "merge_item_claim";
// Coins of a chest by level 1..16; level 5 pays a merge chest instead.
constexpr std::array<int, 17> kChestCoins = {0,     0,     0,      500,    0,      0,      1800,   2500,  5000,
                                             8000,  12000, 22000,  45000,  80000,  150000, 280000, 600000};

// Types count from 0, so chain 15 needs 16 sets: its level 16 is bit 17 * 15 + 16 = 271, the last
// of 272.
size_t bitCount()
{
    return size_t(MergeConfig::getCollectionSetCount()) * 17;
}

// Each type owns 17 places, for levels 0 to 16: type 2, level 3 is bit 37. The level has to stay
// within that range, since level 17 of type 2 would give 51, the place of type 3, level 0.
size_t bitOf(int type, int level)
{
    return size_t(17 * type + level);
}

/// Every piece of the stored string as a bit ("1" is set), padded with unset bits.
void loadBits(std::vector<bool>& bits, const char* key)
{
    // A bit is known only by its position: "1*0*1" sets bits 0 and 2. Padding goes at the end, so
    // bits saved under a smaller set count keep their places, and a longer stored list is kept
    // whole.
    bits.clear();
    const std::string text = eng::KeyValueStore::shared().getString(key);
    if (!text.empty())
        for (const std::string& piece : splitString(text, "*", false))
            bits.push_back(parseIntLikeAtoi(piece) == 1);
    while (bits.size() < bitCount())
        bits.push_back(false);
}

void saveBits(const std::vector<bool>& bits, const char* key)
{
    std::string text;
    text.reserve(bits.size() * 2);
    for (size_t i = 0; i < bits.size(); ++i)
    {
        if (i > 0)
            text += '*';
        text += bits[i] ? '1' : '0';
    }
    eng::KeyValueStore::shared().setString(key, text);
}
} // namespace

std::vector<bool>& LayerMergeCollection::unlocks()
{
    static std::vector<bool> bits;
    return bits;
}

std::vector<bool>& LayerMergeCollection::claims()
{
    static std::vector<bool> bits;
    return bits;
}

// The size tells whether a list is loaded: it is too short before the first load, after an unload
// or a reset, and when the set count grows. Reading again then loses nothing, as markSeen and
// claimChest save each change at once.
void LayerMergeCollection::ensureLoaded()
{
    if (unlocks().size() < bitCount())
        loadUnlocks();
    if (claims().size() < bitCount())
        loadClaims();
}

void LayerMergeCollection::loadUnlocks()
{
    loadBits(unlocks(), kUnlockKey);
}

void LayerMergeCollection::saveUnlocks()
{
    saveBits(unlocks(), kUnlockKey);
}

void LayerMergeCollection::loadClaims()
{
    loadBits(claims(), kClaimKey);
}

void LayerMergeCollection::saveClaims()
{
    saveBits(claims(), kClaimKey);
}

void LayerMergeCollection::unload()
{
    unlocks().clear();
    claims().clear();
}

void LayerMergeCollection::markSeen(int type, int level, bool seen)
{
    if (type < 0 || level < 0)
        return;
    ensureLoaded();
    const size_t bit = bitOf(type, level);
    std::vector<bool>& bits = unlocks();
    // An item already marked ends here, which spares rewriting the whole list at each repeat
    // sighting.
    if (bit >= bits.size() || bits[bit] == seen)
        return;
    bits[bit] = seen;
    saveUnlocks();
    eng::Notifications::instance().post(kChangedNotification);
}

bool LayerMergeCollection::isUnlocked(int type, int level)
{
    if (type < 0 || level < 0)
        return false;
    ensureLoaded();
    const size_t bit = bitOf(type, level);
    return bit < unlocks().size() && unlocks()[bit];
}

bool LayerMergeCollection::isClaimed(int type, int level)
{
    if (type < 0 || level < 0)
        return false;
    ensureLoaded();
    const size_t bit = bitOf(type, level);
    return bit < claims().size() && claims()[bit];
}

bool LayerMergeCollection::isChestLevel(int level)
{
    return level == 3 || level >= 5;
}

// Levels without a coin chest and levels beyond 16 give 0; level 7 gives 2500.
int LayerMergeCollection::chestCoins(int level)
{
    return level >= 0 && level < int(kChestCoins.size()) ? kChestCoins[size_t(level)] : 0;
}

int LayerMergeCollection::getChestCount()
{
    // A chain whose top level is 7, with all items seen and no chest claimed, adds four: levels 3,
    // 5, 6 and 7. The cap of 16 keeps the loop within the chain's own 17 bits.
    int n = 0;
    for (int t = 1; t <= kChains; ++t)
        for (int level = 1; level <= NodeMergeItem::getMaxLevel(t) && level <= 16; ++level)
            if (isChestLevel(level) && isUnlocked(t, level) && !isClaimed(t, level))
                ++n;
    return n;
}

bool LayerMergeCollection::claimChest(int type, int level, eng::Node* popupParent)
{
    // The claim bit set further down makes a second call stop here, so a chest pays once.
    if (type < 1 || type > kChains || !isChestLevel(level) || !isUnlocked(type, level) || isClaimed(type, level))
        return false;
    // The reward, the extra chest of level 5 and the claim reach the store together.
    eng::KeyValueStore::Batch batch;
    const GameItem item = level == 5 ? GameItem::MergeChest0 : GameItem::Coins;
    const int count = level == 5 ? 1 : chestCoins(level);
    // Exactly one branch pays: the popup does it when the item is added, so adding the count there
    // as well would pay twice.
    if (popupParent != nullptr)
    {
        LayerChestOpen* popup = LayerChestOpen::create();
        popupParent->addChild(popup, 0, "LayerChestReward1");
        popup->setEndPosition(NodeCoins::endPos);
        popup->addRewardItem(item, count); // paid as it is added
    }
    else
        GameItemStore::addCount(item, count);
    if (level == 5)
        ItemMergeChest::addChests(1, 0);
    claims()[bitOf(type, level)] = true;
    saveClaims();
    batch.commit();
    // Posted after the commit, so listeners find the reward and the claim already in place.
    eng::Notifications::instance().post(kChangedNotification);
    return true;
}

int LayerMergeCollection::getContentHeight()
{
    constexpr std::array<int, 4> kHeights = {3229, 4113, 4876, 5870};
    const int i = LayerMergeBuild::index();
    return kHeights[size_t(std::min(i, 3))];
}

void LayerMergeCollection::reset()
{
    // With both lists emptied here, the next access reads the store instead of showing bits from
    // the run before.
    unlocks().clear();
    claims().clear();
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    eng::KeyValueStore::Batch batch(store);
    store.setString(kClaimKey, "");
    store.setString(kUnlockKey, "");
    batch.commit();
}
