/*
 * Fills the frame parts that merge popups share; both title setters set the text even when
 * showTitle then shows the picture.
 */
#include "src/merge/MergeUi.h"

#include "src/core/PopupLayout.h"

#include "engine/ui/Text.h"

namespace merge_ui
{

eng::ui::Button* bindCloseButton(eng::Node* panel, const farm_popup::Handler& handler)
{
    // The leading :: picks the global function; unqualified, the name would find this one.
    return ::bindCloseButton(at<eng::ui::Button>(panel, 50), handler);
}

void setTitle(eng::Node* panel, int textId)
{
    eng::ui::Text* title = at<eng::ui::Text>(panel, 89);
    LangText::setLangStringById(title, textId);
    showTitle(title, at<eng::Node>(panel, 90));
}

void setTitleText(eng::Node* panel, std::string_view text)
{
    eng::ui::Text* title = at<eng::ui::Text>(panel, 89);
    LangText::setLangString(title, text);
    showTitle(title, at<eng::Node>(panel, 90));
}

} // namespace merge_ui
