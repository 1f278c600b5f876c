/*
 * Turns an accepted tap into a notification, so the button needs no link to whatever switches the
 * view. setNodes attaches and binds it, or does nothing if either node is null.
 */
#include "src/core/NodeVillaViewButton.h"

#include "src/core/HudButtonSupport.h"

#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"

NodeVillaViewButton* NodeVillaViewButton::create()
{
    return eng::makeObject<NodeVillaViewButton>();
}

void NodeVillaViewButton::setNodes(eng::Node* parent, eng::Node* hud)
{
    if (!parent || !hud)
        return;
    parent->addChild(this);
    button_ = hud::bindButton(hud, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
}

void NodeVillaViewButton::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (hud::hudPress(widget, event, true))
        eng::Notifications::instance().post(kShowVillaView);
}
