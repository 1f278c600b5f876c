#pragma once
// The finish panel of one car in the race: the place it took (1 to 3) with that place's picture and
// its own timeline.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Image;
}

class NodeCarRaceReward : public eng::Node
{
public:
    static constexpr const char* kNodeName = "NodeCarRaceReward";

    static NodeCarRaceReward* create();
    const char* typeName() const override { return "NodeCarRaceReward"; }

    /// Joins parent under its name, holds the panel's timeline at frame 0 and finds the picture,
    /// the badge and the three place groups with their timelines.
    void setNodes(eng::Node* layoutNode, eng::Node* parent);
    /// Shows place p (0..2) alone, its timeline at frame 224 and the badge with its picture.
    void showPlace(int p);

    eng::ui::Image* image() const { return image_; }
    eng::ui::Image* badge() const { return badge_; }
    eng::ui::Timeline* placeTimeline(int p) const { return timelines_[size_t(p)].get(); }
    int shownPlace() const { return shownPlace_; }

    /// The picture of place p (0..2).
    static const char* placeImage(int p);

private:
    eng::Node* layout_ = nullptr; // its parent or a sibling in the tree; not held
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Image* image_ = nullptr;
    eng::ui::Image* badge_ = nullptr;
    std::array<eng::Node*, 3> groups_{};
    std::array<eng::Ptr<eng::ui::Timeline>, 3> timelines_{};
    int shownPlace_ = -1;
};
