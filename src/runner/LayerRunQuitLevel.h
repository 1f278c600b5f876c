#pragma once
// Asks whether to give up the runner level; opened from the settings and from the revive offer.
// Giving up returns to a new main scene (the tickets of the run stay spent).

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class Button;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerRunQuitLevel : public eng::Node
{
public:
    static constexpr const char* kName = "LayerRunQuitLevel";
    static constexpr const char* kRootName = "LayerRunQuitLevelRoot";
    static constexpr int kTagStay = 0;
    static constexpr int kTagQuit = 1;

    static LayerRunQuitLevel* create();
    bool init() override;
    const char* typeName() const override { return "LayerRunQuitLevel"; }

    /// Leaves the run for a new main scene: the pause scene over the run is popped first, so only
    /// the new scene is left on the stage; the lobby reopens there.
    static void returnToMap();

    void onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    eng::ui::Button* closeButton() const { return buttons_[0]; }
    eng::ui::Button* quitButton() const { return buttons_[2]; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<eng::ui::Button*, 3> buttons_{};
    bool closing_ = false;
};
