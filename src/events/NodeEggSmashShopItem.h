#pragma once
// A pack row of the egg smash shop.

#include "engine/scene/Node.h"

class NodeEggSmashShopItem : public eng::Node
{
public:
    static NodeEggSmashShopItem* create();
    const char* typeName() const override { return "NodeEggSmashShopItem"; }

    /// Plays the bought pack's reward animation (counted).
    void playRewardAnimation() { ++rewardAnimations_; }
    int rewardAnimations() const { return rewardAnimations_; }

private:
    int rewardAnimations_ = 0;
};
