// picture-check: checks that PNG pictures exist at their size and show more than one colour,
// and, from the boxes the host writes beside a snapshot (<file>.boxes: "text|cover|picture|button
// x y w h path" in picture pixels, texts, covers and pictures in the order drawn), that no two texts
// overlap, no text runs past the picture's edge, lies partly under a cover or under a picture of
// its own layer drawn after it, and no button lies off the picture.
// Usage: picture-check [--known FILE] <file.png> <width>x<height> [<file.png> <width>x<height>]...
// Prints one line per picture; exits 1 when any check fails. With --known, a box finding listed in
// FILE ("<picture file name>: <finding>", one a line) is counted but does not fail, so the list of
// screens still waiting for their layouts can only shrink; a listed finding that no longer shows is named.

#include "engine/picture/Picture.h"

#include "engine/base/Math.h"
#include "engine/ui/TextBoxes.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

bool differs(const eng::Color4B& a, const eng::Color4B& b)
{
    return a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
}

struct Box
{
    std::string kind, path;
    eng::Rect rect;
};

/// The boxes beside a picture; none when the host wrote no file (a picture of another tool).
std::vector<Box> readBoxes(const std::string& png, bool& ok)
{
    std::vector<Box> out;
    std::ifstream in(png.substr(0, png.size() - 4) + ".boxes");
    std::string line;
    while (in && std::getline(in, line))
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        Box b;
        float x = 0, y = 0, w = 0, h = 0;
        if (!(fields >> b.kind >> x >> y >> w >> h) ||
            (b.kind != "text" && b.kind != "cover" && b.kind != "picture" && b.kind != "button"))
        {
            std::fprintf(stderr, "picture-check: %s: a bad boxes line '%s'\n", png.c_str(), line.c_str());
            ok = false;
            continue;
        }
        std::getline(fields >> std::ws, b.path);
        b.rect = eng::Rect(x, y, w, h);
        out.push_back(std::move(b));
    }
    return out;
}

/// Box findings that do not fail the check, and those of them met so far.
std::set<std::string> known, knownSeen;

/// Reports one box finding; false when it is not on the known list.
bool report(const std::string& png, const std::string& finding)
{
    const std::string key = png.substr(png.find_last_of('/') + 1) + ": " + finding;
    if (known.count(key) != 0)
    {
        knownSeen.insert(key);
        return true;
    }
    std::fprintf(stderr, "picture-check: %s: %s\n", png.c_str(), finding.c_str());
    return false;
}

bool readKnown(const char* file)
{
    std::ifstream in(file);
    if (!in)
    {
        std::fprintf(stderr, "picture-check: cannot read the known list %s\n", file);
        return false;
    }
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            known.insert(line);
    return true;
}

/// The layer a box's path belongs to: its first name (the running scene's child).
std::string layerOf(const std::string& path)
{
    return path.substr(0, path.find('/'));
}

/// Whether one box's node holds the other's (a path prefix).
bool holds(const std::string& outer, const std::string& inner)
{
    return inner.starts_with(outer + "/");
}

/// Two texts printed over each other, a text the picture's edge cuts, a cover of its own layer
/// drawn after it (not one holding it) cuts or a picture of its own layer drawn after it (neither
/// holding the other) lies over, or a button whose centre is off the picture.
bool checkBoxes(const std::string& png, int width, int height)
{
    bool ok = true;
    const std::vector<Box> boxes = readBoxes(png, ok);
    const eng::Rect picture(0, 0, float(width), float(height));
    for (size_t i = 0; i < boxes.size(); ++i)
    {
        const Box& a = boxes[i];
        if (a.kind == "button" && !picture.contains({a.rect.midX(), a.rect.midY()}))
            ok = report(png, "button " + a.path + " lies off the picture") && ok;
        if (a.kind != "text")
            continue;
        if (eng::ui::cutByEdge(a.rect, picture))
            ok = report(png, "text " + a.path + " is cut by the picture's edge") && ok;
        for (size_t j = i + 1; j < boxes.size(); ++j)
        {
            const Box& c = boxes[j];
            if (c.kind == "cover" && layerOf(c.path) == layerOf(a.path) && !holds(c.path, a.path) &&
                eng::ui::cutByCover(a.rect, c.rect))
            {
                ok = report(png, "text " + a.path + " is cut by the cover " + c.path) && ok;
                break;
            }
        }
        for (size_t j = i + 1; j < boxes.size(); ++j)
        {
            const Box& p = boxes[j];
            if (p.kind == "picture" && layerOf(p.path) == layerOf(a.path) && !holds(p.path, a.path) &&
                !holds(a.path, p.path) && eng::ui::overlaps(a.rect, p.rect))
            {
                ok = report(png, "text " + a.path + " lies under the picture " + p.path) && ok;
                break;
            }
        }
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[j].kind == "text" && eng::ui::overlaps(a.rect, boxes[j].rect))
                ok = report(png, "text " + a.path + " overlaps text " + boxes[j].path) && ok;
    }
    return ok;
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
                if (!checkBoxes(path, width, height))
                    return false;
                std::printf("%s %dx%d ok\n", path.c_str(), width, height);
                return true;
            }
    std::fprintf(stderr, "picture-check: %s is a single colour\n", path.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--known") == 0)
    {
        if (!readKnown(argv[2]))
            return 2;
        first = 3;
    }
    if (argc - first < 2 || (argc - first) % 2 != 0)
    {
        std::fprintf(stderr, "usage: picture-check [--known FILE] <file.png> <width>x<height> "
                             "[<file.png> <width>x<height>]...\n");
        return 2;
    }
    bool ok = true;
    for (int i = first; i + 1 < argc; i += 2)
        ok = check(argv[i], argv[i + 1]) && ok;
    for (const std::string& k : known)
        if (knownSeen.count(k) == 0)
            std::printf("picture-check: fixed, to be taken off the known list: %s\n", k.c_str());
    if (!known.empty())
        std::printf("picture-check: %zu known findings\n", knownSeen.size());
    return ok ? 0 : 1;
}
