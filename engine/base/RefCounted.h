#pragma once
// Intrusive reference counting. A freshly made object starts with one reference owned by the
// frame's release pool: unless something adopts it (a parent node, a Ptr) before the frame ends,
// it is destroyed then.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

namespace eng
{

class RefCounted
{
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    // Counted objects (nodes, actions, listeners) come and go by the thousand with each screen:
    // up to some of each size, their blocks are kept for the next ones made on the same thread
    // instead of going back to the C library's heap. The virtual destructor passes the object's
    // own size.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* block, std::size_t size, std::align_val_t align) noexcept
    {
        ::operator delete(block, align);
    }

    void retain() { ++refs_; }
    void release()
    {
        assert(refs_ > 0);
        if (--refs_ == 0)
            delete this;
    }
    /// Hands one reference to the frame's release pool.
    void autorelease();
    int32_t refCount() const { return refs_; }

private:
    int32_t refs_ = 1;
};

/// The pool of references dropped at the end of each frame.
class ReleasePool
{
public:
    static ReleasePool& instance();
    void add(RefCounted* object) { pending_.push_back(object); }
    /// Releases everything added so far; objects added while draining wait for the next drain.
    void drain();
    size_t size() const { return pending_.size(); }

private:
    std::vector<RefCounted*> pending_;
};

inline void RefCounted::autorelease()
{
    ReleasePool::instance().add(this);
}

/// A strong reference.
template <class T> class Ptr
{
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* p) : p_(p)
    {
        if (p_)
            p_->retain();
    }
    Ptr(const Ptr& o) : Ptr(o.p_) {}
    Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U> Ptr(const Ptr<U>& o) : Ptr(o.get()) {}
    ~Ptr()
    {
        if (p_)
            p_->release();
    }
    Ptr& operator=(Ptr o) noexcept
    {
        std::swap(p_, o.p_);
        return *this;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }
    void reset() { *this = Ptr(); }

private:
    T* p_ = nullptr;
};

/// Two-phase making: allocate, run init(args...), hand to the release pool; null when init fails.
template <class T, class... Args> T* makeObject(Args&&... args)
{
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...))
    {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace eng
