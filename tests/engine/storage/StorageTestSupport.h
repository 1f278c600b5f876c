#pragma once
// Temp directories and log capture for the storage tests.

#include "engine/base/Log.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace storage_test
{

/// A fresh directory under the system temp dir, removed with everything in it.
class TempDir
{
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "peaks-storage-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

/// Collects log lines (at every level) while alive, then restores the previous sink and level.
class LogCapture
{
public:
    LogCapture()
    {
        previous_ = eng::setLogSink(
            [this](eng::LogLevel level, std::string_view text) {
                lines_.push_back({level, std::string(text)});
            });
        eng::setLogLevel(eng::LogLevel::Debug);
    }
    ~LogCapture()
    {
        eng::setLogLevel(eng::LogLevel::Info);
        eng::setLogSink(std::move(previous_));
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// True when a line at `level` or above contains every one of `parts`.
    bool has(eng::LogLevel level, const std::vector<std::string>& parts) const
    {
        for (const auto& line : lines_)
        {
            if (line.level < level)
                continue;
            bool all = true;
            for (const auto& part : parts)
                all = all && line.text.find(part) != std::string::npos;
            if (all)
                return true;
        }
        return false;
    }
    void clear() { lines_.clear(); }

private:
    struct Line
    {
        eng::LogLevel level;
        std::string text;
    };
    std::vector<Line> lines_;
    eng::LogSink previous_;
};

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace storage_test
