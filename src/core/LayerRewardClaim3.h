#pragma once
// The chest popup that pays three rewards (LayerChestClaim's timed show), each to its own target
// or, for a target of (-1000, -1000), to the coin counter; a fly target set wins for all.

#include "src/core/LayerChestClaim.h"

class LayerRewardClaim3 : public LayerChestClaim
{
public:
    static LayerRewardClaim3* create();
    bool init() override;
    const char* typeName() const override { return "LayerRewardClaim3"; }

    void addItem(GameItem item, int count, eng::Vec2 target) { addEntry(item, count, target); }

protected:
    eng::Vec2 defaultTarget(const Entry& entry) override;
};
