#pragma once
// The adventure pass's buy popup; the purchase poll closes it once the pass is bought.

#include "engine/scene/Node.h"

class LayerAdventurePassBuy : public eng::Node
{
public:
    static LayerAdventurePassBuy* create();
    const char* typeName() const override { return "LayerAdventurePassBuy"; }

    /// Closes after a purchase: its button is disabled, it plays its closing frames and leaves.
    void closeTransactional();
    bool isClosing() const { return closing_; }

private:
    bool closing_ = false;
};
