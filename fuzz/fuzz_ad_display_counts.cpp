// Feeds arbitrary bytes to the house ads' stored display counts: nothing may crash, every kept
// count is 0 or above, no picture is added, and what is written back reads again as an object
// with the same counts.

#include "engine/base/Log.h"
#include "src/core/AdDisplayCounts.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = []
    {
        eng::setLogSink([](eng::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;

    AdDisplayCounts::Counts counts = {{"house_ads/a.jpg", 3}, {"house_ads/b.jpg", 0}, {"c", 7}};
    AdDisplayCounts::read(std::string_view(reinterpret_cast<const char*>(data), size), counts);
    if (counts.size() != 3)
        abort();
    for (const auto& [name, count] : counts)
        if (count < 0)
            abort();
    AdDisplayCounts::Counts again = {{"house_ads/a.jpg", -1}, {"house_ads/b.jpg", -1}, {"c", -1}};
    if (!AdDisplayCounts::read(AdDisplayCounts::write(counts), again) || again != counts)
        abort();
    return 0;
}
