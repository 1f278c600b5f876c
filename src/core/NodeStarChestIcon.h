#pragma once
// The star chest of the map's HUD: one star for every won level, opened when it holds its
// requirement. Its count is kept under "star_chest_star".

#include "src/core/NodeChestIcon.h"

#include "engine/base/Math.h"

class NodeStarChestIcon : public NodeChestIcon
{
public:
    static constexpr int kBaseStars = 7;
    /// The base requirement; the chest's count is held to it.
    static int starNeeded;

    static int getStars();
    /// Stores min(starNeeded, max(0, stars + n)).
    static void addStars(int n);
    /// Stars needed to open: the base shrunk by the BonusStarChestPercent perk, at least 1.
    static int requirement();

    static NodeStarChestIcon* create();
    NodeStarChestIcon();
    /// Sets starNeeded back to its base.
    bool init() override;
    ~NodeStarChestIcon() override;
    const char* typeName() const override { return "NodeStarChestIcon"; }

    /// The won star has landed: a sparkle, one more star (held to the requirement), a bounce.
    void addStar();
    /// The control point of the star's flight into the chest (+90 degree side).
    static eng::Vec2 getCurvePoint(eng::Vec2 from, eng::Vec2 to);

protected:
    int chestCount() const override { return getStars(); }
    void setChestCount(int n) override;
    int needed() const override { return NodeStarChestIcon::requirement(); }
    bool hasPerk() const override;
};
