#include "src/runner/LayerRunQuitLevel.h"

#include "src/core/MapScene.h"
#include "src/core/PopupLayout.h"
#include "src/core/MiniGamePopup.h"
#include "src/runner/LayerMonkeyRunEvent.h"
#include "src/runner/ScenePause.h"

#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Timeline.h"

LayerRunQuitLevel* LayerRunQuitLevel::create()
{
    return eng::makeObject<LayerRunQuitLevel>();
}

bool LayerRunQuitLevel::init()
{
    if (!Node::init())
        return false;
    const PopupParts parts = openEventPopup(this, quitPopupLayout("Theme3/LayerMiniGameQuit.csb"), kRootName, 0, 60);
    timeline_ = parts.timeline;
    buttons_ =
        bindQuitPopup(parts.root, {.title = 366, .message = 354, .messageLines = 2, .stay = 356, .quit = 355}, kTagStay,
                      kTagQuit, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
    return true;
}

void LayerRunQuitLevel::returnToMap()
{
    const auto leave = []
    {
        LayerMonkeyRunEvent::isRestart = true;
        MapScene::returnToMap(EnterLevelFromType::MiniGame);
    };
    eng::Stage& stage = eng::Stage::instance();
    if (!dynamic_cast<ScenePause*>(stage.runningScene()))
    {
        leave();
        return;
    }
    // The pop takes effect at the end of this frame and a replace would stand in for it, so the
    // new main scene replaces the run at the start of the next one.
    stage.popScene();
    stage.runOnMainThread(leave);
}

void LayerRunQuitLevel::onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    closing_ = true;
    const bool quit = sender->tag() == kTagQuit;
    closePopupLayout(this, timeline_.get(), !quit);
    if (quit)
        returnToMap();
}
