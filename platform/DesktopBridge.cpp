/*
 * Answers value requests from an in-memory table and turns each outgoing message, event or log
 * line into a stored record plus one line of text. The three sending methods share one path:
 * append to their own list, build the line, then pass it through emit to the sink chosen at
 * construction.
 */
#include "platform/DesktopBridge.h"

#include "engine/base/Log.h"

#include <charconv>
#include <cstdio>
#include <optional>

namespace platform
{
namespace
{

std::optional<int> parseInt(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so ptr must reach the end: "12x"
    // stops at the x and is refused, as are "+5" and " 5". A number too large for int sets ec.
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

} // namespace

DesktopBridge::DesktopBridge(LineSink sink) : sink_(std::move(sink))
{
    // Guarantees a callable sink, since calling an empty std::function throws; emit can then skip
    // the check.
    if (!sink_)
        sink_ = [](std::string_view line)
        {
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
            std::fflush(stdout);
        };
}

bool DesktopBridge::setRemoteValueFromText(std::string_view text)
{
    const size_t eq = text.find('=');
    std::optional<int> index;
    std::optional<int> value;
    if (eq != std::string_view::npos)
    {
        index = parseInt(text.substr(0, eq));
        // Splits at the first '=' only: "7=-3" stores -3 under 7, while "1=2=3" fails because
        // "2=3" is not a whole number.
        value = parseInt(text.substr(eq + 1));
    }
    if (!index || !value)
    {
        ENG_LOGW("remote value '%.*s' is not INDEX=VALUE; ignored", int(text.size()), text.data());
        return false;
    }
    setRemoteValue(*index, *value);
    return true;
}

int DesktopBridge::getValue(int index)
{
    auto it = remote_.find(index);
    // Uses find, not operator[], so reading an absent index does not add it.
    return it == remote_.end() ? kMissingValue : it->second;
}

void DesktopBridge::sendMessage(int code)
{
    messages_.push_back(code);
    emit("message " + std::to_string(code));
}

void DesktopBridge::sendEvent(std::string_view name, std::string_view data)
{
    events_.push_back({std::string(name), std::string(data)});
    std::string line = "event ";
    line.append(name).append(" ").append(data);
    emit(line);
}

void DesktopBridge::log(std::string_view text)
{
    logLines_.emplace_back(text);
    std::string line = "log ";
    line.append(text);
    emit(line);
}

void DesktopBridge::clearRecords()
{
    // The remote values stay; only the recorded output is emptied.
    messages_.clear();
    events_.clear();
    logLines_.clear();
}

void DesktopBridge::emit(const std::string& line)
{
    sink_(line);
}

} // namespace platform
