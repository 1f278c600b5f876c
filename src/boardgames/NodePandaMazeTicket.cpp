#include "src/boardgames/NodePandaMazeTicket.h"

#include "src/core/StringTable.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

NodePandaMazeTicket* NodePandaMazeTicket::create()
{
    return eng::makeObject<NodePandaMazeTicket>();
}

void NodePandaMazeTicket::bound(eng::Node* placeholder)
{
    if (!placeholder)
        return;
    setLabel(eng::ui::child<eng::ui::Text>(eng::ui::child<eng::Node>(placeholder, getTableString(146)), "Text"));
    timeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(2191));
    if (timeline_)
    {
        placeholder->runAction(timeline_.get());
        timeline_->gotoFrameAndPause(0);
    }
}

void NodePandaMazeTicket::landed()
{
    if (timeline_)
        timeline_->play(0, 40, false);
}
