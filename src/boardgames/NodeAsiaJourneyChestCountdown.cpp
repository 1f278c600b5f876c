#include "src/boardgames/NodeAsiaJourneyChestCountdown.h"

#include "src/core/StringTable.h"

NodeAsiaJourneyChestCountdown* NodeAsiaJourneyChestCountdown::create()
{
    return eng::makeObject<NodeAsiaJourneyChestCountdown>();
}

std::string NodeAsiaJourneyChestCountdown::nodeName()
{
    return getTableString(2934);
}

void NodeAsiaJourneyChestCountdown::setNodes(eng::Node* node, eng::Node* host)
{
    node_ = node;
    if (host)
        host->addChild(this, 0, nodeName());
}
