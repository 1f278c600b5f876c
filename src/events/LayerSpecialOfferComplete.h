#pragma once
// The special offer's purchase-complete popup (products 50..53): it shows the pack `buyIndex` that
// the purchase poll paid, in its seven-slot panel for pack 3 and its four-slot panel otherwise,
// the coins on the panel's coin label. Its close posts nothing.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerSpecialOfferComplete : public eng::Node
{
public:
    /// Which pack was bought (0..3); set by the purchase poll before the popup is created.
    static int buyIndex;

    static LayerSpecialOfferComplete* create();
    bool init() override;
    const char* typeName() const override { return "LayerSpecialOfferComplete"; }
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    /// The shown panel and how many of its slots hold an entry.
    eng::Node* shownPanel() const { return shown_; }
    int filledSlots() const { return filled_; }
    eng::Node* coinLabel() const { return coins_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* shown_ = nullptr;
    eng::Node* coins_ = nullptr;
    int filled_ = 0;
    bool closing_ = false;
};
