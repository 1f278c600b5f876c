#pragma once
// The chest popup that pays one reward (LayerChestClaim's timed show).

#include "src/core/LayerChestClaim.h"

#include <optional>

class LayerChestOpen : public LayerChestClaim
{
public:
    static LayerChestOpen* create();
    bool init() override;
    const char* typeName() const override { return "LayerChestOpen"; }

    /// Only the first reward is shown and paid.
    void addRewardItem(GameItem item, int count) { addEntry(item, count, {-1000, -1000}); }
    void setEndPosition(eng::Vec2 p) { setFlyTarget(p); }

protected:
    /// By item: dream dash dice to the top right, its gold stars to the board's counter, the rest
    /// to the left edge; computed once.
    eng::Vec2 defaultTarget(const Entry& entry) override;

private:
    std::optional<eng::Vec2> defaultTarget_;
};
