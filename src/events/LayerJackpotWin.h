#pragma once
// The jackpot panel of the level-won screen: made, it adds the won level's ticket, and its bar
// fills by that ticket out of five in 2 s. Five tickets then become one free drop.

#include "engine/scene/Node.h"

namespace eng::ui
{
class ProgressBar;
class Text;
} // namespace eng::ui

class LayerJackpotWin : public eng::Node
{
public:
    static constexpr int kNameEntry = 1967;
    static constexpr float kBarLength = 222.0f;
    /// Where the level-won screen puts the panel: under another event's row, or alone on top.
    static constexpr float kTopY = 655.0f;
    static constexpr float kSecondY = 545.0f;

    static LayerJackpotWin* create();
    bool init() override;
    void onEnter() override;
    const char* typeName() const override { return "LayerJackpotWin"; }

    void updateView();
    /// The fill: p runs 0..1 in 2 s.
    void update(float dt) override;
    /// Five tickets become one free drop, written together; the panel shows the new badge.
    void convertTickets();
    /// When the conversion runs after the panel is shown: later when another row is above it.
    static float conversionDelay(bool rowAbove);

    float progress() const { return p_; }
    eng::ui::Text* countLabel() const { return count_; }
    eng::ui::ProgressBar* bar() const { return bar_; }
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }
    eng::Node* marker() const { return marker_; }

private:
    void show(int shown, float percent);

    eng::ui::Text* title_ = nullptr;
    eng::ui::Text* count_ = nullptr;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    eng::Node* marker_ = nullptr;
    float p_ = 0;
    bool conversionPlanned_ = false;
};
