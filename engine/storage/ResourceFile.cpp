#include "engine/storage/ResourceFile.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <utility>

namespace eng
{

namespace
{

int64_t nanoseconds(const timespec& t)
{
    return int64_t(t.tv_sec) * 1'000'000'000 + int64_t(t.tv_nsec);
}

} // namespace

FileStamp FileStamp::of(const struct ::stat& info, int64_t takenNs)
{
    return {uint64_t(info.st_dev),     uint64_t(info.st_ino),     int64_t(info.st_size),
            nanoseconds(info.st_mtim), nanoseconds(info.st_ctim), takenNs};
}

int64_t FileStamp::wallClockNs()
{
    timespec now = {};
    return ::clock_gettime(CLOCK_REALTIME, &now) == 0 ? nanoseconds(now) : 0;
}

// Why an equal stamp proves the bytes unchanged. The kernel sets a file's change time (ctime) from
// the wall clock whenever its bytes or its inode change: each write or truncate, and a utimensat
// too, which may set the modified time to any value but the change time only to now. A file
// replaced whole (renamed over, or removed and made again) is another inode: two files alive at
// once never share a number, and a number given again goes to a file made later, so changed later.
// The file clock is coarse (a tick of a few ms): a change made just after the kept stat may get the
// change time of one made just before it, so an equal stamp alone proves nothing for a file changed
// within a tick of its read. Once the kept change time is more than the margin older than the clock
// read before the kept stat, every change that stat did not show came after that clock, and the
// file clock, at most a tick behind it, gave it a later change time: the stamps then differ. The
// kept stamp is the opened file's (fstat before its bytes were read); the one it is compared with
// may be of the file as found (lstat of its path, no link on the way): equal, it proves the bytes
// held are the file's at that lstat, as a read just after it would give. Partial writes fall under
// the same rule: a writer still busy when the bytes were read stamps its next write after the read,
// or it stamped the file within the margin, which proves nothing. This rests on the bytes changing
// through write calls, each stamping the file as it starts (a single call still copying bytes past
// the margin, or a write through a shared mapping of the file, would go unseen), on a file system
// whose clock is this machine's, and on a wall clock not set back past the kept change time.
bool FileStamp::unchangedSince(const FileStamp& kept) const
{
    if (kept.modifiedNs == 0 || kept.changedNs == 0 || kept.takenNs == 0)
        return false;
    return device == kept.device && inode == kept.inode && size == kept.size && modifiedNs == kept.modifiedNs &&
           changedNs == kept.changedNs && kept.changedNs < kept.takenNs - kMarginNs;
}

ResourceFile::ResourceFile(std::string path, const FileStamp& found) : path_(std::move(path)), stamp_(found) {}

void ResourceFile::open()
{
    if (opened_ || !found())
        return;
    opened_ = true;
    // The size and the bytes through one descriptor: a stream's buffer and locale cost more than
    // the read itself for most of the game's files.
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    // The clock is read before the fstat, so every change the fstat does not show comes after it.
    const int64_t takenNs = FileStamp::wallClockNs();
    struct stat info;
    if (fd_ >= 0 && ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode))
    {
        size_ = size_t(info.st_size);
        stamp_ = FileStamp::of(info, takenNs);
    }
    else
        fail();
}

size_t ResourceFile::size()
{
    open();
    return size_;
}

const FileStamp& ResourceFile::stamp()
{
    if (stamp_.takenNs == 0)
        open();
    return stamp_;
}

ResourceFile::~ResourceFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

ResourceFile::ResourceFile(ResourceFile&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)), opened_(std::exchange(other.opened_, false)),
      size_(std::exchange(other.size_, 0)), stamp_(std::exchange(other.stamp_, {}))
{
    other.path_.clear();
}

ResourceFile& ResourceFile::operator=(ResourceFile&& other) noexcept
{
    if (this != &other)
    {
        if (fd_ >= 0)
            ::close(fd_);
        path_ = std::move(other.path_);
        other.path_.clear();
        fd_ = std::exchange(other.fd_, -1);
        opened_ = std::exchange(other.opened_, false);
        size_ = std::exchange(other.size_, 0);
        stamp_ = std::exchange(other.stamp_, {});
    }
    return *this;
}

bool ResourceFile::read(void* into, size_t bytes)
{
    open();
    if (fd_ < 0)
        return false;
    size_t done = 0;
    while (done < bytes)
    {
        const ssize_t got = ::read(fd_, static_cast<char*>(into) + done, bytes - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
        {
            fail();
            return false;
        }
        done += size_t(got);
    }
    return true;
}

void ResourceFile::fail()
{
    ENG_LOGW("Resources: '%s' cannot be read; it reads as empty", path_.c_str());
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    size_ = 0;
    stamp_ = {};
}

} // namespace eng
