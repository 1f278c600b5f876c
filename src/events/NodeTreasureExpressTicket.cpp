#include "src/events/NodeTreasureExpressTicket.h"

#include "src/core/StringTable.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

NodeTreasureExpressTicket* NodeTreasureExpressTicket::create()
{
    return eng::makeObject<NodeTreasureExpressTicket>();
}

void NodeTreasureExpressTicket::bound(eng::Node* placeholder)
{
    if (!placeholder)
        return;
    setLabel(eng::ui::child<eng::ui::Text>(eng::ui::child<eng::Node>(placeholder, getTableString(146)), "Text"));
    timeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(860));
    placeholder->runAction(timeline_.get());
    timeline_->gotoFrameAndPause(0);
}

void NodeTreasureExpressTicket::landed()
{
    if (timeline_)
        timeline_->play(0, 40, false);
}
