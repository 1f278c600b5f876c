#pragma once
// The monthly quest's map icon: progress towards the next tier, the claimable tiers on its badge
// (its timeline loops while there are any), the VIP mark; a tap opens the quest screen. Building
// it is where a new quest month begins: a stored month other than the calendar's resets the
// quest. It refreshes on "update_monthly_icon".

#include "src/passes/NodePassIcon.h"

#include <string>

class NodeMonthlyQuestIcon : public NodePassIcon
{
public:
    static constexpr const char* kRootName = "MonthlyQuestIconRoot";
    /// The layout of a UI theme.
    static std::string layoutFile(int uiTheme);

    NodeMonthlyQuestIcon();
    static NodeMonthlyQuestIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeMonthlyQuestIcon"; }

    void updateView() override;
    eng::Node* vipMark() const { return vipMark_; }

private:
    eng::Node* vipMark_ = nullptr;
};
