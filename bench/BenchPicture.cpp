// A picture of the main map with its icons at 1280 × 720 pixels, as the host's snapshot draws it,
// beside cairo's own PNG writer on the same pixels (counter vs_bare): the drawing and the PNG
// encoding are timed apart too (counters draw_ms and png_ms per picture).

#include "bench/BareRatio.h"
#include "bench/BenchGame.h"
#include "engine/picture/Picture.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "src/cardgame/LevelData.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <vector>

namespace
{

// A player past the first levels: the launch opens the map with its icons.
constexpr int kMapLevel = 40;

/// The map scene after its intro, on a fresh game of a player on kMapLevel.
eng::Scene* launchedMap()
{
    bench::freshGame();
    LevelData::setLevel(kMapLevel);
    bench::launchApp();
    bench::stepFrames(120);
    return eng::Stage::instance().runningScene();
}

/// cairo_surface_write_to_png's encoding of the picture's pixels, into memory as encodePng writes.
std::vector<uint8_t> bareCairoPng(const eng::picture::Image& image)
{
    std::vector<uint8_t> bytes;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        const_cast<uint8_t*>(image.data()), CAIRO_FORMAT_ARGB32, image.width(), image.height(), image.stride());
    const auto append = [](void* out, const unsigned char* data, unsigned int length)
    {
        auto* v = static_cast<std::vector<uint8_t>*>(out);
        v->insert(v->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface, append, &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

void BM_SnapshotMap(benchmark::State& state)
{
    auto bridge = bench::silentBridge();
    bridge->setRemoteValue(1, 216);
    bench::QuietProcess process(bridge);
    eng::Scene* map = launchedMap();

    using Clock = std::chrono::steady_clock;
    double drawSeconds = 0, encodeSeconds = 0;
    bench::BareRatio ratio(state);
    for (auto _ : state)
    {
        eng::picture::Image image;
        ratio.work(
            [&]
            {
                const auto start = Clock::now();
                image = eng::picture::draw(map, {1280, 720});
                const auto drawn = Clock::now();
                const std::vector<uint8_t> png = eng::picture::encodePng(image);
                const auto encoded = Clock::now();
                benchmark::DoNotOptimize(png.data());
                if (image.empty() || png.empty())
                    state.SkipWithError("the map could not be drawn");
                drawSeconds += std::chrono::duration<double>(drawn - start).count();
                encodeSeconds += std::chrono::duration<double>(encoded - drawn).count();
            });
        ratio.bare([&] { benchmark::DoNotOptimize(bareCairoPng(image).data()); });
    }
    const double pictures = double(state.iterations());
    state.counters["draw_ms"] = drawSeconds * 1000 / pictures;
    state.counters["png_ms"] = encodeSeconds * 1000 / pictures;
}
BENCHMARK(BM_SnapshotMap)->UseManualTime()->Unit(benchmark::kMillisecond);

/// cairo alone writing the drawn map as PNG.
void BM_SnapshotMapBareCairoPng(benchmark::State& state)
{
    auto bridge = bench::silentBridge();
    bridge->setRemoteValue(1, 216);
    bench::QuietProcess process(bridge);
    const eng::picture::Image image = eng::picture::draw(launchedMap(), {1280, 720});
    for (auto _ : state)
        benchmark::DoNotOptimize(bareCairoPng(image).data());
}
BENCHMARK(BM_SnapshotMapBareCairoPng)->Unit(benchmark::kMillisecond);

} // namespace
