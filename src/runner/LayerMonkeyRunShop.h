#pragma once
// The monkey-run ticket shop: the three mini-game packs, their tickets for the monkey run.

#include "src/core/MiniGamePackShop.h"

class LayerMonkeyRunShop : public MiniGamePackShop
{
public:
    /// The names its openers add it under: the revive offer's and the lobby's.
    static constexpr const char* kReviveName = "LayerMiniGameShop";
    static constexpr const char* kLobbyName = "LayerMagicPairShop";
    static constexpr const char* kRootName = "MonkeyRunShopRoot";

    LayerMonkeyRunShop();
    static LayerMonkeyRunShop* create();
    const char* typeName() const override { return "LayerMonkeyRunShop"; }
};
