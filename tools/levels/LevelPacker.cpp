/*
 * Checks level JSON and scrambles it, maps a source name to a resource name, and writes bytes to
 * disk. The functions share no state: a caller joins them by passing packLevel's bytes and a path
 * built from resourceNameFor's result to writeFile.
 */
#include "tools/levels/LevelPacker.h"

#include "src/cardgame/LevelCipher.h"
#include "src/cardgame/LevelFile.h"

#include <cctype>
#include <filesystem>
#include <fstream>

namespace level_tools
{

bool packLevel(std::string_view json, std::vector<uint8_t>& out, std::vector<std::string>& problems)
{
    LevelFile level;
    std::string error;
    if (!level_file::parse(json, level, error))
    {
        // Without a parsed level there is nothing to check further, so a parse error is reported
        // alone.
        problems.push_back(error);
        return false;
    }
    if (level.cards.empty())
        problems.push_back("desk: the main table has no cards");
    for (std::string& p : level_file::checkStructure(level))
        problems.push_back(std::move(p));
    // Entries already in `problems` on entry also cause a refusal; `out` is untouched until this
    // point.
    if (!problems.empty())
        return false;
    // The source text itself is scrambled in place, not a rewrite of the parsed level, so its
    // spacing and key order survive.
    out.assign(json.begin(), json.end());
    level_cipher::apply(out.data(), out.size());
    return true;
}

std::string resourceNameFor(std::string_view name)
{
    struct Set
    {
        std::string_view prefix;
        std::string_view folder;
    };
    static constexpr Set kSets[] = {{"frenchman", "equal/"}, {"waitingroom", "persistence/"}};
    constexpr std::string_view kSuffix = ".json";
    for (const Set& set : kSets)
    {
        // The size test comes first so that the subtraction cannot wrap. "frenchman.json" has 14
        // characters, 9 + 5, and is skipped for lack of a number.
        if (name.size() <= set.prefix.size() + kSuffix.size() || name.substr(0, set.prefix.size()) != set.prefix ||
            name.substr(name.size() - kSuffix.size()) != kSuffix)
            continue;
        const std::string_view number =
            name.substr(set.prefix.size(), name.size() - set.prefix.size() - kSuffix.size());
        // "frenchman12.json" leaves "12"; "012" is refused, so one level number has one accepted
        // spelling.
        bool digits = !number.empty() && number.front() != '0';
        for (char c : number)
            digits = digits && std::isdigit(static_cast<unsigned char>(c)) != 0;
        if (!digits)
            return "";
        return std::string(set.folder) + std::string(set.prefix) + std::string(number) + ".data";
    }
    return "";
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error)
{
    std::error_code ec;
    const std::filesystem::path target(path);
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ec);
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    if (!file)
    {
        error = "cannot write " + path;
        return false;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file)
    {
        error = "write failed for " + path;
        return false;
    }
    return true;
}

} // namespace level_tools
