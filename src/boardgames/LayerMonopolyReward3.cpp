#include "src/boardgames/LayerMonopolyReward3.h"

#include "src/boardgames/LayerMonopolyEvent.h"
#include "src/core/PopupLayout.h"

#include "engine/ui/Button.h"

LayerMonopolyReward3* LayerMonopolyReward3::create()
{
    return eng::makeObject<LayerMonopolyReward3>();
}

bool LayerMonopolyReward3::init()
{
    if (!Node::init())
        return false;
    close_ = eng::ui::Button::create();
    close_->setName(kCloseName);
    close_->setTouchCallback(
        [this](eng::ui::Widget* w, eng::ui::TouchEvent e)
        {
            if (popupButtonFeedback(w, e))
                close();
        });
    addChild(close_);
    return true;
}

void LayerMonopolyReward3::close()
{
    if (closed_)
        return;
    closed_ = true;
    LayerMonopolyEvent::isMonopoly = false;
    eng::Ptr<LayerMonopolyReward3> keep = this;
    if (auto* board = dynamic_cast<LayerMonopolyEvent*>(parent()))
        board->refreshAfterPopup();
    removeFromParent();
}
