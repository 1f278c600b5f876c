/*
 * Declares the popup shown between finishing a room and its top reward; init must run before the
 * button can work.
 */
#pragma once
// A finished room's popup; it leads to the room's top reward.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerDecorateHomeRoomComplete : public eng::Node
{
public:
    static constexpr int kNameEntry = 5702;
    static constexpr const char* kRootName = "DecorateHomeRoomCompleteRoot";

    static LayerDecorateHomeRoomComplete* create();
    bool init() override;
    const char* typeName() const override { return "LayerDecorateHomeRoomComplete"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* button() const { return button_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    // Null until init wires it; onButton uses it without a check, so no press may reach it
    // earlier.
    eng::ui::Button* button_ = nullptr;
};
