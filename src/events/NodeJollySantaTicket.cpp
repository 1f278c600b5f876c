#include "src/events/NodeJollySantaTicket.h"

#include "src/core/StringTable.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

NodeJollySantaTicket* NodeJollySantaTicket::create()
{
    return eng::makeObject<NodeJollySantaTicket>();
}

void NodeJollySantaTicket::bound(eng::Node* placeholder)
{
    if (!placeholder)
        return;
    setLabel(eng::ui::child<eng::ui::Text>(eng::ui::child<eng::Node>(placeholder, getTableString(146)), "Text"));
    timeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(145));
    placeholder->runAction(timeline_.get());
    timeline_->gotoFrameAndPause(0);
}

void NodeJollySantaTicket::landed()
{
    if (timeline_)
        timeline_->play(0, 40, false);
}
