#pragma once
// Named notifications without payloads. Observers are keyed by an owner; a node's observers are
// dropped when it is cleaned up or destroyed, so a post never reaches a dead object.
//
// Left out: observer priorities. Observers are called in the order they were added (the effects
// rebuild their programs on "event_renderer_recreated" in the order they registered), and no
// caller depends on another order.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng
{

class Notifications
{
public:
    static Notifications& instance();

    /// Adds an observer of name for owner; the same owner may observe a name once (re-adding
    /// replaces the callback).
    void addObserver(const void* owner, std::string_view name, std::function<void()> fn);
    void removeObserver(const void* owner, std::string_view name);
    void removeAllObservers(const void* owner);
    bool isObserving(const void* owner, std::string_view name) const;
    /// Calls every observer of name in the order they were added. Observers added during the
    /// post wait for the next one; observers removed during it are not called.
    void post(std::string_view name);
    void clear();
    size_t observerCount() const;

private:
    struct Observer
    {
        const void* owner;
        std::string name;
        std::function<void()> fn;
        uint64_t id;
        bool removed = false;
    };
    std::vector<Observer> observers_;
    uint64_t nextId_ = 1;
    int posting_ = 0;
    void compact();
};

} // namespace eng
