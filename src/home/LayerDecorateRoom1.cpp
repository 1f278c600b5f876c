/*
 * Adds the door's opening to the first room's view in two stages: playDoorUnlock swaps the door
 * pictures and fades the lock, and enableDoor, called by the guide action that the base init
 * registers, makes the door tappable.
 */
#include "src/home/LayerDecorateRoom1.h"

#include "src/core/GameEffects.h"
#include "src/core/TutorialGuideLayer.h"

#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"

LayerDecorateRoom1* LayerDecorateRoom1::create()
{
    return eng::makeObject<LayerDecorateRoom1>();
}

void LayerDecorateRoom1::playDoorUnlock()
{
    playSound("twostoryOnto_con_rocket");
    eng::ui::child<eng::Node>(doorNode_, "open")->setVisible(true);
    eng::ui::child<eng::Node>(doorNode_, "close")->setVisible(false);
    eng::Node* lock = eng::ui::child<eng::Node>(doorNode_, "lock");
    // The hint and the guide wait for the half-second fade; the door button is not enabled here.
    lock->runAction(eng::seq(eng::fadeOut(0.5f), eng::hide(),
                             eng::callFunc(
                                 [this]
                                 {
                                     hint_->setVisible(true);
                                     if (TutorialGuideLayer* g = TutorialGuideLayer::instance)
                                         g->tryShowDecorateHomeGuide4(door_);
                                 })));
}

void LayerDecorateRoom1::enableDoor()
{
    door_->setEnabled(true);
    hint_->setVisible(false);
}
