#include "host/StoreLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace host
{

StoreLock::~StoreLock()
{
    if (fd_ >= 0)
        ::close(fd_); // the lock goes with the descriptor; the file stays for the next run
}

StoreLock::Result StoreLock::acquire(const std::string& storePath)
{
    const std::string path = lockPathOf(storePath);
    // The store's own file is not locked: SQLite's record locks on it would be dropped by any
    // other descriptor of it being closed. The lock file beside it is ours alone.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); // a read-only folder: flock needs no write
    if (fd < 0)
    {
        error_ = "cannot open '" + path + "': " + std::strerror(errno);
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            return Result::InUse;
        error_ = "cannot lock '" + path + "': " + std::strerror(err);
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Held;
}

} // namespace host
