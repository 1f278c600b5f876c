/*
 * Declares the help popup, a node that keeps its opening timeline so the same one can play the
 * closing.
 */
#pragma once
// The Jolly Santa event's one-page help.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerJollySantaHelp : public eng::Node
{
public:
    static constexpr int kNameEntry = 96;
    static constexpr int kLayoutEntry = 147;
    static constexpr const char* kRootName = "JollySantaHelpRoot";

    static LayerJollySantaHelp* create();
    bool init() override;
    const char* typeName() const override { return "LayerJollySantaHelp"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    // Set by the first accepted tap and not cleared again, so an instance closes once.
    bool closing_ = false;
};
