#pragma once
// The super-dice counter of the journey board (a stand-in until its clock and shop button are built).

#include "engine/scene/Node.h"

#include <string>

class AsiaJourneySuperDice : public eng::Node
{
public:
    static AsiaJourneySuperDice* create();
    const char* typeName() const override { return "AsiaJourneySuperDice"; }

    /// Takes its place on `node` of the host's layout and joins `host` under its name.
    void setNodes(eng::Node* node, eng::Node* host);
    eng::Node* node() const { return node_; }
    static std::string nodeName();

private:
    eng::Node* node_ = nullptr;
};
