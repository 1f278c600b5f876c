#pragma once
// A main-thread queue for the tests: the poster side may be called from any thread, drain() runs
// the tasks on the calling (main) thread, as the stage does at the start of a frame.

#include "platform/NativeHandlers.h"

#include <mutex>
#include <vector>

class TaskQueue
{
public:
    platform::MainThreadPoster poster()
    {
        return [this](platform::MainThreadTask task)
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        };
    }
    size_t size() const
    {
        std::lock_guard lock(mutex_);
        return tasks_.size();
    }
    /// Runs what is queued now; returns how many ran.
    size_t drain()
    {
        std::vector<platform::MainThreadTask> tasks;
        {
            std::lock_guard lock(mutex_);
            tasks.swap(tasks_);
        }
        for (auto& task : tasks)
            task();
        return tasks.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<platform::MainThreadTask> tasks_;
};
