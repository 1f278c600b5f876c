/*
 * Shows the car race on the map with its countdown and the player's place. init loads the layout,
 * looks up its nodes and then calls updateView, which decides whether the icon and the place are
 * visible. showAddEffect is separate: it queues a timed animation on the icon and changes no race
 * state.
 */
#include "src/minigames/NodeCarRaceIcon.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"
#include "src/minigames/LayerCarRaceEvent.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Particles.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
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
    using eng::ui::child;
    R::endTime = -1; // read again from the scheduler
    if (!initOnLayout(kLayoutEntry, kRootName))
        return false;
    // Holds the layout at frame 0 until showAddEffect plays its frames.
    timeline()->play(0, 0, false);
    effect_ = child<eng::Node>(layout(), getTableString(kEffectEntry));
    effect_->setVisible(false);
    placeGroup_ = child<eng::Node>(layout(), getTableString(kPlaceEntry));
    placeText_ = child<eng::ui::Text>(placeGroup_, "Text");
    auto* plate = child<eng::ui::Image>(layout(), getTableString(kPlateEntry));
    bindCountdown(plate, child<eng::ui::Text>(plate, "Text"));
    updateView();
    return true;
}

void NodeCarRaceIcon::updateView()
{
    NodeEventIcon::updateView();
    // The race's icon shows from one second left on.
    const bool shown = R::getSecondsLeft() >= 1;
    // Set after the base view, so this rule has the last word: 1 second left shows the icon, 0
    // hides it.
    setVisible(shown);
    layout()->setVisible(shown);
    // Until init has looked up the place group, a call stops here.
    if (!placeGroup_)
        return;
    // The place shows once the player's car has moved.
    const int place = R::getPosition(0) >= 1 ? R::getPlayerPlace() + 1 : 0;
    placeGroup_->setVisible(place > 0);
    if (place > 0)
        LangText::setLangString(placeText_, std::to_string(place));
}

void NodeCarRaceIcon::showAddEffect()
{
    eng::Node* effect = effect_;
    // The steps run in sequence: the frames start at 0.7 s, the particles and the sound at about
    // 1.03 s. The sequence runs on the icon itself, which the first callback uses through this.
    runAction(eng::seq(eng::delay(0.7f), eng::callFunc([this] { timeline()->play(1, 21, false); }),
                       eng::delay(1.0f / 3.0f),
                       eng::callFunc(
                           [effect]
                           {
                               effect->setVisible(true);
                               // Only direct children that are particle systems restart, so the
                               // burst plays from its beginning on each call.
                               for (eng::Node* child : effect->children())
                                   if (auto* particles = dynamic_cast<eng::Particles*>(child))
                                       particles->resetSystem();
                               playSound("twostoryOnto_inc_brazil");
                           })));
}
