#include "src/boardgames/LayerPandaMazeRevive.h"

#include "src/boardgames/PandaMazeLayer.h"
#include "src/boardgames/PandaMazePopup.h"
#include "src/core/PopupLayout.h"

#include "engine/ui/Button.h"

LayerPandaMazeRevive* LayerPandaMazeRevive::create()
{
    return eng::makeObject<LayerPandaMazeRevive>();
}

bool LayerPandaMazeRevive::init()
{
    if (!Node::init())
        return false;
    giveUp_ = eng::ui::Button::create();
    giveUp_->setName(kGiveUpName);
    giveUp_->setTouchCallback(
        [this](eng::ui::Widget* w, eng::ui::TouchEvent e)
        {
            if (popupButtonFeedback(w, e))
                giveUp();
        });
    addChild(giveUp_);
    return true;
}

void LayerPandaMazeRevive::giveUp()
{
    if (done_)
        return;
    done_ = true;
    PandaMazeLayer::resetRun();
    if (PandaMazeLayer* maze = findMaze(this))
        maze->restartBoard();
    removeFromParent();
}
