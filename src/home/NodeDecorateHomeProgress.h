#pragma once
// The decorate-home panel of the level-won screen: banks the level's tickets once per won level
// and fills its bar towards the next open.

#include "src/core/LayerEventTicketRow.h"

class NodeDecorateHomeProgress : public LayerEventTicketRow
{
public:
    static constexpr int kNameEntry = 1983;
    static constexpr int kLayoutEntry = 5513;

    NodeDecorateHomeProgress();
    static NodeDecorateHomeProgress* create();
    const char* typeName() const override { return "NodeDecorateHomeProgress"; }
};
