#pragma once
// Small helpers the farm's production popups share: wiring a button to a tag handler, adding a
// popup under its name unless one of that name is open, and the grey look of locked icons.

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

} // namespace farm_popup
