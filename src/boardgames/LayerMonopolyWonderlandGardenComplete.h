#pragma once
// Purchase-complete popup of the monopoly dice shop (products 89 to 91, packs 0 to 2): it shows
// the pack the purchase poll has paid; a pack outside 0..2 shows nothing.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMonopolyWonderlandGardenComplete : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerMonopolyWonderlandGardenComplete";
    static constexpr const char* kRootName = "MonopolyShopCompleteRoot";

    /// Which pack was bought (0..2); set by the purchase poll before the popup is made.
    static int buyIndex;

    static LayerMonopolyWonderlandGardenComplete* create();
    bool init() override;
    const char* typeName() const override { return "LayerMonopolyWonderlandGardenComplete"; }
    void onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    eng::ui::Button* closeButton() const { return close_; }
    /// The pack shown, -1 for none.
    int shownPack() const { return pack_; }
    eng::ui::Text* diceLabel() const { return dice_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Text* dice_ = nullptr;
    int pack_ = -1;
};
