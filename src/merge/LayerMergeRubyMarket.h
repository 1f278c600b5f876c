#pragma once
// The ruby market of the second season: the eight offers kept by MergeConfig with their stock,
// price and discount, a countdown to the next automatic refresh, a refresh for 20 rubies, and the
// purchase-complete popup. A bought item waits in the plate list until the board has room.

#include "src/merge/MergeConfig.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class Image;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMergeRubyMarket : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerMergeRubyMarket";
    static constexpr int kRefreshPrice = 20;

    static LayerMergeRubyMarket* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeRubyMarket"; }

    /// What the offer costs in its currency: the full price without a discount, else percent of it.
    static int payPrice(const RubyMarketOffer& offer);

    void updateView();
    void onTick();
    void onGuideTapped();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// Buys offer o: pays it, adds its item to the plate list and lowers its stock in one write,
    /// then shows the purchase-complete popup. False when the balance is short or it is sold out.
    bool buy(int offer);
    /// Takes 20 rubies for new offers; short of them, opens the merge store.
    bool refresh();
    /// Opens the item information popup of offer o's item beside the market.
    void showInfo(int offer);

    struct Row
    {
        eng::Node* node = nullptr;
        eng::ui::Text* title = nullptr;
        eng::ui::Image* item = nullptr;
        eng::ui::Button* info = nullptr;
        eng::Node* soldOut = nullptr;
        eng::Node* discount = nullptr;
        eng::ui::Text* discountText = nullptr;
        eng::ui::Button* buy = nullptr;
        eng::Node* freeLabel = nullptr;
        eng::Node* coinIcon = nullptr;
        eng::Node* rubyIcon = nullptr;
        eng::ui::Text* price = nullptr;
        eng::ui::Text* stock = nullptr;
    };
    const Row& row(int i) const { return rows_[size_t(i)]; }
    eng::ui::Button* refreshButton() const { return refresh_; }
    eng::ui::Button* closeButton() const { return close_; }
    eng::ui::Text* countdown() const { return countdown_; }

private:
    void close();
    /// Opens the merge store on the market's parent (once) for rubies.
    void openStore();

    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<Row, MergeConfig::kRubyOffers> rows_{};
    eng::ui::Button* refresh_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
    bool closing_ = false;
};

/// The purchase-complete popup of the ruby market: the item bought.
class LayerMergeRubyMarketOpen : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerMergeRubyMarketComplete";

    static LayerMergeRubyMarketOpen* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeRubyMarketOpen"; }

    void setType(int type, int level);
    eng::ui::Image* item() const { return item_; }
    eng::ui::Button* okButton() const { return ok_; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Image* item_ = nullptr;
    eng::ui::Button* ok_ = nullptr;
    bool closing_ = false;
};
