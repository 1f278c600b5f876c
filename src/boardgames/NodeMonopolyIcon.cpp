/*
 * Binds the icon's layout to the board's countdown and pending dice, and opens the board on a tap.
 * init finds the widgets and calls updateView for the first badge; openEvent works on the scene
 * given by setScene and uses the board's node name to keep a second copy out.
 */
#include "src/boardgames/NodeMonopolyIcon.h"

#include "src/boardgames/LayerMonopolyEvent.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"

#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <string>

NodeMonopolyIcon::NodeMonopolyIcon() : NodeEventIcon(&LayerMonopolyEvent::getSecondsLeft, -1) {}

NodeMonopolyIcon* NodeMonopolyIcon::create()
{
    return eng::makeObject<NodeMonopolyIcon>();
}

bool NodeMonopolyIcon::init()
{
    using eng::ui::child;
    if (!initOnLayout(kLayoutEntry, kRootName))
        return false;
    timeline()->play(0, 0, false);
    auto* plate = child<eng::ui::Image>(button(), getTableString(kButtonPlateEntry));
    bindCountdown(plate, child<eng::ui::Text>(plate, getTableString(kCountdownEntry)));
    badge_ = child<eng::Node>(button(), getTableString(kBadgeEntry));
    badgeText_ = child<eng::ui::Text>(badge_, "Text");
    updateView();
    return true;
}

eng::Node* NodeMonopolyIcon::mapScaledNode() const
{
    return layout();
}

void NodeMonopolyIcon::updateView()
{
    NodeEventIcon::updateView();
    // Before init has found the badge there is nothing more to refresh.
    if (!badge_)
        return;
    const int pending = LayerMonopolyEvent::pendingDice();
    badge_->setVisible(pending > 0);
    LangText::setLangString(badgeText_, std::to_string(pending));
}

void NodeMonopolyIcon::openEvent()
{
    // The scene pointer is not owned, so a scene passed to setScene must outlive its use here;
    // without one the running scene serves.
    eng::Node* scene = scene_ ? scene_ : eng::Stage::instance().runningScene();
    const std::string name = getTableString(LayerMonopolyEvent::kNameEntry);
    // The lookup and the addChild below must use the same name, or a second tap would stack
    // another board.
    if (!scene || scene->childByName(name))
        return;
    if (LayerMonopolyEvent* board = LayerMonopolyEvent::create())
        scene->addChild(board, 0, name);
}
