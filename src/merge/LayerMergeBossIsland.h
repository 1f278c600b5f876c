#pragma once
// The merge boss event's island; its pass is merge config value 120.

#include "engine/scene/Node.h"

class LayerMergeBossIsland : public eng::Node
{
public:
    static LayerMergeBossIsland* create();
    const char* typeName() const override { return "LayerMergeBossIsland"; }

    static bool isVip();
    /// Merge config value 120 := 1.
    static void setVip();
    /// Refreshes the island (counted).
    void updateView() { ++updateViewCount_; }
    int updateViewCount() const { return updateViewCount_; }

private:
    int updateViewCount_ = 0;
};
