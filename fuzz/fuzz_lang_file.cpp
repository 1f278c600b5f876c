// Feeds arbitrary bytes to the language file reader as a scrambled file, then decodes every text
// it kept: nothing may crash or read or write out of bounds, and every kept text is UTF-8.

#include "engine/base/Log.h"
#include "src/core/LangTable.h"
#include "src/core/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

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
    table.load(std::vector<uint8_t>(data, data + size), "fuzz");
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
