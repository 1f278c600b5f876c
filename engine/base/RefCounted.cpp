#include "engine/base/RefCounted.h"

namespace eng
{

ReleasePool& ReleasePool::instance()
{
    static ReleasePool* pool = new ReleasePool();
    return *pool;
}

void ReleasePool::drain()
{
    std::vector<RefCounted*> batch;
    batch.swap(pending_);
    for (RefCounted* object : batch)
        object->release();
}

} // namespace eng
