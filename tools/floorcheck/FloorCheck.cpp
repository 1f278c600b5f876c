// floor-check: reads the includes of engine/, platform/ and src/ and fails on one that runs the
// wrong way between the floors: engine knows no other folder, platform only the engine, src/core
// no other src/ folder, the card table (src/cardgame) the core only, each feature the core, the
// card table and itself, and the hub (src/hub) everything.
// Usage: floor-check [--known FILE] [--update] <root>
// Prints one line per wrong include ("file:line: includes header: reason") and exits 1 when any
// is found. With --known, an include listed in FILE ("<file> <header>", one a line) is counted
// but does not fail, so the list can only shrink: a listed include that is gone fails too, until
// it is taken off the list. --update rewrites FILE with the wrong includes found today.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

/// The floor a repository path stands on: "engine", "platform", "core", "table", "hub",
/// "feature:<name>", or "" for a path outside the checked floors.
std::string floorOf(const std::string& path)
{
    if (path.rfind("engine/", 0) == 0)
        return "engine";
    if (path.rfind("platform/", 0) == 0)
        return "platform";
    if (path.rfind("src/", 0) != 0)
        return "";
    const auto slash = path.find('/', 4);
    if (slash == std::string::npos)
        return "";
    const std::string folder = path.substr(4, slash - 4);
    if (folder == "core")
        return "core";
    if (folder == "cardgame")
        return "table";
    if (folder == "hub")
        return "hub";
    return "feature:" + folder; // every other folder is a feature
}

/// Why an include from floor `from` of floor `to` runs the wrong way; empty when it may.
std::string wrongWay(const std::string& from, const std::string& to)
{
    if (to.empty() || from == to || to == "engine")
        return "";
    if (from == "hub")
        return "";
    if (from == "engine")
        return "the engine knows no other folder";
    if (to == "platform")
        return "";
    if (from == "platform")
        return "platform knows only the engine";
    if (to == "core")
        return "";
    if (from == "core")
        return "the core includes no other src/ folder";
    if (to == "hub")
        return "only the hub includes the hub";
    if (from == "table")
        return "the card table knows only the core";
    // from is a feature
    if (to == "table")
        return "";
    return "a feature includes no other feature";
}

struct Finding
{
    std::string file, header, reason;
    int line = 0;
};

std::vector<Finding> scan(const fs::path& root)
{
    std::vector<Finding> out;
    std::vector<fs::path> files;
    for (const char* top : {"engine", "platform", "src"})
    {
        const fs::path dir = root / top;
        if (!fs::is_directory(dir))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
        {
            const auto ext = entry.path().extension();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
    {
        const std::string rel = fs::relative(file, root).generic_string();
        const std::string from = floorOf(rel);
        std::ifstream in(file);
        std::string text;
        int number = 0;
        while (std::getline(in, text))
        {
            ++number;
            const auto start = text.find_first_not_of(" \t");
            if (start == std::string::npos || text.compare(start, 8, "#include") != 0)
                continue;
            const auto open = text.find('"', start);
            const auto close = open == std::string::npos ? open : text.find('"', open + 1);
            if (close == std::string::npos)
                continue;
            const std::string header = text.substr(open + 1, close - open - 1);
            const std::string reason = wrongWay(from, floorOf(header));
            if (!reason.empty())
                out.push_back({rel, header, reason, number});
        }
    }
    return out;
}

std::set<std::pair<std::string, std::string>> readKnown(const std::string& path, bool& ok)
{
    std::set<std::pair<std::string, std::string>> known;
    std::ifstream in(path);
    ok = static_cast<bool>(in);
    std::string file, header;
    while (in >> file >> header)
        known.insert({file, header});
    return known;
}

} // namespace

int main(int argc, char** argv)
{
    std::string knownPath, root;
    bool update = false;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--known") == 0 && i + 1 < argc)
            knownPath = argv[++i];
        else if (std::strcmp(argv[i], "--update") == 0)
            update = true;
        else if (root.empty() && argv[i][0] != '-')
            root = argv[i];
        else
        {
            std::fprintf(stderr, "usage: floor-check [--known FILE] [--update] <root>\n");
            return 2;
        }
    }
    if (root.empty() || !fs::is_directory(root) || (update && knownPath.empty()))
    {
        std::fprintf(stderr, "usage: floor-check [--known FILE] [--update] <root>\n");
        return 2;
    }

    const auto findings = scan(root);
    if (update)
    {
        std::set<std::pair<std::string, std::string>> lines;
        for (const auto& f : findings)
            lines.insert({f.file, f.header});
        std::ofstream out(knownPath);
        for (const auto& [file, header] : lines)
            out << file << ' ' << header << '\n';
        std::printf("floor-check: %zu wrong-way includes written to %s\n", lines.size(), knownPath.c_str());
        return 0;
    }

    bool knownOk = true;
    std::set<std::pair<std::string, std::string>> known;
    if (!knownPath.empty())
        known = readKnown(knownPath, knownOk);
    if (!knownOk)
    {
        std::fprintf(stderr, "floor-check: cannot read the known list %s\n", knownPath.c_str());
        return 2;
    }

    int failures = 0;
    std::map<std::string, int> knownByPair;
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& f : findings)
    {
        seen.insert({f.file, f.header});
        if (known.count({f.file, f.header}) != 0)
        {
            ++knownByPair[floorOf(f.file) + " -> " + floorOf(f.header)];
            continue;
        }
        std::printf("%s:%d: includes %s: %s\n", f.file.c_str(), f.line, f.header.c_str(), f.reason.c_str());
        ++failures;
    }
    for (const auto& [file, header] : known)
        if (seen.count({file, header}) == 0)
        {
            std::printf("%s: no longer includes %s: take it off the known list\n", file.c_str(), header.c_str());
            ++failures;
        }
    int knownCount = 0;
    for (const auto& [pair, count] : knownByPair)
        knownCount += count;
    if (knownCount != 0)
    {
        std::printf("floor-check: %d known wrong-way includes left:", knownCount);
        for (const auto& [pair, count] : knownByPair)
            std::printf(" %s %d;", pair.c_str(), count);
        std::printf("\n");
    }
    if (failures != 0)
        std::printf("floor-check: %d include(s) run the wrong way or left the known list\n", failures);
    return failures == 0 ? 0 : 1;
}
