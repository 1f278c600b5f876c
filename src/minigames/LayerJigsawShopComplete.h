#pragma once
// Purchase complete of the jigsaw dice shop (products 37..39): the bought pack's cells; the
// purchase poll granted the pack with the purchase, so this only shows it.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <vector>

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerJigsawShopComplete : public eng::Node
{
public:
    /// Which pack was bought (the message code 87..89); set before the popup is created.
    static int buyIndex;
    static constexpr const char* kRootName = "JigsawShopCompleteRoot";

    static LayerJigsawShopComplete* create();
    bool init() override;
    const char* typeName() const override { return "LayerJigsawShopComplete"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* button() const { return button_; }
    int code() const { return code_; }
    /// The dice cell's label ("x3", "x6", "x10").
    eng::ui::Text* diceLabel() const { return diceLabel_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::ui::Text* diceLabel_ = nullptr;
    int code_ = 0;
    bool closing_ = false;
};
