#include "src/passes/NodeSnowmanRiderIcon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/passes/LayerSnowmanRiderEvent.h"

NodeSnowmanRiderIcon* NodeSnowmanRiderIcon::create()
{
    return eng::makeObject<NodeSnowmanRiderIcon>();
}

bool NodeSnowmanRiderIcon::init()
{
    if (!Node::init())
        return false;
    setName("NodeSnowmanRiderIcon");
    button_ = eng::ui::Button::create();
    button_->setName("Button");
    button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTap(w, e); });
    addChild(button_);
    label_ = eng::ui::Text::create();
    label_->setName("Text");
    label_->setPosition(0, -40);
    addChild(label_);
    schedule([this](float) { updateView(); }, 1.0f, "icon_tick");
    updateView();
    return true;
}

void NodeSnowmanRiderIcon::updateView()
{
    const int left = LayerSnowmanRiderEvent::getSecondsLeft();
    setVisible(left >= 0);
    if (left >= 0)
        label_->setText(formatTimeShort(left));
}

void NodeSnowmanRiderIcon::onTap(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (widget == nullptr || event != eng::ui::TouchEvent::Ended)
        return;
    playSound("twostoryOnto_htt_zoo");
    // The event's layer opens from here once the event has its screens.
}
