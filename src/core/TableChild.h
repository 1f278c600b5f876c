#pragma once
// Layout children named by string-table entries: the lookup every screen uses to reach the nodes
// of its layout file (eng::ui::child, so a missing one is made as a placeholder and logged).

#include "src/core/StringTable.h"

#include "engine/ui/Lookup.h"

#include <string>

/// The child of parent named by entry `entry`; null only for a null parent or a child of another type.
template <class T = eng::Node> T* tableChild(eng::Node* parent, int entry)
{
    return eng::ui::child<T>(parent, getTableString(entry));
}

/// The child named by entry `entry` followed by the decimal `number` (names the table ends in "_").
template <class T = eng::Node> T* tableChild(eng::Node* parent, int entry, int number)
{
    return eng::ui::child<T>(parent, getTableString(entry) + std::to_string(number));
}
