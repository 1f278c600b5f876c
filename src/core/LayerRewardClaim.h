#pragma once
// The chest popup that pays two rewards (LayerChestClaim's timed show), to the coin counter
// unless a fly target is set.

#include "src/core/LayerChestClaim.h"

class LayerRewardClaim : public LayerChestClaim
{
public:
    static LayerRewardClaim* create();
    bool init() override;
    const char* typeName() const override { return "LayerRewardClaim"; }

    void addItem(GameItem item, int count) { addEntry(item, count, {-1000, -1000}); }

protected:
    eng::Vec2 defaultTarget(const Entry& entry) override;
};
