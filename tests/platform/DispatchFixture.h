/*
 * Routes platform reports through a TaskQueue into handlers that write to one Record. SetUp
 * installs the queue's poster and the handlers, a report then waits as a task, and a test calls
 * queue_.drain() to run it before reading record_. Record has no lock, so it relies on the
 * handlers running on the draining thread, which check() verifies on each recorded call.
 */
#pragma once
// Installs a test main-thread queue and handlers that record what the reports did, the way the
// game's handlers would count "item_bought" + n and set its video flags.

#include "TaskQueue.h"
#include "platform/NativeHandlers.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>
#include <utility>
#include <vector>

class DispatchTest : public ::testing::Test
{
protected:
    struct Record
    {
        int videosWatched = 0;
        std::vector<int> videoStatuses;
        std::map<int, int> itemsBought; // product index -> count
        int bigAds = 0;
        std::vector<std::pair<int, bool>> keys; // code, down
        int renderersRecreated = 0;
        int offMainThread = 0; // handler calls seen on another thread
    };

    void SetUp() override
    {
        platform::setMainThreadPoster(queue_.poster());
        platform::setNativeHandlers(recordingHandlers());
    }
    void TearDown() override
    {
        // Leftover tasks run while the handlers and record_ still exist. The handlers and the
        // poster hold pointers into this fixture, so both are cleared before it is destroyed.
        queue_.drain();
        platform::setNativeHandlers({});
        platform::setMainThreadPoster({});
    }

    platform::NativeHandlers recordingHandlers()
    {
        platform::NativeHandlers h;
        h.onVideoWatched = [this]
        {
            check();
            ++record_.videosWatched;
        };
        h.onVideoStatus = [this](int status)
        {
            check();
            record_.videoStatuses.push_back(status);
        };
        h.onItemBought = [this](int index)
        {
            check();
            ++record_.itemsBought[index];
        };
        h.onShowOurBigAd = [this]
        {
            check();
            ++record_.bigAds;
        };
        h.onKeyEvent = [this](int code, bool down)
        {
            check();
            record_.keys.emplace_back(code, down);
        };
        h.onRendererRecreated = [this]
        {
            check();
            ++record_.renderersRecreated;
        };
        return h;
    }

    TaskQueue queue_;
    Record record_;

private:
    void check()
    {
        if (std::this_thread::get_id() != mainThread_)
            ++record_.offMainThread;
    }
    // Taken when the fixture is constructed, which gtest does on the thread that runs the test
    // body.
    std::thread::id mainThread_ = std::this_thread::get_id();
};
