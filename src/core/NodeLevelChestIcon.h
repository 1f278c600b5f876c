#pragma once
// The level chest of the map's HUD: one level for every won level, opened when it holds its
// requirement. Its count is kept under "level_chest_level".

#include "src/core/NodeChestIcon.h"

class NodeLevelChestIcon : public NodeChestIcon
{
public:
    /// The base requirement: 10 levels for installs whose stored "versions" is below 3, else 20.
    static int baseLevels();
    /// The base requirement as set at the icon's init; the chest's count is held to it.
    static int levelNeeded;

    static int getLevels();
    /// Stores min(levelNeeded, max(0, levels + n)); the level-won screen adds 1.
    static void addLevels(int n);
    /// Levels needed to open: the base shrunk by the BonusLevelChestPercent perk, at least 1.
    static int requirement();

    static NodeLevelChestIcon* create();
    NodeLevelChestIcon();
    /// Sets levelNeeded to its base.
    bool init() override;
    ~NodeLevelChestIcon() override;
    const char* typeName() const override { return "NodeLevelChestIcon"; }

protected:
    int chestCount() const override { return getLevels(); }
    void setChestCount(int n) override;
    int needed() const override { return NodeLevelChestIcon::requirement(); }
    bool hasPerk() const override;
};
