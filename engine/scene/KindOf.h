#pragma once
// A dynamic_cast the tree checks ask of every node they walk, over and over (the texts, pictures
// and covers of a screen): its answer depends on the node's type alone, so it is kept per type.

#include "engine/scene/Node.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace eng
{

/// The node as a T, or null when it is none: dynamic_cast<const T*>(node), asked once per type.
/// Main thread only.
template <class T> const T* kindOf(const Node* node)
{
    if (node == nullptr)
        return nullptr;
    struct Slot
    {
        const std::type_info* type = nullptr;
        bool is = false;
    };
    // Open addressing on the type's address: far more slots than the program has node types.
    static std::array<Slot, 256> slots;
    const std::type_info* type = &typeid(*node);
    size_t i = size_t((uint64_t(reinterpret_cast<uintptr_t>(type)) * 0x9E3779B97F4A7C15ull) >> 56);
    for (size_t probe = 0; probe < slots.size(); ++probe, i = (i + 1) % slots.size())
    {
        if (slots[i].type == nullptr)
            slots[i] = {type, dynamic_cast<const T*>(node) != nullptr};
        if (slots[i].type == type)
            return slots[i].is ? static_cast<const T*>(node) : nullptr;
    }
    return dynamic_cast<const T*>(node);
}

} // namespace eng
