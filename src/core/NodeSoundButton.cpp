/*
 * Passes a button's touches to hudPress and ignores the result, so a tap has no further effect
 * here; with a null parent or hud the button is never bound.
 */
#include "src/core/NodeSoundButton.h"

#include "src/core/HudButtonSupport.h"

#include "engine/ui/Button.h"

NodeSoundButton* NodeSoundButton::create()
{
    return eng::makeObject<NodeSoundButton>();
}

void NodeSoundButton::setNodes(eng::Node* parent, eng::Node* hud)
{
    if (!parent || !hud)
        return;
    parent->addChild(this);
    button_ = hud::bindButton(hud, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
}

void NodeSoundButton::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    hud::hudPress(widget, event, false);
}
