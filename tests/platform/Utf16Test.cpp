/*
 * Checks the UTF-8 to UTF-16 conversion against a table of good and damaged byte strings, and the
 * test for plain ASCII on its edge cases.
 */
#include "platform/Utf16.h"

#include <gtest/gtest.h>

namespace
{

// A valid start that is cut short becomes one U+FFFD: E6 97 before z gives a single one. Bytes
// that cannot continue the sequence count separately, so E0 80 AF gives three, since 80 may not
// follow E0.
TEST(Utf16, DecodesValidTextAndReplacesEachBadSequence)
{
    struct Case
    {
        const char* name;
        std::string_view utf8;
        std::u16string utf16;
    };
    using namespace std::string_view_literals;
    // name, UTF-8 bytes, expected UTF-16
    const Case cases[] = {
        {"ascii", "level_win3", u"level_win3"},
        {"embedded NUL", "a\0b"sv, std::u16string(u"a\0b", 3)},
        {"two-byte", "caf\xC3\xA9", u"caf\u00E9"},
        {"three-byte", "\xE6\x97\xA5\xE6\x9C\xAC", u"\u65E5\u672C"},
        {"four-byte becomes a surrogate pair", "\xF0\x9F\x82\xA1", u"\U0001F0A1"},
        {"highest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"stray continuation", "a\x80z", u"a\uFFFDz"},
        {"invalid lead bytes", "\xC0\xC1\xF5\xFF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"overlong three-byte", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut short, next char kept", "\xE6\x97z", u"\uFFFDz"},
        {"cut short at the end", "ok\xF0\x9F\x82", u"ok\uFFFD"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::utf16FromUtf8(c.utf8), c.utf16);
    }
}

TEST(Utf16, PlainAsciiExcludesNulAndHighBytes)
{
    using namespace std::string_view_literals;
    EXPECT_TRUE(platform::isPlainAscii("start_times@001#lang@3"));
    EXPECT_TRUE(platform::isPlainAscii(""));
    // The sv suffix keeps all three characters; a plain literal would end at the NUL and pass as
    // "a".
    EXPECT_FALSE(platform::isPlainAscii("a\0b"sv));
    EXPECT_FALSE(platform::isPlainAscii("caf\xC3\xA9"));
}

} // namespace
