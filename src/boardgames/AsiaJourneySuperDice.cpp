#include "src/boardgames/AsiaJourneySuperDice.h"

AsiaJourneySuperDice* AsiaJourneySuperDice::create()
{
    return eng::makeObject<AsiaJourneySuperDice>();
}

std::string AsiaJourneySuperDice::nodeName()
{
    return "AsiaJourneySuperDice";
}

void AsiaJourneySuperDice::setNodes(eng::Node* node, eng::Node* host)
{
    node_ = node;
    if (host)
        host->addChild(this, 0, nodeName());
}
