#pragma once
// The runner's HUD above the game layer: the level progress, the bananas of this attempt and the
// settings button that pauses the run.

#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class ProgressBar;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerRunHud : public eng::Node
{
public:
    /// Bananas collected in the current attempt: 0 at a fresh start, kept over a revive.
    static inline int bananaCount = 0;

    static LayerRunHud* create();
    bool init() override;
    const char* typeName() const override { return "LayerRunHud"; }
    void update(float dt) override { updateView(); }
    void updateView();
    /// Tag 1 (settings) pauses the run: a pause scene over a snapshot with the settings popup.
    void onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    eng::ui::Button* settingsButton() const { return settings_; }

private:
    eng::ui::Button* settings_ = nullptr;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::Node* marker_ = nullptr;
    eng::ui::Text* bananas_ = nullptr;
};
