#pragma once
// The lookup every merge screen uses: a layout child by the name of its string-table entry
// (made as a placeholder when the layout lacks it), and the steps the popups' frames share.

#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/core/TableChild.h"
#include "src/core/FarmPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"

#include <string>
#include <string_view>

namespace merge_ui
{

/// The merge screens' short name for tableChild.
template <class T> T* at(eng::Node* parent, int entry)
{
    return tableChild<T>(parent, entry);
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

/// Wires the popup's close button (entry 50 of panel) to handler with tag 0 and gives it the close skin.
eng::ui::Button* bindCloseButton(eng::Node* panel, const farm_popup::Handler& handler);

/// Sets the title text (entry 89 of panel) from the language table id and shows the 89/90 pair by language.
void setTitle(eng::Node* panel, int textId);

/// setTitle with a ready text, such as a "hit_merge.csv" text.
void setTitleText(eng::Node* panel, std::string_view text);

} // namespace merge_ui
