#pragma once
// The new-gift popup: the gift just reached, with its light turning; OK lets the board show the
// new tier's pack.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerJollySantaCongratsMore : public eng::Node
{
public:
    static constexpr int kNameEntry = 176;
    static constexpr int kLayoutEntry = 199;
    static constexpr const char* kRootName = "JollySantaCongratsMoreRoot";

    static LayerJollySantaCongratsMore* create();
    bool init() override;
    const char* typeName() const override { return "LayerJollySantaCongratsMore"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// The gift marker shown (1..4), 0 for none.
    int shownGift() const { return shownGift_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* ok_ = nullptr;
    int shownGift_ = 0;
};
