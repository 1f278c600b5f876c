#pragma once
// Finding and reading the game's files. Names are looked up under each search path of each
// resource root; a name that would lead outside the roots is refused.

#include "engine/storage/ResourceFile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng
{

class Resources
{
public:
    /// No roots, and the one search path "" (the root itself).
    Resources();

    /// The process-wide instance the game uses; its root is $PEAKS_RESOURCES when that is set.
    static Resources& shared();

    /// Directories that hold the resources; a root that is not a directory is refused.
    void setRoots(const std::vector<std::string>& roots);
    void addRoot(const std::string& root);
    /// The roots as resolved absolute paths.
    const std::vector<std::string>& roots() const { return roots_; }

    /// Search paths are relative to every root ("" is the root itself) and tried in order.
    void addSearchPath(const std::string& path);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    /// Back to the state of a new instance: no roots, the search path "" only.
    void clear();

    /// The resolved path of the first regular file found: search paths in order, and for each the
    /// roots in order. "" when it is missing or refused.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const;
    /// The whole file; empty when it is missing, refused or unreadable (logged).
    std::string readText(std::string_view name) const;
    std::vector<uint8_t> readBytes(std::string_view name) const;
    /// The file found once, opened for reading when it is first read or asked for its size; not
    /// found() when it is missing or refused (a missing one logged only with logMissing, for a
    /// caller that says itself what it lacks).
    ResourceFile open(std::string_view name, bool logMissing = true) const;

private:
    // With `stamp`, a file found without a link on its way gets the stamp of its lstat there.
    std::string find(std::string_view name, bool logMissing, FileStamp* stamp = nullptr) const;

    std::vector<std::string> roots_;
    std::vector<std::string> searchPaths_;
};

} // namespace eng
