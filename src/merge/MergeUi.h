#pragma once
// The lookup every merge screen uses: a layout child by the name of its string-table entry
// (made as a placeholder when the layout lacks it).

#include "src/core/LangText.h"
#include "src/core/StringTable.h"

#include "engine/ui/Lookup.h"

#include <string>

namespace merge_ui
{

template <class T> T* at(eng::Node* parent, int entry)
{
    return eng::ui::child<T>(parent, getTableString(entry));
}

/// Text id of "hit_merge.csv".
inline std::string text(int id)
{
    return LangText::getString("hit_merge.csv", id);
}

inline void setShown(eng::Node* node, bool shown)
{
    if (node != nullptr)
        node->setVisible(shown);
}

/// A popup's title pair: the picture for language 0, the text otherwise.
inline void showTitle(eng::Node* text, eng::Node* picture)
{
    const bool english = LangText::getLanguageIndex() == 0;
    setShown(text, !english);
    setShown(picture, english);
}

} // namespace merge_ui
