#pragma once
// The runner's HUD above the game layer: the level progress and the bananas of this attempt.

#include "engine/scene/Node.h"

namespace eng::ui
{
class ProgressBar;
class Text;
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

private:
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::Node* marker_ = nullptr;
    eng::ui::Text* bananas_ = nullptr;
};
