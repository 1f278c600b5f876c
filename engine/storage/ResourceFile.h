#pragma once
// A resource file found and opened once (Resources::open): its size, and its bytes read in order
// straight into the caller's memory, so a reader that compares or unscrambles them needs no copy
// of the whole file.

#include <cstddef>
#include <string>

namespace eng
{

class ResourceFile
{
public:
    /// Nothing found.
    ResourceFile() = default;
    ~ResourceFile();
    ResourceFile(ResourceFile&& other) noexcept;
    ResourceFile& operator=(ResourceFile&& other) noexcept;
    ResourceFile(const ResourceFile&) = delete;
    ResourceFile& operator=(const ResourceFile&) = delete;

    /// A regular file of that name is under the roots, readable or not.
    bool found() const { return !path_.empty(); }
    /// Its size as it was opened; 0 when it is not found or cannot be read.
    size_t size() const { return size_; }
    /// The next `bytes` bytes into `into`. False, with nothing promised of `into`, when the file
    /// is not found, cannot be read or ends before them; a file that cannot be read is logged
    /// once, and reads as empty.
    bool read(void* into, size_t bytes);

private:
    friend class Resources;
    /// Opens the file at its resolved path (logged when it cannot be read).
    explicit ResourceFile(std::string path);
    void fail();

    std::string path_;
    int fd_ = -1;
    size_t size_ = 0;
};

} // namespace eng
