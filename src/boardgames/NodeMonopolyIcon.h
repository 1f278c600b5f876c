#pragma once
// The monopoly board's map icon: its time left, a badge with the dice in hand and to come from
// the tickets, and a tap that opens the board once in the icon's map scene.

#include "src/core/NodeEventIcon.h"

class NodeMonopolyIcon : public NodeEventIcon
{
public:
    NodeMonopolyIcon();
    static NodeMonopolyIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeMonopolyIcon"; }

    /// The map scene the icon belongs to.
    void setScene(eng::Node* scene) { scene_ = scene; }
    eng::Node* mapScene() const { return scene_; }

    void updateView() override;
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }

protected:
    void openEvent() override;

private:
    eng::Node* scene_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
};
