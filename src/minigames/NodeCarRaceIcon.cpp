#include "src/minigames/NodeCarRaceIcon.h"

#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/StringTable.h"
#include "src/minigames/LayerCarRaceEvent.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

using R = LayerCarRaceEvent;

NodeCarRaceIcon::NodeCarRaceIcon() : NodeEventIcon(&R::getSecondsLeft, 18) {}

NodeCarRaceIcon* NodeCarRaceIcon::create()
{
    return eng::makeObject<NodeCarRaceIcon>();
}

bool NodeCarRaceIcon::init()
{
    placeGroup_ = eng::Node::create();
    placeGroup_->setName(getTableString(3155));
    placeGroup_->setPosition(40, 40);
    placeText_ = eng::ui::Text::create();
    placeText_->setName("Text");
    placeGroup_->addChild(placeText_);
    if (!NodeEventIcon::init())
        return false;
    addChild(placeGroup_, 1);
    effect_ = eng::Node::create();
    effect_->setName(getTableString(3154));
    effect_->setVisible(false);
    addChild(effect_, 2);
    applyCountdownTheme();
    updateView();
    return true;
}

void NodeCarRaceIcon::updateView()
{
    const int left = R::getSecondsLeft();
    setVisible(left >= 1);
    if (left >= 0 && label())
        label()->setText(formatTime(left));
    if (!placeGroup_)
        return;
    // The place shows once the player's car has moved.
    const int place = R::getPosition(0) >= 1 ? R::getPlayerPlace() + 1 : 0;
    placeGroup_->setVisible(place > 0);
    if (place > 0)
        placeText_->setText(std::to_string(place));
}

void NodeCarRaceIcon::showAddEffect()
{
    eng::Node* effect = effect_;
    runAction(eng::seq(eng::delay(0.7f),
                       eng::callFunc([this] { playNodeTimeline(this, getTableString(3150), 1, 21, false); }),
                       eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [effect]
                           {
                               effect->setVisible(true);
                               for (eng::Node* child : effect->children())
                                   if (auto* particles = dynamic_cast<eng::Particles*>(child))
                                       particles->resetSystem();
                               playSound("twostoryOnto_inc_brazil");
                           })));
}
