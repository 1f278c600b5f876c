#pragma once
// The magic pair ticket shop: the three mini-game packs, their tickets for the magic pair. It
// opens from the entry layer and from the board under "LayerMagicPairShop".

#include "src/core/MiniGamePackShop.h"

class LayerMagicPairShop : public MiniGamePackShop
{
public:
    static constexpr const char* kName = "LayerMagicPairShop";
    static constexpr const char* kRootName = "MagicPairShopRoot";
    static constexpr int kLayoutEntry = 7295;

    LayerMagicPairShop();
    static LayerMagicPairShop* create();
    const char* typeName() const override { return "LayerMagicPairShop"; }
};
