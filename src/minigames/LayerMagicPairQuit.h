#pragma once
// Asks whether to leave the magic pair board: close and continue keep playing; quit removes the
// board at once (the level stays and the tickets stay spent) and brings the entry layer back.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMagicPairQuit : public eng::Node
{
public:
    static constexpr const char* kName = "LayerMagicPairQuit";
    static constexpr const char* kRootName = "MagicPairQuitRoot";
    static constexpr int kTagContinue = 0;
    static constexpr int kTagQuit = 1;

    static LayerMagicPairQuit* create();
    bool init() override;
    const char* typeName() const override { return "LayerMagicPairQuit"; }
    /// The layout of a UI theme; theme 0 and unknown themes get the default.

    void onButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* closeButton() const { return buttons_[0]; }
    eng::ui::Button* continueButton() const { return buttons_[1]; }
    eng::ui::Button* quitButton() const { return buttons_[2]; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<eng::ui::Button*, 3> buttons_{};
    bool closing_ = false;
};
