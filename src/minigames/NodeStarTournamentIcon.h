#pragma once
// The star tournament's map icon: the time left, and the player's place while it is 1..29.

#include "src/core/NodeEventIcon.h"

class NodeStarTournamentIcon : public NodeEventIcon
{
public:
    NodeStarTournamentIcon();
    ~NodeStarTournamentIcon() override;
    static NodeStarTournamentIcon* create();
    const char* typeName() const override { return "NodeStarTournamentIcon"; }
    /// Refreshes the bots of a running tournament, themes the countdown and follows
    /// "update_monthly_icon".
    bool init() override;
    void updateView() override;

    eng::Node* placeGroup() const { return placeGroup_; }
    eng::ui::Text* placeText() const { return placeText_; }

private:
    eng::Node* placeGroup_ = nullptr;
    eng::ui::Text* placeText_ = nullptr;
};
