/*
 * Fills the shared frame of a farm message popup: texts from one language file, an action button
 * and a close button. Both buttons go through wire() with the same handler, which can tell them
 * apart by tag.
 */
#include "src/core/FarmPopup.h"

#include "src/core/LangText.h"
#include "src/core/UiTheme.h"

#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

namespace farm_popup
{

eng::ui::Button* bindMessageFrame(eng::Node* panel, int title, int message, const char* actionName,
                                  const char* labelName, int label, const Handler& handler)
{
    using eng::ui::child;
    constexpr const char* kTextFile = "hit_farm.csv";
    // The title text sits inside the "Title" node, so it takes two lookups, while the message is
    // looked up on the panel itself.
    LangText::setLangString(child<eng::ui::Text>(child<eng::Node>(panel, "Title"), "Text"),
                            LangText::getString(kTextFile, title));
    LangText::setLangString(child<eng::ui::Text>(panel, "Message"), LangText::getString(kTextFile, message));
    eng::ui::Button* action = child<eng::ui::Button>(panel, actionName);
    wire(action, 1, handler);
    UiTheme::updateButton85Theme(action);
    // The label is looked up under the action button, not the panel.
    LangText::setLangString(child<eng::ui::Text>(action, labelName), LangText::getString(kTextFile, label));
    eng::ui::Button* close = child<eng::ui::Button>(panel, "CloseButton");
    wire(close, 0, handler);
    UiTheme::updateButtonCloseTheme(close);
    return action;
}

} // namespace farm_popup
