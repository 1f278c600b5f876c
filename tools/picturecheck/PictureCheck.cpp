// picture-check: checks that PNG pictures exist at their size and show more than one colour.
// Usage: picture-check <file.png> <width>x<height> [<file.png> <width>x<height>]...
// Prints one line per picture; exits 1 when any check fails.

#include "engine/picture/Picture.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace
{

bool differs(const eng::Color4B& a, const eng::Color4B& b)
{
    return a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
}

bool check(const std::string& path, const std::string& size)
{
    int width = 0, height = 0;
    char tail = 0;
    if (std::sscanf(size.c_str(), "%dx%d%c", &width, &height, &tail) != 2)
    {
        std::fprintf(stderr, "picture-check: '%s' is not a size as 1280x720\n", size.c_str());
        return false;
    }
    const eng::picture::Image image = eng::picture::readPng(path);
    if (image.empty())
    {
        std::fprintf(stderr, "picture-check: %s\n", image.error().c_str());
        return false;
    }
    if (image.width() != width || image.height() != height)
    {
        std::fprintf(stderr, "picture-check: %s is %dx%d, not %dx%d\n", path.c_str(), image.width(), image.height(),
                     width, height);
        return false;
    }
    const eng::Color4B first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (differs(image.pixel(x, y), first))
            {
                std::printf("%s %dx%d ok\n", path.c_str(), width, height);
                return true;
            }
    std::fprintf(stderr, "picture-check: %s is a single colour\n", path.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc % 2 == 0)
    {
        std::fprintf(stderr, "usage: picture-check <file.png> <width>x<height> [<file.png> <width>x<height>]...\n");
        return 2;
    }
    bool ok = true;
    for (int i = 1; i + 1 < argc; i += 2)
        ok = check(argv[i], argv[i + 1]) && ok;
    return ok ? 0 : 1;
}
