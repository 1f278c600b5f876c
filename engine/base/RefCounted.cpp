#include "engine/base/RefCounted.h"

#if defined(__SANITIZE_ADDRESS__)
#define ENG_OWN_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENG_OWN_BLOCKS 1
#endif
#endif

namespace eng
{

namespace
{

// Blocks in steps of 16 bytes (the heap's own alignment) up to kLargest; larger objects, and
// every object under the address sanitizer (so that its checks see each one), use the heap.
constexpr std::size_t kStep = 16;
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kSlabBytes = 16 * 1024;

struct FreeBlock
{
    FreeBlock* next;
};

/// One thread's kept blocks: a free list per size, and the slab new blocks are cut from.
struct Blocks
{
    FreeBlock* free[kLargest / kStep + 1] = {};
    char* cursor = nullptr;
    char* end = nullptr;
};

thread_local Blocks t_blocks;

} // namespace

void* RefCounted::operator new(std::size_t size)
{
#ifdef ENG_OWN_BLOCKS
    return ::operator new(size);
#else
    if (size > kLargest)
        return ::operator new(size);
    const std::size_t kind = (size + kStep - 1) / kStep;
    Blocks& blocks = t_blocks;
    if (FreeBlock* block = blocks.free[kind])
    {
        blocks.free[kind] = block->next;
        return block;
    }
    const std::size_t bytes = kind * kStep;
    if (std::size_t(blocks.end - blocks.cursor) < bytes)
    {
        // The rest of the old slab (less than one block of this size) stays unused.
        blocks.cursor = static_cast<char*>(::operator new(kSlabBytes));
        blocks.end = blocks.cursor + kSlabBytes;
    }
    void* block = blocks.cursor;
    blocks.cursor += bytes;
    return block;
#endif
}

void RefCounted::operator delete(void* block, std::size_t size) noexcept
{
#ifdef ENG_OWN_BLOCKS
    ::operator delete(block, size);
#else
    if (size > kLargest)
    {
        ::operator delete(block, size);
        return;
    }
    const std::size_t kind = (size + kStep - 1) / kStep;
    Blocks& blocks = t_blocks;
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = blocks.free[kind];
    blocks.free[kind] = freed;
#endif
}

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
    // The list's room is kept for the next frame's objects, unless some came while draining.
    if (pending_.empty())
    {
        batch.clear();
        pending_.swap(batch);
    }
}

} // namespace eng
