#pragma once
// Holds a store file for one game process: an exclusive lock on a file beside it, taken before the
// store is opened and kept for the life of the process, so a second host on the same data folder
// is refused before it reads or writes anything.

#include <string>

namespace host
{

class StoreLock
{
public:
    StoreLock() = default;
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    enum class Result
    {
        Held,  // this process holds the store now
        InUse, // another process holds it
        Failed // the lock file could not be made (see `error`)
    };
    /// Takes the lock of the store at storePath without waiting.
    Result acquire(const std::string& storePath);
    /// Why acquire failed.
    const std::string& error() const { return error_; }

    /// The lock file of a store: the store's path with ".lock".
    static std::string lockPathOf(const std::string& storePath) { return storePath + ".lock"; }

private:
    int fd_ = -1;
    std::string error_;
};

} // namespace host
