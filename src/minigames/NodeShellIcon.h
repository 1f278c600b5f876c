#pragma once
// The shell floors' map icon: its time left as "Nd HH:MM:SS", a badge while a run starts free, and a
// tap that opens the event's layer on the map.

#include "src/core/NodeEventIcon.h"

class NodeShellIcon : public NodeEventIcon
{
public:
    NodeShellIcon();
    static NodeShellIcon* create();
    const char* typeName() const override { return "NodeShellIcon"; }
    bool init() override;
    void updateView() override;

    /// The map scene the icon belongs to.
    void setScene(eng::Node* scene) { scene_ = scene; }
    eng::Node* mapScene() const { return scene_; }
    eng::Node* badge() const { return badge_; }

protected:
    void openEvent() override;

private:
    eng::Node* scene_ = nullptr;
    eng::Node* badge_ = nullptr;
};
