#include "src/merge/LayerMergeBuild.h"

#include "src/core/GameUtils.h"

#include "engine/storage/KeyValueStore.h"

#include <string>

int LayerMergeBuild::index()
{
    return getUserInt("merge_build_index", 0);
}

int LayerMergeBuild::getUnlockedChainCount()
{
    const int i = index();
    return i >= 1 && i <= 3 ? 2 * i + 8 : 8;
}

bool LayerMergeBuild::isNeededByCurrentBuilding(int type, int level)
{
    (void)type;
    (void)level;
    return false;
}

void LayerMergeBuild::reset()
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    eng::KeyValueStore::Batch batch(store);
    store.setInt("merge_build_all", 0);
    store.setInt("merge_build_index", 0);
    for (int i = 0; i < 5; ++i)
        store.setString("merge_build_finished" + std::to_string(i), "");
    batch.commit();
}
