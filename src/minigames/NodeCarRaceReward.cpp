/*
 * Drives a finish panel whose nodes belong to a layout made elsewhere. setNodes must come first:
 * it attaches this node to the parent and collects the picture, the badge and three groups with
 * their timelines. showPlace then picks one group by a place counted from 0.
 */
#include "src/minigames/NodeCarRaceReward.h"

#include "src/core/GameEffects.h"
#include "src/core/StringTable.h"

#include "engine/ui/Image.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/ScrollPanel.h"

NodeCarRaceReward* NodeCarRaceReward::create()
{
    return eng::makeObject<NodeCarRaceReward>();
}

const char* NodeCarRaceReward::placeImage(int p)
{
    static constexpr const char* kImages[3] = {"shape/profile/destructor/past_header.png",
                                               "shape/profile/destructor/past_activate.png",
                                               "shape/profile/destructor/past_solution.png"};
    // A place outside 0..2 falls back to the first place's picture.
    return p >= 0 && p < 3 ? kImages[p] : kImages[0];
}

void NodeCarRaceReward::setNodes(eng::Node* layoutNode, eng::Node* parent)
{
    using eng::ui::child;
    // Joining the parent does not depend on the layout: with a null layoutNode the node is still
    // added, but finds no groups.
    if (parent)
        parent->addChild(this, 0, kNodeName);
    layout_ = layoutNode;
    if (!layoutNode)
        return;
    if (eng::ui::Timeline* timeline = playNodeTimeline(layoutNode, getTableString(3158), 0, 0, false))
        timeline_ = timeline;
    image_ = child<eng::ui::Image>(child<eng::ui::ScrollPanel>(layoutNode, getTableString(426)), getTableString(294));
    badge_ = child<eng::ui::Image>(image_, getTableString(3129));
    for (int p = 0; p < 3; ++p)
    {
        // The table entries run in step with the place: place 0 uses 3162 for its group and 3165
        // for its timeline, place 2 uses 3164 and 3167.
        groups_[size_t(p)] = child<eng::Node>(layoutNode, getTableString(3162 + p));
        if (eng::ui::Timeline* timeline =
                playNodeTimeline(groups_[size_t(p)], getTableString(3165 + p), 0, 0, false))
            timelines_[size_t(p)] = timeline;
    }
}

void NodeCarRaceReward::showPlace(int p)
{
    // An invalid place changes nothing, so the panel keeps what it showed and shownPlace_ stays at
    // its last value, or -1 if none was shown.
    if (p < 0 || p > 2)
        return;
    shownPlace_ = p;
    if (timelines_[size_t(p)])
        timelines_[size_t(p)]->gotoFrameAndPause(224);
    // For p = 1 this shows group 1 and hides 0 and 2, so a repeated call with another place leaves
    // no old group visible.
    for (int i = 0; i < 3; ++i)
        if (groups_[size_t(i)])
            groups_[size_t(i)]->setVisible(i == p);
    if (badge_)
        badge_->loadTexture(placeImage(p));
}
