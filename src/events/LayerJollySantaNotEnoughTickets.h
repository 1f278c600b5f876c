#pragma once
// Tells the player a run needs a ticket; its go button opens the level-start popup.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerJollySantaNotEnoughTickets : public eng::Node
{
public:
    static constexpr int kNameEntry = 98;
    static constexpr int kLayoutEntry = 188;
    static constexpr const char* kRootName = "JollySantaNotEnoughRoot";
    /// The main scene's level-start popup.
    static constexpr int kStartPopup = 5;

    static LayerJollySantaNotEnoughTickets* create();
    bool init() override;
    const char* typeName() const override { return "LayerJollySantaNotEnoughTickets"; }
    /// Tag 0 closes; tag 1 closes and opens the level-start popup from the main scene.
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Button* go_ = nullptr;
};
