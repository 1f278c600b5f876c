#pragma once
// The dice journey's map icon on its own layout: its time left on the theme's plate, a badge of the dice in hand and to
// come from the tickets (shown from 12 tickets or one die), an animation while there is something to roll, and a tap
// that opens the journey board (popup 16) without a sound.

#include "src/core/NodeEventIcon.h"

#include "engine/base/RefCounted.h"
#include "engine/ui/Timeline.h"

class NodeAsiaJourneyIcon : public NodeEventIcon
{
public:
    static constexpr int kLayoutEntry = 3069;
    static constexpr const char* kRootName = "AsiaJourneyIconRoot";

    NodeAsiaJourneyIcon();
    static NodeAsiaJourneyIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeAsiaJourneyIcon"; }

    void updateView() override;
    /// Something to roll: 12 tickets or more, or a die.
    static bool hasDice();
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }
    bool isAnimating() const { return timeline_ && timeline_->isLooping() && timeline_->isPlaying(); }

protected:
    /// The journey board opens without a sound.
    const char* tapSound() const override { return nullptr; }

private:
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool looping_ = false;
};
