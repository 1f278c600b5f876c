#pragma once
// The lookup every merge screen uses: a layout child by the name of its string-table entry
// (made as a placeholder when the layout lacks it).

#include "src/core/StringTable.h"

#include "engine/ui/Lookup.h"

namespace merge_ui
{

template <class T> T* at(eng::Node* parent, int entry)
{
    return eng::ui::child<T>(parent, getTableString(entry));
}

} // namespace merge_ui
