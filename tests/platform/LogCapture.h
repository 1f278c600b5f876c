#pragma once
// Collects engine log lines for the life of the object, then restores the previous sink.

#include "engine/base/Log.h"

#include <mutex>
#include <string>
#include <vector>

class LogCapture
{
public:
    LogCapture()
    {
        previous_ = eng::setLogSink(
            [this](eng::LogLevel, std::string_view text)
            {
                std::lock_guard lock(mutex_);
                lines_.emplace_back(text);
            });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { eng::setLogSink(std::move(previous_)); }

    std::vector<std::string> lines() const
    {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    /// Lines that contain the text.
    size_t count(std::string_view text) const
    {
        std::lock_guard lock(mutex_);
        size_t n = 0;
        for (const auto& line : lines_)
            n += line.find(text) != std::string::npos;
        return n;
    }

private:
    eng::LogSink previous_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};
