#pragma once
// The dream dash strip on the level-won screen: made, it adds `startCount` dream tickets, and it
// runs a 12-ticket bar from the share before to the share after, with the dice to come.

#include "engine/scene/Node.h"

namespace eng::ui
{
class ProgressBar;
class Text;
} // namespace eng::ui

class LayerDreamDashTicketWin : public eng::Node
{
public:
    static constexpr int kNameEntry = 1972;
    static constexpr float kMarkerTravel = 222.0f;
    static constexpr float kStartDelay = 0.78333336f;
    /// The tickets the strip adds; the level-won screen sets it before making the strip.
    static inline int startCount = 3;

    static LayerDreamDashTicketWin* create();
    bool init() override;
    const char* typeName() const override { return "LayerDreamDashTicketWin"; }

    float percentBefore() const { return before_; }
    float percentAfter() const { return after_; }
    eng::ui::ProgressBar* bar() const { return bar_; }
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }
    eng::ui::Text* progressLabel() const { return progress_; }

private:
    void refreshLabels();

    eng::ui::ProgressBar* bar_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    eng::ui::Text* progress_ = nullptr;
    eng::Node* marker_ = nullptr;
    float before_ = 0;
    float after_ = 0;
};
