#pragma once
// A benchmark timed beside its bare-library baseline in the same run. Each iteration runs the
// game's work and then the bare library's work on the same input, each timed on its own: the
// benchmark's time (manual, register it with UseManualTime) is the game's work, and its counter
// "vs_bare" is the median of the game's times over the median of the bare times, so a busy
// machine slows both sides alike and one run shows the ratio. Counter "bare_us" is the bare
// median in microseconds. Parts of the game's work timed with `part` each add their median in
// microseconds as a counter of their own, so one run shows where the game's time goes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace bench
{

class BareRatio
{
public:
    explicit BareRatio(benchmark::State& state) : state_(state) {}
    ~BareRatio()
    {
        if (work_.empty() || bare_.empty())
            return;
        const double bare = median(bare_);
        state_.counters["vs_bare"] = bare > 0 ? median(work_) / bare : 0;
        state_.counters["bare_us"] = bare * 1e6;
        for (auto& [name, times] : parts_)
            state_.counters[name] = median(std::move(times)) * 1e6;
    }
    BareRatio(const BareRatio&) = delete;
    BareRatio& operator=(const BareRatio&) = delete;

    /// Runs the game's work of one iteration and sets it as the iteration's time.
    template <class Work> void work(Work&& run)
    {
        const double seconds = timed(run);
        work_.push_back(seconds);
        state_.SetIterationTime(seconds);
    }
    /// Runs a part of the game's work (inside `work`), its median reported as counter `name`.
    template <class Run> void part(const char* name, Run&& run)
    {
        const double seconds = timed(run);
        for (auto& [known, times] : parts_)
            if (known == name)
            {
                times.push_back(seconds);
                return;
            }
        parts_.push_back({name, {seconds}});
    }
    /// Runs the bare library's work of one iteration, untimed by the benchmark.
    template <class Bare> void bare(Bare&& run) { bare_.push_back(timed(run)); }

private:
    template <class Run> static double timed(Run& run)
    {
        const auto start = std::chrono::steady_clock::now();
        run();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    static double median(std::vector<double> times)
    {
        const auto middle = times.begin() + std::ptrdiff_t(times.size() / 2);
        std::nth_element(times.begin(), middle, times.end());
        return *middle;
    }

    benchmark::State& state_;
    std::vector<double> work_;
    std::vector<double> bare_;
    std::vector<std::pair<std::string, std::vector<double>>> parts_;
};

} // namespace bench
