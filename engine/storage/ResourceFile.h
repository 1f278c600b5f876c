#pragma once
// A resource file found and opened once (Resources::open): its size, its stamp, and its bytes read
// in order straight into the caller's memory, so a reader that compares or unscrambles them needs
// no copy of the whole file.

#include <cstddef>
#include <cstdint>
#include <string>

namespace eng
{

/// What the fstat of an opened file told of it, and the wall-clock time read just before that
/// fstat. A reader that keeps the stamp of a file it read can later tell, from the stamp of the
/// file opened again, that the bytes it holds are still the file's (unchangedSince).
struct FileStamp
{
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0; // last change of the bytes (st_mtim)
    int64_t changedNs = 0;  // last change of the bytes or the inode (st_ctim)
    int64_t takenNs = 0;    // the wall clock just before the fstat

    /// How much older than its taking the kept stamp's change time must be: far more than any
    /// file clock's tick.
    static constexpr int64_t kMarginNs = 2'000'000'000;

    /// True when this stamp, of the file as opened now, proves that the file has not changed since
    /// `kept` was taken: the same file, size and times, and `kept`'s change time more than
    /// kMarginNs older than its taking. False whenever a time is zero.
    bool unchangedSince(const FileStamp& kept) const;
    bool operator==(const FileStamp&) const = default;
};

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
    /// Its stamp as it was opened; all zero when it is not found or cannot be read.
    const FileStamp& stamp() const { return stamp_; }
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
    FileStamp stamp_;
};

} // namespace eng
