#pragma once
// The monthly quest: its paid track under "monthly_vip".

#include "engine/scene/Node.h"

class LayerMonthlyQuest : public eng::Node
{
public:
    static LayerMonthlyQuest* create();
    const char* typeName() const override { return "LayerMonthlyQuest"; }

    /// From level 67.
    static bool isUnlocked();
    static bool isVip();
    /// "monthly_vip" := 1.
    static void setVip();
    /// Refreshes the 30 tiers from the stored state (counted).
    void updateView() { ++updateViewCount_; }
    int updateViewCount() const { return updateViewCount_; }

private:
    int updateViewCount_ = 0;
};
