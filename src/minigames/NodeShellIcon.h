#pragma once
// The map icon of the LayerShellEvent event: its time left, hidden once the event has nothing to show.

#include "src/core/NodeEventIcon.h"

class NodeShellIcon : public NodeEventIcon
{
public:
    NodeShellIcon();
    static NodeShellIcon* create();
    const char* typeName() const override { return "NodeShellIcon"; }

    /// The map scene the icon belongs to.
    void setScene(eng::Node* scene) { scene_ = scene; }
    eng::Node* mapScene() const { return scene_; }

private:
    eng::Node* scene_ = nullptr;
};
