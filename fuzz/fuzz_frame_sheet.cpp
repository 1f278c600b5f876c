// Feeds arbitrary bytes to the frame sheet reader and through the FrameAtlas: nothing may crash
// or read out of bounds; every frame read has a sane size, every mask holds exactly its cells,
// and the damaged lines are reported in order within the text.

#include "engine/base/Log.h"
#include "engine/scene/FrameAtlas.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace
{

void check(bool ok)
{
    if (!ok)
        std::abort();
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

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const eng::FrameSheet sheet = eng::readFrameSheet("fuzz.plist", text);

    size_t lines = 1;
    for (char c : text)
        lines += c == '\n' ? 1 : 0;
    int previous = 0;
    for (const eng::FrameSheet::Problem& problem : sheet.problems)
    {
        check(problem.line > previous && size_t(problem.line) <= lines && !problem.reason.empty());
        previous = problem.line;
    }
    for (const eng::SpriteFrame& frame : sheet.frames)
    {
        check(!frame.name.empty() && frame.sheet == "fuzz.plist");
        check(std::isfinite(frame.size.width) && std::isfinite(frame.size.height));
        check(frame.size.width >= 0 && frame.size.height >= 0);
        if (frame.mask)
        {
            const eng::AlphaMask& mask = *frame.mask;
            check(mask.width > 0 && mask.height > 0);
            check(mask.alpha.size() == size_t(mask.width) * size_t(mask.height));
            for (eng::Vec2 p : {eng::Vec2(0, 0), eng::Vec2(frame.size.width, frame.size.height),
                                eng::Vec2(frame.size.width / 2, frame.size.height / 3), eng::Vec2(-1, 1e9f)})
                (void)mask.sample(p, frame.size);
        }
    }
    for (const auto& [name, sequence] : sheet.sequences)
        check(!name.empty() && !sequence.frames.empty() && sequence.delay > 0 && sequence.duration() > 0);

    // Through the atlas as well: adding and removing the sheet leaves nothing behind.
    eng::FrameAtlas& atlas = eng::FrameAtlas::instance();
    atlas.addSheetText("fuzz.plist", text);
    atlas.removeSheet("fuzz.plist");
    check(atlas.frameCount() == 0 && atlas.sequenceCount() == 0);
    return 0;
}
