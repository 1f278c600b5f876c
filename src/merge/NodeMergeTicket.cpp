#include "src/merge/NodeMergeTicket.h"

#include "src/merge/LayerMergeEntry.h"

NodeMergeTicket* NodeMergeTicket::create()
{
    return eng::makeObject<NodeMergeTicket>();
}

bool NodeMergeTicket::countsTicketsNow() const
{
    return LayerMergeEntry::getSecondsLeft() > 0;
}
