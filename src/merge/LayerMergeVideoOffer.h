#pragma once
// The merge video offer: with a bubble item a watched video frees it, without one it gives the
// daily video chest. The popup only asks for the video; the main scene's video handler pays and
// finds the popup by its name (string-table entry 1450) in the merge screen.

#include "src/merge/MergeItemData.h"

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

    /// The main scene's handler of a watched bubble video: slot 58 + 1; with the merge board open
    /// and this popup in the merge screen, the popup's item leaves its bubble when its cell still
    /// holds the same item in a bubble, and the popup goes.
    static void onItemVideoWatched();
    /// The handler of a watched daily-chest video: slots 52 and 60 + 1 in one write; with the
    /// board open and this popup there without an item, the chest popup opens; the popup goes.
    static void onChestVideoWatched();
    /// This popup in the open merge screen, or null.
    static LayerMergeVideoOffer* find();

private:
    NodeMergeItem* offerItem_ = nullptr;
    MergeItemData offerData_;
    eng::ui::Image* offerImage_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
