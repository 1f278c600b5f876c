#pragma once
// A resource file found once (Resources::open) and opened when first asked for its size or bytes:
// its size, its stamp, and its bytes read in order straight into the caller's memory, so a reader
// that compares or unscrambles them needs no copy of the whole file.

#include <cstddef>
#include <cstdint>
#include <string>

struct stat;

namespace eng
{

/// What a stat of a file told of it, and the wall-clock time read just before that stat. A reader
/// that keeps the stamp of a file it read can later tell, from the stamp of the file found again,
/// that the bytes it holds are still the file's (unchangedSince).
struct FileStamp
{
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0; // last change of the bytes (st_mtim)
    int64_t changedNs = 0;  // last change of the bytes or the inode (st_ctim)
    int64_t takenNs = 0;    // the wall clock just before the stat

    /// How much older than its taking the kept stamp's change time must be: far more than any
    /// file clock's tick.
    static constexpr int64_t kMarginNs = 2'000'000'000;

    /// The stamp of what a stat told, taken at `takenNs` (wallClockNs read before the stat).
    static FileStamp of(const struct ::stat& info, int64_t takenNs);
    /// The wall clock in ns; 0 when it cannot be read.
    static int64_t wallClockNs();

    /// True when this stamp, of the file as found now, proves that the file has not changed since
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
    /// Its size as it was opened (opened now if it is not yet); 0 when it is not found or cannot
    /// be read.
    size_t size();
    /// Its stamp as it was found, when the file was found without a link on its way and is not
    /// opened yet, else as it was opened (opened now if it is not yet); all zero when it is not
    /// found or cannot be read. A reader that holds the file's bytes under a stamp they prove
    /// unchanged need not open it.
    const FileStamp& stamp();
    /// The next `bytes` bytes into `into` (opened first if it is not yet). False, with nothing
    /// promised of `into`, when the file is not found, cannot be read or ends before them; a file
    /// that cannot be read is logged once, and reads as empty.
    bool read(void* into, size_t bytes);

private:
    friend class Resources;
    /// The file at its resolved path, with the stamp of its finding (all zero when it has none).
    ResourceFile(std::string path, const FileStamp& found);
    // Opens the file once, logged when it cannot be read; the stamp is then the opened file's.
    void open();
    void fail();

    std::string path_;
    int fd_ = -1;
    bool opened_ = false;
    size_t size_ = 0;
    FileStamp stamp_;
};

} // namespace eng
