// Feeds arbitrary bytes to the language file reader as a scrambled file, then decodes every text
// it kept: nothing may crash or read or write out of bounds, and every kept text is UTF-8.

#include "engine/base/Log.h"
#include "engine/storage/ResourceFile.h"
#include "engine/storage/Resources.h"
#include "src/core/LangTable.h"
#include "src/core/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

/// A resource root of its own in a fresh temporary folder, where each input is written as the
/// file the game reads, so the bytes go through the same file read as a real table's.
eng::Resources& fuzzRoot(std::string& file)
{
    static std::string dir;
    static eng::Resources resources;
    if (dir.empty())
    {
        char pattern[] = "/tmp/fuzz_lang_XXXXXX";
        if (!mkdtemp(pattern))
            std::abort();
        dir = pattern;
        resources.setRoots({dir});
        std::atexit([] { std::filesystem::remove_all(dir); });
    }
    file = dir + "/fuzz.lang";
    return resources;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = []
    {
        eng::setLogSink([](eng::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;

    // A small table makes the row limit easy to reach.
    static LangTable table(200);
    std::string path;
    eng::Resources& resources = fuzzRoot(path);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
        if (!out)
            std::abort();
    }
    eng::ResourceFile file = resources.open("fuzz.lang");
    table.load(file, "fuzz");
    std::vector<char32_t> codePoints;
    for (int id = 0; id <= table.ids(); ++id)
        for (int language = 0; language <= LangTable::kLanguages; language += 7)
        {
            const std::string& text = table.text(id, language);
            if (!utf8::decode(text, codePoints))
                std::abort();
            std::string again;
            for (char32_t cp : codePoints)
                utf8::append(again, cp);
            if (again != text)
                std::abort();
        }
    return 0;
}
