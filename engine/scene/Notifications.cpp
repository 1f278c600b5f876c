/*
 * Keeps one list of observers and calls those whose name matches a post. Callbacks may add or
 * remove observers or post again, so removal only marks an entry, and marked entries are erased
 * once no post is running.
 */
#include "engine/scene/Notifications.h"

#include <algorithm>

namespace eng
{

Notifications& Notifications::instance()
{
    // Never deleted, so destructors of static objects can still use it at exit.
    static Notifications* centre = new Notifications();
    return *centre;
}

void Notifications::addObserver(const void* owner, std::string_view name, std::function<void()> fn)
{
    // Re-adding gives a new id at the end of the list, so the owner loses its earlier place in the
    // calling order.
    removeObserver(owner, name);
    observers_.push_back(Observer{owner, std::string(name), std::move(fn), nextId_++});
}

void Notifications::removeObserver(const void* owner, std::string_view name)
{
    for (Observer& o : observers_)
        if (o.owner == owner && o.name == name)
            o.removed = true;
    compact();
}

void Notifications::removeAllObservers(const void* owner)
{
    bool any = false;
    for (Observer& o : observers_)
        if (o.owner == owner)
            o.removed = any = true;
    if (any)
        compact();
}

bool Notifications::isObserving(const void* owner, std::string_view name) const
{
    return std::any_of(observers_.begin(), observers_.end(),
                       [&](const Observer& o) { return !o.removed && o.owner == owner && o.name == name; });
}

void Notifications::post(std::string_view name)
{
    ++posting_;
    // With nextId_ at 5, lastId is 4; an observer added by a callback gets id 5 and is skipped.
    const uint64_t lastId = nextId_ - 1;
    for (size_t i = 0; i < observers_.size(); ++i)
    {
        if (observers_[i].removed || observers_[i].id > lastId || observers_[i].name != name)
            continue;
        std::function<void()> fn = observers_[i].fn; // the vector may grow during the call
        fn();
    }
    --posting_;
    compact();
}

void Notifications::compact()
{
    // Erasing now would shift entries under the index of a running post.
    if (posting_ > 0)
        return;
    std::erase_if(observers_, [](const Observer& o) { return o.removed; });
}

void Notifications::clear()
{
    observers_.clear();
}

size_t Notifications::observerCount() const
{
    return size_t(std::count_if(observers_.begin(), observers_.end(), [](const Observer& o) { return !o.removed; }));
}

} // namespace eng
