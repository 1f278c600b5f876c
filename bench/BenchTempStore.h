#pragma once
// Store files of the benchmarks in the temp folder: one path per name and process, removed with
// the WAL and shared-memory files SQLite keeps beside it.

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace bench
{

inline std::string tempStorePath(const char* name)
{
    return (std::filesystem::temp_directory_path() /
            (std::string("peaks-bench-") + name + "-" + std::to_string(getpid()) + ".db"))
        .string();
}

inline void removeStoreFiles(const std::string& path)
{
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(path + suffix, ec);
}

} // namespace bench
