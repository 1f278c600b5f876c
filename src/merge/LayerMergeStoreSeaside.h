#pragma once
// The merge seaside store: the merge store without its ruby packs, in its own layout.

#include "src/merge/LayerMergeStore.h"

class LayerMergeStoreSeaside : public LayerMergeStore
{
public:
    static constexpr const char* kNodeName = "LayerMergeStoreSeaside";

    static LayerMergeStoreSeaside* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeStoreSeaside"; }
};
