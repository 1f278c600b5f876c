/*
 * Moves the counts between a map and JSON text. The caller fills the map with the known pictures
 * first, since read only updates entries that exist and adds none.
 */
#include "src/core/AdDisplayCounts.h"

#include "engine/base/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

bool AdDisplayCounts::read(std::string_view text, Counts& counts)
{
    rapidjson::Document document;
    // A string_view need not end in a null character, so the length is passed along. Empty text is
    // a parse error and returns false.
    document.Parse(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject())
    {
        ENG_LOGW("AdDisplayCounts: the stored counts are not a JSON object (%zu bytes); they stay as they are",
                 text.size());
        return false;
    }
    // By index: comparing member iterators is ambiguous to C++20 compilers.
    const auto members = document.MemberBegin();
    for (rapidjson::SizeType i = 0; i < document.MemberCount(); ++i)
    {
        const auto* member = &members[i];
        const std::string name(member->name.GetString(), member->name.GetStringLength());
        const auto it = counts.find(name);
        // With counts {a: 0, b: 2}, the text {"a":3,"c":1,"b":-1} sets a to 3, drops c and leaves
        // b at 2. The result is still true, as one bad member does not reject the rest.
        if (it == counts.end())
        {
            ENG_LOGW("AdDisplayCounts: a stored count of '%s', which is no registered ad, is dropped", name.c_str());
            continue;
        }
        // IsInt is false for fractions and for integers beyond int, so no count wraps.
        if (!member->value.IsInt() || member->value.GetInt() < 0)
        {
            ENG_LOGW("AdDisplayCounts: the stored count of '%s' is no count of 0 or more and is dropped", name.c_str());
            continue;
        }
        it->second = member->value.GetInt();
    }
    return true;
}

std::string AdDisplayCounts::write(const Counts& counts)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    // A std::map is walked in key order, so equal counts give the same text.
    for (const auto& [image, count] : counts)
    {
        writer.Key(image.c_str(), rapidjson::SizeType(image.size()));
        writer.Int(count);
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}
