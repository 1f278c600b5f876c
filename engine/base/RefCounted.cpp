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

// Kept in steps of 16 bytes (the heap's own) up to kLargest, at most kKeptPerSize of each size:
// what a screen drops is there for the next screen's objects, and no more than that stays out of
// the heap. Larger objects, and every object under the address sanitizer (so that its checks
// see each one), use the heap alone.
constexpr std::size_t kStep = 16;
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kSizes = kLargest / kStep + 1;
constexpr uint32_t kKeptPerSize = 128;

struct FreeBlock
{
    FreeBlock* next;
};

/// One thread's kept blocks: a free list per size, and its length.
struct Blocks
{
    FreeBlock* free[kSizes] = {};
    uint32_t kept[kSizes] = {};
    bool returnsAtExit = false; // the thread's Returner is made
};

thread_local Blocks t_blocks;

/// Gives a thread's kept blocks back to the heap when the thread ends (the phone makes its
/// drawing thread again with its activity). Blocks freed after that go to the heap straight.
/// Blocks itself stays trivially destructible, so a free at the thread's very end still finds it.
struct Returner
{
    bool armed = false; // set with the thread's first kept block
    ~Returner()
    {
        if (!armed)
            return;
        Blocks& blocks = t_blocks;
        for (std::size_t kind = 0; kind < kSizes; ++kind)
        {
            while (FreeBlock* block = blocks.free[kind])
            {
                blocks.free[kind] = block->next;
                ::operator delete(block);
            }
            blocks.kept[kind] = kKeptPerSize;
        }
    }
};

thread_local Returner t_returner;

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
        --blocks.kept[kind];
        return block;
    }
    return ::operator new(kind * kStep);
#endif
}

void RefCounted::operator delete(void* block, std::size_t size) noexcept
{
#ifdef ENG_OWN_BLOCKS
    ::operator delete(block);
#else
    if (size > kLargest)
    {
        ::operator delete(block);
        return;
    }
    const std::size_t kind = (size + kStep - 1) / kStep;
    Blocks& blocks = t_blocks;
    if (blocks.kept[kind] >= kKeptPerSize)
    {
        ::operator delete(block);
        return;
    }
    if (!blocks.returnsAtExit)
    {
        blocks.returnsAtExit = true;
        t_returner.armed = true; // its first use makes it, so its destructor runs at the thread's end
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = blocks.free[kind];
    blocks.free[kind] = freed;
    ++blocks.kept[kind];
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
