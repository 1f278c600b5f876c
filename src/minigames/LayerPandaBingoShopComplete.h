#pragma once
// Purchase complete of the bingo ticket shop (products 78..80): the bought pack's panel and a
// collect button whose flights show what the purchase poll has already granted.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPandaBingoShopComplete : public eng::Node
{
public:
    /// Which pack was bought (pack 0..2); set before the popup is created.
    static int buyIndex;
    static constexpr const char* kLayout = "panda_bingo/bingo_shop_complete.csb";
    static constexpr const char* kRootName = "PandaBingoShopCompleteRoot";

    static LayerPandaBingoShopComplete* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaBingoShopComplete"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    int pack() const { return pack_; }
    eng::ui::Button* collectButton() const { return button_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::Node* slots_[4] = {};
    int pack_ = 0;
};
