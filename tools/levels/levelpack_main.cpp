// peaks-levelpack: packs readable level sources into the scrambled level files.
//   peaks-levelpack OUT_DIR SOURCE...   (a SOURCE that is a folder packs every .json in it)
// Each source's name picks its resource name (see resourceNameFor); sources are packed in the
// order given, so a later one replaces an earlier one of the same name. A refused source is
// reported with every problem and makes the run fail.

#include "tools/levels/LevelPacker.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: peaks-levelpack OUT_DIR SOURCE...\n");
        return 2;
    }
    const std::string outDir = argv[1];
    std::vector<std::filesystem::path> sources;
    for (int i = 2; i < argc; ++i)
    {
        const std::filesystem::path p(argv[i]);
        if (std::filesystem::is_directory(p))
        {
            std::vector<std::filesystem::path> inFolder;
            for (const auto& entry : std::filesystem::directory_iterator(p))
                if (entry.path().extension() == ".json")
                    inFolder.push_back(entry.path());
            std::sort(inFolder.begin(), inFolder.end());
            sources.insert(sources.end(), inFolder.begin(), inFolder.end());
        }
        else
        {
            sources.push_back(p);
        }
    }
    int failed = 0, packed = 0;
    for (const auto& source : sources)
    {
        const std::string name = level_tools::resourceNameFor(source.filename().string());
        if (name.empty())
        {
            std::fprintf(stderr, "%s: not a level source name\n", source.string().c_str());
            ++failed;
            continue;
        }
        std::ifstream in(source, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<uint8_t> bytes;
        std::vector<std::string> problems;
        if (!in.good() && !in.eof())
            problems.push_back("unreadable");
        if (!problems.empty() || !level_tools::packLevel(text, bytes, problems))
        {
            for (const std::string& p : problems)
                std::fprintf(stderr, "%s: %s\n", source.string().c_str(), p.c_str());
            ++failed;
            continue;
        }
        std::string error;
        if (!level_tools::writeFile(outDir + "/" + name, bytes, error))
        {
            std::fprintf(stderr, "%s\n", error.c_str());
            ++failed;
            continue;
        }
        if (++packed % 1000 == 0)
            std::printf("levelpack: %d levels packed\n", packed);
    }
    std::printf("levelpack: %d levels packed, %d refused\n", packed, failed);
    return failed == 0 ? 0 : 1;
}
