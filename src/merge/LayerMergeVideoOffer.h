#pragma once
// The merge video offer: with a bubble item a watched video frees it, without one it gives the
// daily video chest. The popup only asks for the video; the main scene's video handler pays and
// finds the popup by its name (string-table entry 1450) in the merge screen.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Image;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeMergeItem;

class LayerMergeVideoOffer : public eng::Node
{
public:
    static constexpr int kNameEntry = 1450;

    static LayerMergeVideoOffer* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeVideoOffer"; }
    /// The bubble item the offer frees, or none for the daily chest.
    void setItem(NodeMergeItem* item);
    NodeMergeItem* offerItem() const { return offerItem_; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    NodeMergeItem* offerItem_ = nullptr;
    eng::ui::Image* offerImage_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
