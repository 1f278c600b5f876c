// peaks-levelgen: writes the readable sources of every level of both data sets.
//   peaks-levelgen --seed N --out DIR [--first A] [--last B]
// Levels 1..500 become DIR/frenchman<N>.json, levels 501..4600 DIR/waitingroom<N>.json. Every
// level is checked before it is written; a level that fails the checks stops the run.

#include "tools/levels/LevelGenerator.h"
#include "tools/levels/LevelPacker.h"
#include "tools/levels/LevelWriter.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{
constexpr int kLastLevel = 4600;
constexpr int kLastLevelOfSet1 = 500;
} // namespace

int main(int argc, char** argv)
{
    uint32_t seed = 1;
    std::string out;
    int first = 1, last = kLastLevel;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string_view arg = argv[i];
        if (arg == "--seed")
            seed = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (arg == "--out")
            out = argv[i + 1];
        else if (arg == "--first")
            first = std::atoi(argv[i + 1]);
        else if (arg == "--last")
            last = std::atoi(argv[i + 1]);
    }
    if (out.empty() || first < 1 || last > kLastLevel || first > last)
    {
        std::fprintf(stderr, "usage: peaks-levelgen --seed N --out DIR [--first A] [--last B] (1..%d)\n", kLastLevel);
        return 2;
    }
    for (int level = first; level <= last; ++level)
    {
        const LevelFile file = level_tools::generateLevel(level, seed);
        const auto problems = level_tools::checkGeneratedLevel(file);
        if (!problems.empty())
        {
            for (const std::string& p : problems)
                std::fprintf(stderr, "level %d: %s\n", level, p.c_str());
            return 1;
        }
        const std::string text = level_tools::writeLevelJson(file);
        const std::string name =
            std::string(level <= kLastLevelOfSet1 ? "frenchman" : "waitingroom") + std::to_string(level) + ".json";
        std::string error;
        if (!level_tools::writeFile(out + "/" + name, std::vector<uint8_t>(text.begin(), text.end()), error))
        {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        if (level % 500 == 0 || level == last)
            std::printf("levelgen: %d/%d levels written\n", level - first + 1, last - first + 1);
    }
    return 0;
}
