/*
 * Declares the help popup, a node that holds its layout names, the timeline used for opening and
 * closing, and a flag that lets it close only once.
 */
#pragma once
// The one-page help of the panda bingo event.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPandaBingoHelp : public eng::Node
{
public:
    static constexpr const char* kName = "LayerPandaBingoHelp";
    static constexpr const char* kLayout = "panda_bingo/bingo_help.csb";
    static constexpr const char* kRootName = "PandaBingoHelpRoot";

    static LayerPandaBingoHelp* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaBingoHelp"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    // Goes to true on the first accepted tap and is not reset.
    bool closing_ = false;
};
