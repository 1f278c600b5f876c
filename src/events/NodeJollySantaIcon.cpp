#include "src/events/NodeJollySantaIcon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/events/LayerJollySantaEvent.h"

NodeJollySantaIcon* NodeJollySantaIcon::create()
{
    return eng::makeObject<NodeJollySantaIcon>();
}

bool NodeJollySantaIcon::init()
{
    if (!Node::init())
        return false;
    setName("NodeJollySantaIcon");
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

void NodeJollySantaIcon::updateView()
{
    const int left = LayerJollySantaEvent::getSecondsLeft();
    setVisible(left >= 0);
    if (left >= 0)
        label_->setText(formatTimeShort(left));
}

void NodeJollySantaIcon::onTap(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (widget == nullptr || event != eng::ui::TouchEvent::Ended)
        return;
    playSound("twostoryOnto_htt_zoo");
    // The event's layer opens from here once the event has its screens.
}
