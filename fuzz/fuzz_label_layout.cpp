// Lays out arbitrary bytes as a label's text (texts come from language files): nothing may crash
// or hang; the lines hold the text's bytes in order with only blanks and line breaks left out,
// no line is wider than the box unless it is one character, and the content size agrees.

#include "engine/base/Log.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Label.h"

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
    if (size < 2)
        return 0;

    // The first byte picks the box width (0: no wrapping), the second the font size.
    const float width = float(data[0]) * 4;
    const float fontSize = 1 + float(data[1] % 64);
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    eng::Label* label = eng::Label::createWithTtf(text, "", fontSize, {width, 0});

    size_t at = 0;
    float widest = 0;
    for (const eng::Label::Line& line : label->lines())
    {
        for (char c : line.text)
        {
            while (at < text.size() && text[at] != c)
            {
                check(text[at] == ' ' || text[at] == '\t' || text[at] == '\n');
                ++at;
            }
            check(at < text.size());
            ++at;
        }
        check(line.width >= 0);
        const bool oneCharacter = eng::Label::measureWidth(line.text, fontSize) <= fontSize;
        check(width <= 0 || line.width <= width + 1e-2f || oneCharacter);
        widest = std::max(widest, line.width);
    }
    for (; at < text.size(); ++at)
        check(text[at] == ' ' || text[at] == '\t' || text[at] == '\n');

    const eng::Size box = label->contentSize();
    check(box.width == (width > 0 ? width : widest));
    check(box.height == float(label->lineCount()) * label->lineHeight());
    eng::ReleasePool::instance().drain();
    return 0;
}
