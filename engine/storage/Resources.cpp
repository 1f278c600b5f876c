#include "engine/storage/Resources.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace eng
{
namespace fs = std::filesystem;

namespace
{

// The normal form of a relative path that stays below its base ("" for the base itself);
// false for an absolute path, one that climbs out with "..", or one with a NUL byte.
bool normalRelative(std::string_view text, std::string& out)
{
    if (text.find('\0') != std::string_view::npos)
        return false;
    // Most names are in normal form already: parts that are neither empty, "." nor "..".
    bool normalAlready = !text.empty();
    for (size_t from = 0; normalAlready && from <= text.size();)
    {
        const size_t slash = std::min(text.find('/', from), text.size());
        const std::string_view part = text.substr(from, slash - from);
        normalAlready = !part.empty() && part != "." && part != "..";
        from = slash + 1;
    }
    if (normalAlready)
    {
        out.assign(text);
        return true;
    }
    const fs::path path{std::string(text)};
    if (path.has_root_name() || path.has_root_directory())
        return false;
    std::string normal = path.lexically_normal().generic_string();
    if (normal == ".")
        normal.clear();
    while (!normal.empty() && normal.back() == '/')
        normal.pop_back();
    if (normal == ".." || normal.starts_with("../"))
        return false;
    out = std::move(normal);
    return true;
}

// Both paths canonical.
bool isWithin(const fs::path& path, const fs::path& root)
{
    const fs::path rel = path.lexically_relative(root);
    return !rel.empty() && *rel.begin() != "..";
}

// True when a part of `below` (a relative path in normal form, or "") under root is a symbolic link.
bool hasLinkBelow(const std::string& root, std::string_view below)
{
    if (below.empty())
        return false;
    std::string part = root.ends_with('/') ? root : root + "/";
    size_t from = 0;
    while (from <= below.size())
    {
        const size_t slash = std::min(below.find('/', from), below.size());
        part.append(below, from, slash - from);
        struct stat info = {};
        if (::lstat(part.c_str(), &info) != 0 || S_ISLNK(info.st_mode))
            return true; // a part that changed under the check counts as a link: resolved in full
        part += '/';
        from = slash + 1;
    }
    return false;
}

} // namespace

Resources::Resources() : searchPaths_{""} {}

Resources& Resources::shared()
{
    static Resources* resources = []
    {
        auto* r = new Resources();
        if (const char* root = std::getenv("PEAKS_RESOURCES"); root && *root)
            r->addRoot(root);
        return r;
    }();
    return *resources;
}

void Resources::setRoots(const std::vector<std::string>& roots)
{
    roots_.clear();
    for (const std::string& root : roots)
        addRoot(root);
}

void Resources::addRoot(const std::string& root)
{
    std::error_code ec;
    const fs::path real = fs::canonical(root, ec);
    if (ec || !fs::is_directory(real, ec))
    {
        ENG_LOGW("Resources: root '%s' is not a directory; ignored", root.c_str());
        return;
    }
    if (std::find(roots_.begin(), roots_.end(), real.string()) == roots_.end())
        roots_.push_back(real.string());
}

void Resources::addSearchPath(const std::string& path)
{
    std::string normal;
    if (!normalRelative(path, normal))
    {
        ENG_LOGW("Resources: search path '%s' leaves the resource roots; refused", path.c_str());
        return;
    }
    if (std::find(searchPaths_.begin(), searchPaths_.end(), normal) == searchPaths_.end())
        searchPaths_.push_back(std::move(normal));
}

void Resources::setSearchPaths(const std::vector<std::string>& paths)
{
    searchPaths_.clear();
    for (const std::string& path : paths)
        addSearchPath(path);
}

void Resources::clear()
{
    roots_.clear();
    searchPaths_.assign(1, "");
}

std::string Resources::find(std::string_view name, bool logMissing, FileStamp* stamp) const
{
    std::string rel;
    if (!normalRelative(name, rel) || rel.empty())
    {
        ENG_LOGW("Resources: '%.*s' is not a file name below the resource roots; refused", int(name.size()),
                 name.empty() ? "" : name.data());
        return {};
    }
    if (roots_.empty())
        logOnce("Resources: no root", LogLevel::Warn, "Resources: no resource root is set; no file can be found");
    // Read before any lstat, so a change that lstat does not show comes after it (FileStamp).
    const int64_t takenNs = stamp ? FileStamp::wallClockNs() : 0;
    for (const std::string& path : searchPaths_)
    {
        const std::string below = path.empty() ? rel : path + "/" + rel;
        for (const std::string& root : roots_)
        {
            // The roots are canonical and `below` is in normal form, so without a link on the way
            // the joined path is the file's canonical path: one lstat per part, where resolving
            // it reads every part of the root too. The file's own lstat comes first: a missing
            // file costs that one call.
            std::string joined = root.ends_with('/') ? root + below : root + "/" + below;
            struct stat file = {};
            if (::lstat(joined.c_str(), &file) != 0)
                continue; // not there
            const size_t lastSlash = below.rfind('/');
            const std::string_view folders =
                lastSlash == std::string::npos ? std::string_view() : std::string_view(below).substr(0, lastSlash);
            if (!S_ISLNK(file.st_mode) && !hasLinkBelow(root, folders))
            {
                if (S_ISREG(file.st_mode))
                {
                    if (stamp)
                        *stamp = FileStamp::of(file, takenNs);
                    return joined;
                }
                continue;
            }
            std::error_code ec;
            const fs::path real = fs::canonical(fs::path(joined), ec);
            if (ec)
                continue; // not there
            if (!isWithin(real, root))
            {
                ENG_LOGW("Resources: '%s' leads outside the resource roots through a link; refused", rel.c_str());
                return {};
            }
            if (fs::is_regular_file(real, ec))
                return real.string();
        }
    }
    if (logMissing)
        ENG_LOGW("Resources: '%s' not found; it reads as empty", rel.c_str());
    return {};
}

std::string Resources::fullPath(std::string_view name) const
{
    return find(name, false);
}

bool Resources::exists(std::string_view name) const
{
    return !find(name, false).empty();
}

ResourceFile Resources::open(std::string_view name, bool logMissing) const
{
    FileStamp stamp;
    std::string path = find(name, logMissing, &stamp);
    return path.empty() ? ResourceFile() : ResourceFile(std::move(path), stamp);
}

namespace
{

template <class Container> Container readAll(ResourceFile file)
{
    Container data(file.size(), 0);
    if (!file.read(data.data(), data.size()))
        return {};
    return data;
}

} // namespace

std::string Resources::readText(std::string_view name) const
{
    return readAll<std::string>(open(name));
}

std::vector<uint8_t> Resources::readBytes(std::string_view name) const
{
    return readAll<std::vector<uint8_t>>(open(name));
}

} // namespace eng
