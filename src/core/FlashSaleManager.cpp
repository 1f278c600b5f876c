/*
 * Keeps the flash sale's whole state in the key-value store: the end time, the kind, a flag for
 * the opened popup and one start counter per kind. checkStart decides whether a sale is due and
 * lets reset write a new one; the remaining methods derive their answers from those keys. A popup
 * chain asks shouldShowPopup first and then calls show, which sets the flag so that the same sale
 * is not offered again.
 */
#include "src/core/FlashSaleManager.h"

#include "src/core/PlayerLevel.h"
#include "src/core/MapScene.h"
#include "src/core/GameUtils.h"

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <string>

namespace
{

constexpr const char* kEndKey = "sales_endtime";
constexpr const char* kTypeKey = "sales_type";
constexpr const char* kCanShowKey = "sales_canshow";

eng::KeyValueStore& store()
{
    return eng::KeyValueStore::shared();
}

std::string showCountKey(ESalesType kind)
{
    return "sales_show_times" + std::to_string(int(kind));
}

/// The stored end: a double, truncated; a value outside the int range reads as 0 (no sale).
long long storedEnd()
{
    const double end = store().getDouble(kEndKey, 0.0);
    // The negated test also catches NaN, for which both comparisons are false.
    if (!(end > -2147483648.0 && end < 2147483648.0))
    {
        ENG_LOGW("\"%s\": stored value %g is no game time; read as 0", kEndKey, end);
        return 0;
    }
    return static_cast<long long>(end);
}

} // namespace

int FlashSaleManager::popupNumber(ESalesType kind)
{
    static constexpr int kPopups[kKindCount] = {7, 8, 9, 10, 11, 21, 25};
    const int k = int(kind);
    return k >= 0 && k < kKindCount ? kPopups[k] : -1;
}

bool FlashSaleManager::checkStart()
{
    if (PlayerLevel::level() < kMinLevel)
        return false;
    const long long now = getGameTime();
    const long long end = storedEnd();
    // A sale that ended at 1000000 blocks a new one through 1086399; at 1086400 the difference is
    // 86400 and the next sale starts.
    if (end == 0 || now - end > kPauseSeconds - 1 || (end > now && end - now > kSaleSeconds))
    {
        reset();
        return true;
    }
    return false;
}

void FlashSaleManager::reset()
{
    int chosen = 0;
    int least = 10000000;
    for (int k = 0; k < kKindCount; ++k)
    {
        const int count = getShowCount(ESalesType(k));
        // The strict comparison gives a tie to the lowest kind: counts 2, 1, 1 choose kind 1.
        if (count < least)
        {
            least = count;
            chosen = k;
        }
    }
    eng::KeyValueStore::Batch batch;
    // 0 means that the popup of this sale has not been opened yet.
    store().setInt(kCanShowKey, 0);
    store().setInt(kTypeKey, chosen);
    // The count rises when the sale starts, whether or not its popup is ever opened.
    addShowCount(ESalesType(chosen));
    store().setDouble(kEndKey, double(getGameTime()) + kSaleSeconds);
    batch.commit();
}

int FlashSaleManager::getSecondsLeft()
{
    const long long left = storedEnd() - getGameTime();
    // An end more than 1800 seconds ahead counts as no running sale until checkStart replaces it.
    return left > 0 && left <= kSaleSeconds ? int(left) : -1;
}

bool FlashSaleManager::shouldShowPopup()
{
    return getSecondsLeft() > 0 && store().getInt(kCanShowKey, 0) == 0;
}

void FlashSaleManager::show()
{
    store().setInt(kCanShowKey, 1);
    openSaleLayer();
}

void FlashSaleManager::openSaleLayer()
{
    const int kind = getSaleType();
    // The stored number is checked before it becomes an ESalesType, because popupNumber would
    // answer -1 for it.
    if (kind < 0 || kind >= kKindCount)
    {
        ENG_LOGW("\"%s\" holds unknown sale kind %d; no popup", kTypeKey, kind);
        return;
    }
    MapScene::showStartPopup(popupNumber(ESalesType(kind)));
}

int FlashSaleManager::getSaleType()
{
    return store().getInt(kTypeKey, 0);
}

int FlashSaleManager::getShowCount(ESalesType kind)
{
    return store().getInt(showCountKey(kind), 0);
}

void FlashSaleManager::addShowCount(ESalesType kind)
{
    store().setInt(showCountKey(kind), getShowCount(kind) + 1);
}
