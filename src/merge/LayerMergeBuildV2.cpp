#include "src/merge/LayerMergeBuildV2.h"

#include "engine/storage/KeyValueStore.h"

void LayerMergeBuildV2::reset()
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    eng::KeyValueStore::Batch batch(store);
    store.setInt("merge_build_index", 0);
    store.setString("merge_build_finishedv2", "");
    batch.commit();
}
