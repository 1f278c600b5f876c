#pragma once
// The bar on the generator that must be fed: how much of what it needs has been put in. It runs
// up to a new share and leaves once full.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class LayoutRoot;
class ProgressBar;
class Timeline;
} // namespace eng::ui

class NodeMergeItem;

class NodeMergePutInProgress : public eng::Node
{
public:
    static NodeMergePutInProgress* create();
    bool init() override;
    const char* typeName() const override { return "NodeMergePutInProgress"; }

    void setItem(NodeMergeItem* item);
    void updateView();
    eng::ui::ProgressBar* bar() const { return bar_; }

private:
    NodeMergeItem* progressItem_ = nullptr;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    int lastPercent_ = -1;
};
