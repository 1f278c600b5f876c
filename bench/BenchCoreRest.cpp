// Readers of the stored house-ad counts and inbox mails at their full sizes: the counts of the
// whole ad table read and written, and a 50-mail inbox parsed, beside the frame budget.

#include "src/core/AdDisplayCounts.h"
#include "src/core/InboxMails.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

AdDisplayCounts::Counts fullTable()
{
    AdDisplayCounts::Counts counts;
    for (int k = 0; k < 110; ++k)
        counts["house_ads/game_" + std::to_string(k) + ".jpg"] = k * 7;
    return counts;
}

void BM_AdDisplayCountsRead(benchmark::State& state)
{
    AdDisplayCounts::Counts counts = fullTable();
    const std::string text = AdDisplayCounts::write(counts);
    for (auto _ : state)
    {
        AdDisplayCounts::read(text, counts);
        benchmark::DoNotOptimize(counts);
    }
}
BENCHMARK(BM_AdDisplayCountsRead);

void BM_AdDisplayCountsWrite(benchmark::State& state)
{
    const AdDisplayCounts::Counts counts = fullTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(AdDisplayCounts::write(counts));
}
BENCHMARK(BM_AdDisplayCountsWrite);

void BM_InboxMailsParse(benchmark::State& state)
{
    std::vector<InboxMail> mails;
    for (int k = 0; k < 50; ++k)
        mails.push_back({k % 10 + 1, 1000 * k, k % 2 == 0, 840000000 + k});
    const std::string text = InboxMails::format(mails);
    for (auto _ : state)
        benchmark::DoNotOptimize(InboxMails::parse(text, 840000100));
}
BENCHMARK(BM_InboxMailsParse);

} // namespace
