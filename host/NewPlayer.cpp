#include "host/NewPlayer.h"

#include "engine/storage/KeyValueStore.h"
#include "src/cardgame/LevelData.h"
#include "src/core/GameUtils.h"
#include "src/events/LayerDailyFlower.h"
#include "src/events/LayerPiggyBank.h"
#include "src/farm/FarmMapLayer.h"
#include "src/merge/MergeConfig.h"
#include "src/core/StarBalance.h"

#include <string>

namespace host
{

bool storeSettledPlayer(int level)
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    eng::KeyValueStore::Batch batch(store);
    store.setInt(LevelData::kLevelKey, level);
    // The guides and first-run offers, each at the step after its last one.
    std::string farm = "0*0*12"; // the farm map's guide done, the rest of its fields as new
    for (int field = 3; field < FarmMapLayer::kConfigCount; ++field)
        farm += "*0";
    store.setString("farm_layer_config", farm);
    store.setInt("level_quest", 1); // the level quest introduced
    store.setInt("merge_guide", 3); // the merge board's guide seen
    MergeConfig::set(EMergeConfig::WelcomeShown, 1);
    store.setInt("monthly_guide", 2); // the monthly quest's icon and progress shown
    store.setInt("WelcomePack", 2);   // the welcome pack offered
    store.setInt(kTopStarNumKey, 0);  // no star waiting for the farm's first build
    // Today's daily flower claimed, and a piggy bank run bought, so neither opens by itself.
    store.setInt(LayerDailyFlower::kDayKey, getDayOfYear());
    store.setDouble("piggy_endtime", double(getGameTime() + LayerPiggyBank::kRunSeconds));
    store.setInt("piggy_buy", 1);
    return batch.commit();
}

} // namespace host
