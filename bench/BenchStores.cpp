// The shared stores' writes on a store file: a coin add (store write and notification included)
// and the save of a 125-value star-joined list, to set beside the bare store write.

#include "bench/BenchTempStore.h"
#include "engine/storage/KeyValueStore.h"
#include "src/core/CoinBalance.h"
#include "src/core/StarList.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

// The shared store on a fresh temp file for the benchmark's run; back in memory afterwards.
class SharedStoreFile
{
public:
    explicit SharedStoreFile(const char* name) : path_(bench::tempStorePath(name))
    {
        remove();
        ok_ = eng::KeyValueStore::shared().open(path_);
        StarList::unloadAll();
    }
    ~SharedStoreFile()
    {
        eng::KeyValueStore::shared().openInMemory();
        StarList::unloadAll();
        remove();
    }
    bool ok() const { return ok_; }

private:
    void remove() { bench::removeStoreFiles(path_); }
    std::string path_;
    bool ok_ = false;
};

void BM_CoinAdd(benchmark::State& state)
{
    SharedStoreFile file("coins");
    if (!file.ok())
    {
        state.SkipWithError("cannot open the store");
        return;
    }
    for (auto _ : state)
        CoinBalance::addCoins(1);
    benchmark::DoNotOptimize(CoinBalance::count());
}
BENCHMARK(BM_CoinAdd);

void BM_StarListSave(benchmark::State& state)
{
    SharedStoreFile file("starlist");
    if (!file.ok())
    {
        state.SkipWithError("cannot open the store");
        return;
    }
    StarList list("bench_config", 125);
    for (int i = 0; i < 125; ++i)
        list.set(i, 100000 + i * 37);
    for (auto _ : state)
        list.change(int(state.iterations() % 125), 1);
}
BENCHMARK(BM_StarListSave);

} // namespace
