#pragma once
// Purchase-complete popup of a dream dash pack (products 20..22).

#include "engine/scene/Node.h"

class LayerDreamDashSaleComplete : public eng::Node
{
public:
    static LayerDreamDashSaleComplete* create();
    const char* typeName() const override { return "LayerDreamDashSaleComplete"; }

    /// Lays the popup out for pack 0..2.
    void show(int n) { pack_ = n; }
    int pack() const { return pack_; }

private:
    int pack_ = -1;
};
