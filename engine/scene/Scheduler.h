#pragma once
// Timed callbacks and per-frame updates, owned by the stage and advanced once per frame.
// Targets are nodes; a node's entries are dropped when it is cleaned up or destroyed, so no
// callback reaches a dead node.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng
{

class Node;

class Scheduler
{
public:
    static constexpr uint32_t kForever = UINT32_MAX;
    using Callback = std::function<void(float)>;

    /// Calls fn every interval seconds after an initial delay, repeat + 1 times in all (kForever:
    /// until unscheduled). An existing entry of the same target and key is replaced.
    void schedule(Node* target, std::string_view key, Callback fn, float interval, uint32_t repeat = kForever,
                  float delay = 0);
    void scheduleOnce(Node* target, std::string_view key, Callback fn, float delay);
    void unschedule(Node* target, std::string_view key);
    bool isScheduled(const Node* target, std::string_view key) const;
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    /// Drops every entry of the target (timers and update).
    void unscheduleAll(Node* target);

    /// Advances every active target's timers and calls updates; entries added during a tick
    /// first run in the next one.
    void tick(float dt);
    void clear();
    size_t entryCount() const;

private:
    struct Timer
    {
        Node* target;
        std::string key;
        Callback fn;
        double interval;
        double elapsed;
        double delay;
        uint32_t remaining; // calls left after the next one; kForever repeats
        bool removed = false;
        bool fresh = true;
    };
    struct Update
    {
        Node* target;
        bool removed = false;
        bool fresh = true;
    };
    std::vector<Timer> timers_;
    std::vector<Update> updates_;
    bool ticking_ = false;
    void compact();
};

} // namespace eng
