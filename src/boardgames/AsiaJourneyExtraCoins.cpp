#include "src/boardgames/AsiaJourneyExtraCoins.h"

AsiaJourneyExtraCoins* AsiaJourneyExtraCoins::create()
{
    return eng::makeObject<AsiaJourneyExtraCoins>();
}

std::string AsiaJourneyExtraCoins::nodeName()
{
    return "AsiaJourneyExtraCoins";
}

void AsiaJourneyExtraCoins::setNodes(eng::Node* node, eng::Node* host)
{
    node_ = node;
    if (host)
        host->addChild(this, 0, nodeName());
}
