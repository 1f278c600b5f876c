#pragma once
// The purchase-complete popup of a merge ruby pack (products 97..99): the rubies bought, already
// granted by the purchase poll.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMergeRubyDone : public eng::Node
{
public:
    static LayerMergeRubyDone* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeRubyDone"; }

    /// Shows the rubies bought.
    void setCount(int n);
    int count() const { return count_; }
    eng::ui::Text* countText() const { return countText_; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    int count_ = 0;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* countText_ = nullptr;
    bool closing_ = false;
};
