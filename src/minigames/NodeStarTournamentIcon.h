#pragma once
// The star tournament's map icon on its own layout: the time left on the theme's plate, and the
// player's place while it is 1..29.

#include "src/core/NodeEventIcon.h"

class NodeStarTournamentIcon : public NodeEventIcon
{
public:
    static constexpr int kLayoutEntry = 3106;
    static constexpr const char* kRootName = "StarTournamentIconRoot";

    NodeStarTournamentIcon();
    ~NodeStarTournamentIcon() override;
    static NodeStarTournamentIcon* create();
    const char* typeName() const override { return "NodeStarTournamentIcon"; }
    /// Refreshes the bots of a running tournament, themes the countdown and follows
    /// "update_monthly_icon".
    bool init() override;
    void updateView() override;

private:
    eng::Node* placeGroup_ = nullptr;
    eng::ui::Text* placeText_ = nullptr;
};
