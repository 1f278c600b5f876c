#pragma once
// The magic pair's restart popup after the level-8 chest: either button starts the path again at
// level 1 with 30 tickets and 2 boosters, and the entry layer lays it out again.

#include "src/core/LayerMiniGameRestart.h"

class LayerMagicPairRestart : public LayerMiniGameRestart
{
public:
    static constexpr const char* kName = "LayerMagicPairRestart";
    static constexpr const char* kRootName = "MagicPairRestartRoot";
    static const UiTheme::ByTheme kLayouts;

    LayerMagicPairRestart();
    static LayerMagicPairRestart* create();
    const char* typeName() const override { return "LayerMagicPairRestart"; }

protected:
    /// The event's reset: tickets 30, boosters 2, level 1, the level-won flag cleared.
    void restartPath() override;
    std::string entryName() const override;
};
