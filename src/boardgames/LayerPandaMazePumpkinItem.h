#pragma once
// The panda maze's pumpkin stash offer: a bar of the stash (0 to 12) and its purchase, cheaper the
// fuller the stash (codes 120 and 121; nothing to buy at 5 or less).

#include "src/boardgames/PandaMazePopup.h"

#include "engine/scene/Node.h"

#include <string>

namespace eng::ui
{
class Button;
class ProgressBar;
class Text;
} // namespace eng::ui

class LayerPandaMazePumpkinItem : public eng::Node
{
public:
    static constexpr const char* kRootName = "PandaMazePumpkinItemRoot";
    static constexpr int kTagClose = 0;
    static constexpr int kTagBuy = 1;

    static LayerPandaMazePumpkinItem* create();
    bool init() override;
    const char* typeName() const override { return "LayerPandaMazePumpkinItem"; }

    /// Bar, badge, buy button and price from the stash; the purchase poll calls it after a stash
    /// purchase.
    void updateView();
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    /// The product code the buy button sends for a stash; 0 when nothing is for sale.
    static int productCode(int stash);
    static std::string priceText(int stash);

    eng::ui::Button* buyButton() const { return buy_; }
    eng::ui::Button* closeButton() const { return close_; }
    eng::ui::ProgressBar* bar() const { return bar_; }
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* priceLabel() const { return price_; }

private:
    MazePopupParts parts_;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Button* buy_ = nullptr;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* price_ = nullptr;
};
