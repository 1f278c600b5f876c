#pragma once
// The dice journey's panel on the level-won screen: made, it adds the won level's stars to the
// journey's tickets, and it runs a 12-ticket bar and a badge of the dice they will give.

#include "engine/scene/Node.h"

namespace eng::ui
{
class ProgressBar;
class Text;
} // namespace eng::ui

class LayerAsiaJourneyTicketWin : public eng::Node
{
public:
    static constexpr int kNameEntry = 1976;
    static constexpr float kMarkerTravel = 222.0f;
    static constexpr float kStartDelay = 0.78333f;

    static LayerAsiaJourneyTicketWin* create();
    bool init() override;
    const char* typeName() const override { return "LayerAsiaJourneyTicketWin"; }

    float percentBefore() const { return before_; }
    float percentAfter() const { return after_; }
    eng::ui::ProgressBar* bar() const { return bar_; }
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }
    eng::ui::Text* countLabel() const { return count_; }
    eng::Node* marker() const { return marker_; }

private:
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    eng::ui::Text* count_ = nullptr;
    eng::Node* marker_ = nullptr;
    float before_ = 0;
    float after_ = 0;
};
