/*
 * Sets the seaside flag before the base init(), which reads it while building.
 */
#include "src/merge/LayerMergeStoreSeaside.h"

LayerMergeStoreSeaside* LayerMergeStoreSeaside::create()
{
    return eng::makeObject<LayerMergeStoreSeaside>();
}

bool LayerMergeStoreSeaside::init()
{
    seaside_ = true;
    return LayerMergeStore::init();
}
