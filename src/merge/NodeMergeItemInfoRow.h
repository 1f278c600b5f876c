#pragma once
// The product marker on a level of the merge item information popup: a tap opens a bubble with
// up to four of the level's products, which closes again 2.5 s later.

#include "src/merge/MergeItemData.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeMergeItemInfoRow : public eng::Node
{
public:
    static NodeMergeItemInfoRow* create();
    bool init() override;
    const char* typeName() const override { return "NodeMergeItemInfoRow"; }
    void setData(MergeItemData item);
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    bool isOpen() const { return open_; }
    eng::Node* productSlot(int i) const { return products_[size_t(i)]; }

private:
    void close();

    MergeItemData item_;
    bool open_ = false;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* bubble_ = nullptr;
    std::array<eng::Node*, 4> products_{};
};
