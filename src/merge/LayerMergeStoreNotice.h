#pragma once
// Purchase-complete popup of the merge store (products 23..25).

#include "engine/scene/Node.h"

class LayerMergeStoreNotice : public eng::Node
{
public:
    /// The chest kind bought: 1 or 2; set before the popup is created.
    static int type;

    static LayerMergeStoreNotice* create();
    const char* typeName() const override { return "LayerMergeStoreNotice"; }
};
