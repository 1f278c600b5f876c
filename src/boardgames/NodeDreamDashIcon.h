#pragma once
// The dream dash's map icon: its time left, a badge with the dice in hand and to come, and a tap
// that opens the level map until its guide has run, the board afterwards.

#include "src/core/NodeEventIcon.h"

class NodeDreamDashIcon : public NodeEventIcon
{
public:
    NodeDreamDashIcon();
    static NodeDreamDashIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeDreamDashIcon"; }

    void updateView() override;
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }

protected:
    void openEvent() override;

private:
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
};
