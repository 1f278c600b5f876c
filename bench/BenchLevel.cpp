// Level files: the read and parse of one level file with the table set-up; the parse alone beside
// a bare cJSON parse of the same bytes (its ratio in the counter vs_bare), and that bare parse;
// and one frame of the level scene while a full deal of three tables' worth of cards flies in,
// against the 16.67 ms frame budget. Reads the build's level files (bench::resourceRoot).

#include "bench/BareRatio.h"
#include "bench/BenchGame.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "src/cardgame/CardTableModel.h"
#include "src/cardgame/LevelCipher.h"
#include "src/cardgame/LevelData.h"
#include "src/cardgame/LevelFile.h"
#include "src/cardgame/SceneGameDirect.h"
#include "src/core/GameConfig.h"
#include "src/core/StringTable.h"

#include <benchmark/benchmark.h>
#include <cjson/cJSON.h>

#include <string>
#include <vector>

namespace
{

// A three-table level of data set 1 (levels 1..500).
constexpr int kLevel = 475;

/// False (and the benchmark skipped) without the level files.
bool useLevelFiles(benchmark::State& state)
{
    eng::setLogSink([](eng::LogLevel, std::string_view) {});
    eng::KeyValueStore::shared().openInMemory();
    LevelData::setLevel(kLevel);
    eng::Resources& resources = eng::Resources::shared();
    resources.clear();
    if (const char* root = bench::resourceRoot())
        resources.setRoots({root});
    if (!resources.exists(LevelData::levelFileName(kLevel, 1)))
    {
        state.SkipWithError("no level files: build the resources or set PEAKS_RESOURCES to a resource folder");
        return false;
    }
    return true;
}

std::vector<uint8_t> unscrambledLevel()
{
    std::vector<uint8_t> bytes = eng::Resources::shared().readBytes(LevelData::levelFileName(kLevel, 1));
    level_cipher::apply(bytes.data(), bytes.size());
    return bytes;
}

/// The file read, unscrambled and parsed, then the table laid out, the stock dealt, the free cards
/// turned up and the first card drawn: what a level start costs the card table.
void BM_LevelLoad(benchmark::State& state)
{
    if (!useLevelFiles(state))
        return;
    eng::random::seed(7);
    for (auto _ : state)
    {
        LevelData::loadLevel(kLevel);
        CardTableModel table(kLevel);
        table.restart();
        table.turnUpFreeCards();
        table.landStockDraw(table.drawFromStock(true).card);
        benchmark::DoNotOptimize(table.tableCards().size());
    }
}
BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMicrosecond);

/// cJSON alone on the level's bytes: the bare library's share of the reader.
void bareJsonParse(const std::vector<uint8_t>& bytes)
{
    cJSON* json = cJSON_ParseWithLength(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    benchmark::DoNotOptimize(json);
    cJSON_Delete(json);
}

/// The game's reader on bytes already in memory: the checked parse into a level, beside the bare
/// cJSON parse of the same bytes (counter vs_bare).
void BM_LevelParse(benchmark::State& state)
{
    if (!useLevelFiles(state))
        return;
    const std::vector<uint8_t> bytes = unscrambledLevel();
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    bench::BareRatio ratio(state);
    for (auto _ : state)
    {
        ratio.work(
            [&]
            {
                LevelFile level;
                std::string error;
                benchmark::DoNotOptimize(level_file::parse(text, level, error));
            });
        ratio.bare([&] { bareJsonParse(bytes); });
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_LevelParse)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_LevelBareJsonParse(benchmark::State& state)
{
    if (!useLevelFiles(state))
        return;
    const std::vector<uint8_t> bytes = unscrambledLevel();
    for (auto _ : state)
        bareJsonParse(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_LevelBareJsonParse)->Unit(benchmark::kMicrosecond);

/// One frame of the level scene in the middle of a deal: every table card flying in, the stock
/// being dealt. Each iteration restarts the table and steps to the middle of the deal untimed.
void BM_CardTableFrame(benchmark::State& state)
{
    if (!useLevelFiles(state))
        return;
    unscrambleStringTable();
    GameConfig::unload();
    eng::random::seed(7);
    eng::Stage& stage = eng::Stage::instance();
    stage.reset();
    stage.setDesignSize({1280, 720});
    stage.runScene(SceneGameDirect::createScene());
    stage.step(1.0f / 60.0f);
    for (auto _ : state)
    {
        state.PauseTiming();
        eng::Notifications::instance().post("restart_game");
        for (int f = 0; f < 20; ++f)
            stage.step(1.0f / 60.0f);
        state.ResumeTiming();
        stage.step(1.0f / 60.0f);
    }
    stage.reset();
    GameConfig::unload();
}
BENCHMARK(BM_CardTableFrame)->Unit(benchmark::kMicrosecond)->Iterations(100);

} // namespace
