// langpack <source.tsv> <output.csv>: packs a text source into a scrambled language file.
// Any error in the source fails the build with its line number; the output is then not written.

#include "tools/langpack/LangPack.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: langpack <source.tsv> <output.csv>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in)
    {
        std::fprintf(stderr, "langpack: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const langpack::Result result = langpack::pack(source);
    if (!result.ok())
    {
        for (const std::string& error : result.errors)
            std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::filesystem::path output(argv[2]);
    std::error_code ec;
    if (output.has_parent_path())
        std::filesystem::create_directories(output.parent_path(), ec);
    // Written beside the target and renamed, so an interrupted build leaves no half file.
    const std::filesystem::path temp = output.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(result.bytes.data()), std::streamsize(result.bytes.size()));
        if (!out)
        {
            std::fprintf(stderr, "langpack: cannot write %s\n", temp.string().c_str());
            return 1;
        }
    }
    std::filesystem::rename(temp, output, ec);
    if (ec)
    {
        std::fprintf(stderr, "langpack: cannot write %s: %s\n", argv[2], ec.message().c_str());
        return 1;
    }
    return 0;
}
