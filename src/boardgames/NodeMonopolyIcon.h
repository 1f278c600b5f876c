#pragma once
// The map icon of the LayerMonopolyEvent event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeMonopolyIcon : public NodeEventIcon
{
public:
    NodeMonopolyIcon();
    static NodeMonopolyIcon* create();
    const char* typeName() const override { return "NodeMonopolyIcon"; }

    /// The map scene the icon belongs to.
    void setScene(eng::Node* scene) { scene_ = scene; }
    eng::Node* mapScene() const { return scene_; }

private:
    eng::Node* scene_ = nullptr;
};
