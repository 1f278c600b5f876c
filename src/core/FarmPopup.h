#pragma once
// Small helpers the farm's popups share: wiring a button to a tag handler, adding a popup under
// its name unless one of that name is open, a layout by UI theme, and the frame of a message popup.

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string_view>

namespace farm_popup
{

using Handler = std::function<void(eng::ui::Widget*, eng::ui::TouchEvent)>;

/// Gives the button its tag and the popup's touch handler; nothing without a button.
inline void wire(eng::ui::Button* button, int tag, const Handler& handler)
{
    if (button == nullptr)
        return;
    button->setTag(tag);
    button->setTouchCallback(handler);
}

/// Adds popup to parent at z under name unless a child of that name is there; false when it was
/// not added (the new popup is then released at the end of the frame).
inline bool addOnce(eng::Node* parent, eng::Node* popup, int z, std::string_view name)
{
    if (parent == nullptr || popup == nullptr || parent->childByName(name) != nullptr)
        return false;
    parent->addChild(popup, z, name);
    return true;
}

/// The frame of a farm message popup on its panel: the title and the message (lines of
/// "hit_farm.csv"), the action button `actionName` (tag 1, the 85 look, its child `labelName`
/// reading line `label`) and the "CloseButton" (tag 0, the close look), both calling handler.
/// Returns the action button (null when the panel has none).
eng::ui::Button* bindMessageFrame(eng::Node* panel, int title, int message, const char* actionName,
                                  const char* labelName, int label, const Handler& handler);

} // namespace farm_popup
