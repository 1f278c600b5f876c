/*
 * Declares a self-removing help popup: init() builds the page and the touch handler closes it.
 */
#pragma once
// The monopoly board's help page.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMonopolyHelp : public eng::Node
{
public:
    static constexpr const char* kRootName = "MonopolyHelpRoot";

    static LayerMonopolyHelp* create();
    bool init() override;
    const char* typeName() const override { return "LayerMonopolyHelp"; }
    void onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    // Null until init() has found the button.
    eng::ui::Button* closeButton() const { return close_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    // Stays true once closing starts; a popup is shown once and not reused.
    bool closing_ = false;
};
