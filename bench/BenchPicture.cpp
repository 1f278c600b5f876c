// A picture of the main map with its icons at 1280 × 720 pixels, as the host's snapshot draws it:
// the drawing and the PNG encoding are timed apart (counters draw_ms and png_ms per picture).

#include "bench/BenchGame.h"
#include "engine/picture/Picture.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "src/cardgame/LevelData.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{

// A player past the first levels: the launch opens the map with its icons.
constexpr int kMapLevel = 40;

void BM_SnapshotMap(benchmark::State& state)
{
    auto bridge = bench::silentBridge();
    bridge->setRemoteValue(1, 216);
    bench::QuietProcess process(bridge);
    bench::freshGame();
    LevelData::setLevel(kMapLevel);
    bench::launchApp();
    bench::stepFrames(120);
    eng::Scene* map = eng::Stage::instance().runningScene();

    using Clock = std::chrono::steady_clock;
    double drawSeconds = 0, encodeSeconds = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        const eng::picture::Image image = eng::picture::draw(map, {1280, 720});
        const auto drawn = Clock::now();
        const std::vector<uint8_t> png = eng::picture::encodePng(image);
        const auto encoded = Clock::now();
        benchmark::DoNotOptimize(png.data());
        if (image.empty() || png.empty())
            state.SkipWithError("the map could not be drawn");
        drawSeconds += std::chrono::duration<double>(drawn - start).count();
        encodeSeconds += std::chrono::duration<double>(encoded - drawn).count();
    }
    const double pictures = double(state.iterations());
    state.counters["draw_ms"] = drawSeconds * 1000 / pictures;
    state.counters["png_ms"] = encodeSeconds * 1000 / pictures;
}
BENCHMARK(BM_SnapshotMap)->Unit(benchmark::kMillisecond);

} // namespace
