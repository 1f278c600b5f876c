#pragma once
// Answers the tree walks ask of every node they meet, over and over (the texts, pictures and
// covers of a screen, the layout pass's kinds): a dynamic_cast that fails walks the node's class
// tree comparing type names, but its answer depends on the node's type alone, so it is kept per type.

#include "engine/scene/Node.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace eng
{

namespace detail
{

template <class Value> struct TypeSlot
{
    const std::type_info* type = nullptr;
    Value value{};
};

template <size_t Slots> size_t firstTypeSlot(const std::type_info* type)
{
    static_assert(std::has_single_bit(Slots), "the slots are indexed by the hash's top bits");
    constexpr int kBits = std::countr_zero(Slots);
    return size_t((uint64_t(reinterpret_cast<uintptr_t>(type)) * 0x9E3779B97F4A7C15ull) >> (64 - kBits));
}

/// A type not at its first slot: further along, or worked out now and kept.
template <class Value, Value (*Of)(const Node*), size_t Slots>
[[gnu::noinline]] Value perTypeMissed(std::array<TypeSlot<Value>, Slots>& slots, const Node* node,
                                      const std::type_info* type, size_t i)
{
    for (size_t probe = 0; probe < Slots; ++probe, i = (i + 1) % Slots)
    {
        if (slots[i].type == nullptr)
            slots[i] = {type, Of(node)};
        if (slots[i].type == type)
            return slots[i].value;
    }
    return Of(node); // every slot taken by another type
}

template <class T> bool isA(const Node* node)
{
    return dynamic_cast<const T*>(node) != nullptr;
}

} // namespace detail

/// Of(node), worked out once for each dynamic type of node (non-null) and kept in an open-addressed
/// table on the type's address, of far more slots than the program has node types: the type's
/// first slot answers inline. Of must depend on the node's type alone. Main thread only.
template <class Value, Value (*Of)(const Node*), size_t Slots = 256> Value perType(const Node* node)
{
    static std::array<detail::TypeSlot<Value>, Slots> slots;
    const std::type_info* type = &typeid(*node);
    const size_t i = detail::firstTypeSlot<Slots>(type);
    return slots[i].type == type ? slots[i].value : detail::perTypeMissed<Value, Of, Slots>(slots, node, type, i);
}

/// The node as a T, or null when it is none: dynamic_cast<const T*>(node), asked once per type.
/// Main thread only.
template <class T> const T* kindOf(const Node* node)
{
    return node && perType<bool, &detail::isA<T>>(node) ? static_cast<const T*>(node) : nullptr;
}

} // namespace eng
