#include "engine/storage/ResourceFile.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace eng
{

ResourceFile::ResourceFile(std::string path) : path_(std::move(path))
{
    // The size and the bytes through one descriptor: a stream's buffer and locale cost more than
    // the read itself for most of the game's files.
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info;
    if (fd_ >= 0 && ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode))
        size_ = size_t(info.st_size);
    else
        fail();
}

ResourceFile::~ResourceFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

ResourceFile::ResourceFile(ResourceFile&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)), size_(std::exchange(other.size_, 0))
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
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

bool ResourceFile::read(void* into, size_t bytes)
{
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
}

} // namespace eng
