// Counted objects of many sizes, the kept blocks' and larger, made and dropped in a random order:
// no two live objects share a byte and each keeps what was written into it, through every reuse
// of a dropped object's block. A thread's kept blocks go back to the heap when the thread ends.

#include "engine/base/RefCounted.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <malloc.h>
#include <random>
#include <thread>
#include <vector>

namespace
{

struct Bytes
{
    unsigned char* data;
    size_t size;
};

class Counted : public eng::RefCounted
{
public:
    virtual Bytes bytes() = 0;
};

template <size_t N> class Sized final : public Counted
{
public:
    Bytes bytes() override { return {data_, N}; }

private:
    unsigned char data_[N];
};

template <size_t N> Counted* make()
{
    return new Sized<N>();
}

/// Sizes on both sides of the kept blocks' steps, and above the largest kept one.
Counted* (*const kMakers[])() = {make<1>, make<9>, make<40>, make<100>, make<333>, make<1000>, make<3000>};

} // namespace

TEST(CountedBlocks, LiveObjectsNeverShareBytesAndKeepTheirContents)
{
    std::mt19937 rng(11);
    struct Live
    {
        Counted* object;
        unsigned char fill;
    };
    std::vector<Live> live;
    const auto intact = [](const Live& l)
    {
        const Bytes b = l.object->bytes();
        return std::all_of(b.data, b.data + b.size, [&](unsigned char c) { return c == l.fill; });
    };
    for (int step = 0; step < 20000; ++step)
    {
        if (live.empty() || rng() % 5 < 3)
        {
            Live l{kMakers[rng() % std::size(kMakers)](), static_cast<unsigned char>(rng())};
            const Bytes b = l.object->bytes();
            std::memset(b.data, l.fill, b.size);
            live.push_back(l);
            continue;
        }
        const size_t at = rng() % live.size();
        ASSERT_TRUE(intact(live[at])) << "step " << step;
        live[at].object->release();
        live[at] = live.back();
        live.pop_back();
    }
    std::vector<Bytes> spans;
    for (const Live& l : live)
    {
        EXPECT_TRUE(intact(l));
        spans.push_back(l.object->bytes());
    }
    std::sort(spans.begin(), spans.end(), [](const Bytes& a, const Bytes& b) { return a.data < b.data; });
    for (size_t i = 1; i < spans.size(); ++i)
        EXPECT_LE(spans[i - 1].data + spans[i - 1].size, spans[i].data);
    for (const Live& l : live)
        l.object->release();
}

// A thread that drops many counted objects keeps their blocks; when it ends they are the heap's
// again (the phone makes its drawing thread again with each activity). Under the address
// sanitizer the heap is used alone and its figures stay level.
TEST(CountedBlocks, AThreadsKeptBlocksGoBackToTheHeapWhenItEnds)
{
    constexpr int kObjects = 100;
    constexpr size_t kKept = kObjects * 1000; // the blocks the thread keeps while it runs
    const size_t before = mallinfo2().uordblks;
    size_t whileRunning = 0;
    std::thread(
        [&]
        {
            std::vector<Counted*> made;
            for (int i = 0; i < kObjects; ++i)
                made.push_back(make<1000>());
            for (Counted* object : made)
                object->release();
            made.clear();
            made.shrink_to_fit();
            whileRunning = mallinfo2().uordblks;
        })
        .join();
    const size_t after = mallinfo2().uordblks;
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_GE(whileRunning, before + kKept); // the thread kept them
#endif
    EXPECT_LT(after, before + kKept / 2);
}
