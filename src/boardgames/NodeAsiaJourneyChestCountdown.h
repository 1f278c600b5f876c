#pragma once
// The bonus countdown of the journey's building board (a stand-in until its clock and reward bubble are built).

#include "engine/scene/Node.h"

#include <string>

class NodeAsiaJourneyChestCountdown : public eng::Node
{
public:
    static NodeAsiaJourneyChestCountdown* create();
    const char* typeName() const override { return "NodeAsiaJourneyChestCountdown"; }

    /// Takes its place on `node` of the host's layout and joins `host` under its name.
    void setNodes(eng::Node* node, eng::Node* host);
    eng::Node* node() const { return node_; }
    static std::string nodeName();

private:
    eng::Node* node_ = nullptr;
};
