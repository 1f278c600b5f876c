#pragma once
// Purchase-complete popup of merge rubies (products 97..99).

#include "engine/scene/Node.h"

class LayerMergeRubyDone : public eng::Node
{
public:
    static LayerMergeRubyDone* create();
    const char* typeName() const override { return "LayerMergeRubyDone"; }

    /// Shows the rubies bought.
    void setCount(int n) { count_ = n; }
    int count() const { return count_; }

private:
    int count_ = 0;
};
