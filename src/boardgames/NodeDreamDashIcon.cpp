/*
 * Binds the icon's layout to the dash's countdown and dice. init stops if the layout fails, then
 * finds the plate and badge and calls updateView, which recounts the dice on each call. A tap
 * chooses between two start popups by a stored flag.
 */
#include "src/boardgames/NodeDreamDashIcon.h"

#include "src/boardgames/DreamDashLayer.h"
#include "src/core/MapScene.h"
#include "src/core/LangText.h"
#include "src/core/StringTable.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

NodeDreamDashIcon::NodeDreamDashIcon() : NodeEventIcon(&DreamDashLayer::getSecondsLeft, 1) {}

NodeDreamDashIcon* NodeDreamDashIcon::create()
{
    return eng::makeObject<NodeDreamDashIcon>();
}

bool NodeDreamDashIcon::init()
{
    using eng::ui::child;
    if (!initOnLayout(kLayoutEntry, kRootName))
        return false;
    timeline()->play(0, 0, false);
    auto* plate = child<eng::ui::Image>(button(), getTableString(kPlateEntry));
    bindCountdown(plate, child<eng::ui::Text>(plate, getTableString(kCountdownEntry)));
    badge_ = child<eng::Node>(button(), getTableString(kBadgeEntry));
    badgeText_ = child<eng::ui::Text>(badge_, "Text");
    updateView();
    return true;
}

eng::Node* NodeDreamDashIcon::mapScaledNode() const
{
    return layout();
}

void NodeDreamDashIcon::updateView()
{
    NodeEventIcon::updateView();
    // Covers a call that comes before init has looked up the badge.
    if (!badge_)
        return;
    // Each full 12 tickets count as three dice: 2 dice and 30 tickets show 2 + 3 * 2 = 8. Negative
    // tickets count as 0.
    const int dice = DreamDashLayer::getDiceCount() + 3 * (std::max(DreamDashLayer::getTickets(), 0) / 12);
    badge_->setVisible(dice > 0);
    LangText::setLangString(badgeText_, std::to_string(dice));
}

void NodeDreamDashIcon::openEvent()
{
    // A flag not yet stored reads as false and opens popup 2.
    MapScene::showStartPopup(eng::KeyValueStore::shared().getBool("showDreamDashLevelGuide", false) ? 1 : 2);
}
