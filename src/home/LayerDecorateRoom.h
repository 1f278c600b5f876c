#pragma once
// A decorate-home room view: every placed item animated in its place, the door to the other room
// and the top reward. Opened at the end of a found item's chain it places the item, advances the
// model to the next item in one batch with the chain, and opens the chapter reward when a chapter
// is complete. Room 0's view is LayerDecorateRoom1, room 1's LayerDecorateRoom2.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <vector>

namespace eng
{
class Skeleton;
namespace ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace ui
} // namespace eng

class LayerDecorateRoom : public eng::Node
{
public:
    bool init() override;
    /// Rebuilds the board after a placement, then closes.
    void close();
    /// The build effect layout in the place node, showing only item `index`'s part; gone after 3 s.
    void showBuildEffect(eng::Node* place, int index);
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    int room() const { return room_; }
    eng::ui::Button* closeButton() const { return close_; }
    eng::ui::Text* progressText() const { return progress_; }
    eng::Node* place(int i) const { return i >= 0 && i < int(places_.size()) ? places_[size_t(i)] : nullptr; }
    eng::Skeleton* skeleton(int i) const
    {
        return i >= 0 && i < int(skeletons_.size()) ? skeletons_[size_t(i)] : nullptr;
    }
    eng::Skeleton* secondSkeleton() const { return second_; }

protected:
    explicit LayerDecorateRoom(int room) : room_(room) {}
    /// The index of the two-part item (13 in room 0, 11 in room 1).
    int twoPartIndex() const { return room_ == 0 ? 13 : 11; }
    /// Places the found item and runs the placement's steps.
    void placeFoundItem(int old);

    int room_;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Button* door_ = nullptr;
    eng::ui::Text* progress_ = nullptr;
    eng::Node* doorNode_ = nullptr;
    eng::Node* hint_ = nullptr;
    std::vector<eng::Node*> places_;
    std::vector<eng::Skeleton*> skeletons_;
    eng::Skeleton* second_ = nullptr;
};
