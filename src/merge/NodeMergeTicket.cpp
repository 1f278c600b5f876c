/*
 * Ties the ticket counter to its placeholder in the layout and animates it when a ticket lands.
 * bound hands the label to the base class and parks the timeline at frame 0; landed plays it from
 * there and does nothing if no timeline was loaded.
 */
#include "src/merge/NodeMergeTicket.h"

#include "src/core/StringTable.h"
#include "src/merge/LayerMergeEntry.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

NodeMergeTicket* NodeMergeTicket::create()
{
    return eng::makeObject<NodeMergeTicket>();
}

bool NodeMergeTicket::countsTicketsNow() const
{
    return LayerMergeEntry::getSecondsLeft() > 0;
}

void NodeMergeTicket::bound(eng::Node* placeholder)
{
    if (placeholder == nullptr)
        return;
    // The widget's label sits under its child 146; its timeline waits at frame 0 for a landing.
    if (eng::Node* holder = eng::ui::findChild(placeholder, getTableString(146)))
        if (auto* label = eng::ui::findAs<eng::ui::Text>(holder, "Text"))
            setLabel(label);
    timeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(6853));
    if (timeline_)
    {
        // The placeholder runs the timeline, while the member keeps a reference so that landed can
        // restart it.
        placeholder->runAction(timeline_.get());
        timeline_->gotoFrameAndPause(0);
    }
}

void NodeMergeTicket::landed()
{
    if (timeline_)
        timeline_->play(0, 40, false);
}
