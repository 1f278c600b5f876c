#pragma once
// The bingo ticket shop; its free claim follows "shop_run_endtime".

#include "engine/scene/Node.h"

class LayerBingoTicketShop : public eng::Node
{
public:
    static LayerBingoTicketShop* create();
    const char* typeName() const override { return "LayerBingoTicketShop"; }

    /// Shows the free claim state again (counted).
    void refreshFreeButton() { ++refreshCount_; }
    int refreshCount() const { return refreshCount_; }

private:
    int refreshCount_ = 0;
};
