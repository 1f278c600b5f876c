#include "src/merge/LayerMergeStoreNotice.h"

int LayerMergeStoreNotice::type = 1;

LayerMergeStoreNotice* LayerMergeStoreNotice::create()
{
    return eng::makeObject<LayerMergeStoreNotice>();
}
