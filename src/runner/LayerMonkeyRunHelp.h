#pragma once
// The monkey-run help page.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMonkeyRunHelp : public eng::Node
{
public:
    /// The lobby adds it under the magic pair help's name.
    static constexpr const char* kLobbyName = "LayerMagicPairHelp";
    static constexpr const char* kRootName = "MonkeyRunHelpRoot";

    static LayerMonkeyRunHelp* create();
    bool init() override;
    const char* typeName() const override { return "LayerMonkeyRunHelp"; }
    void onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
