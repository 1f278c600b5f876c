// Language text: reading a full language table (750 ids x 30 languages) from its scrambled file
// again, as a launch does when the file was written too lately for its stamp to prove it unchanged,
// and the lookups and wrapping a screen does when it builds its texts.

#include "engine/storage/Resources.h"
#include "src/core/LangTable.h"
#include "src/core/LangText.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace
{

std::vector<uint8_t> fullTable()
{
    std::string text(LangTable::kByteOrderMark);
    for (int id = 0; id < LangText::kTableIds; ++id)
        for (int language = 0; language < LangText::kLanguages; ++language)
        {
            text += "Text number " + std::to_string(id) + " in language#" + std::to_string(language);
            text += language + 1 < LangText::kLanguages ? '\t' : '\n';
        }
    std::vector<uint8_t> bytes(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        bytes[i] = uint8_t(uint8_t(text[i]) ^ LangTable::kXorByte);
    return bytes;
}

void BM_LangTableLoad(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = fullTable();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("peaks-bench-lang-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto write = [&]
    {
        std::ofstream(dir / "table.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    write();
    eng::Resources resources;
    resources.setRoots({dir.string()});
    LangTable table(LangText::kTableIds);
    for (auto _ : state)
    {
        // The same bytes written again: the file is new, so its bytes are read and compared.
        state.PauseTiming();
        write();
        state.ResumeTiming();
        eng::ResourceFile file = resources.open("table.bin");
        benchmark::DoNotOptimize(table.load(file, "bench"));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_LangTableLoad)->Unit(benchmark::kMillisecond);

void BM_WrapTextLines(benchmark::State& state)
{
    const std::string words = "Collect the keys to open new rooms and win the big prize at the end";
    const std::string wide = "\xE6\x94\xB6\xE9\x9B\x86\xE9\x92\xA5\xE5\x8C\x99\xE6\x89\x93\xE5\xBC\x80\xE6\x96\xB0"
                             "\xE6\x88\xBF\xE9\x97\xB4";
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(LangText::wrapTextLines(words, 3, 0));
        benchmark::DoNotOptimize(LangText::wrapTextLines(wide, 2, 11));
    }
}
BENCHMARK(BM_WrapTextLines);

} // namespace
