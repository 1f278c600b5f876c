#pragma once
// The merge seaside store (the merge store without its ruby packs): for now its layout and its close button; its
// chests and packs grow here.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMergeStoreSeaside : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerMergeStoreSeaside";

    static LayerMergeStoreSeaside* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeStoreSeaside"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
