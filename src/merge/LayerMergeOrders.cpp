#include "src/merge/LayerMergeOrders.h"

#include "engine/storage/KeyValueStore.h"

void LayerMergeOrders::reset()
{
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    eng::KeyValueStore::Batch batch(store);
    store.setString("merge_order_datas", "");
    store.setInt("merge_order_end", 0);
    batch.commit();
}
