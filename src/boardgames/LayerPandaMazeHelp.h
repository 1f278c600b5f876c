/*
 * Declares a node that builds its popup in init() and removes itself after a tap on its close
 * button.
 */
#pragma once
// The panda maze's one-page rules popup.

#include "src/boardgames/PandaMazePopup.h"

#include "engine/scene/Node.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPandaMazeHelp : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerPandaMazeHelp";

    static LayerPandaMazeHelp* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaMazeHelp"; }
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

private:
    MazePopupParts parts_;
    // Set by the first accepted tap and not cleared again.
    bool closing_ = false;
};
