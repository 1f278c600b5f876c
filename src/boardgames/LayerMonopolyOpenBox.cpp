#include "src/boardgames/LayerMonopolyOpenBox.h"

#include "src/boardgames/LayerMonopolyEvent.h"
#include "src/core/PopupLayout.h"

#include "engine/ui/Button.h"

LayerMonopolyOpenBox* LayerMonopolyOpenBox::create()
{
    return eng::makeObject<LayerMonopolyOpenBox>();
}

bool LayerMonopolyOpenBox::init()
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

void LayerMonopolyOpenBox::close()
{
    if (closed_)
        return;
    closed_ = true;
    eng::Ptr<LayerMonopolyOpenBox> keep = this;
    if (auto* board = dynamic_cast<LayerMonopolyEvent*>(parent()))
        board->refreshAfterPopup();
    removeFromParent();
}
