#pragma once
// The monkey-run ticket shop: the three mini-game packs (product codes 76..78). A buy marks the
// monkey run as the pack's receiver before it asks the Java side; the shop stays open.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class Button;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMonkeyRunShop : public eng::Node
{
public:
    /// The names its openers add it under: the revive offer's and the lobby's.
    static constexpr const char* kReviveName = "LayerMiniGameShop";
    static constexpr const char* kLobbyName = "LayerMagicPairShop";
    static constexpr const char* kRootName = "MonkeyRunShopRoot";
    static constexpr int kFirstProductCode = 76;

    static LayerMonkeyRunShop* create();
    bool init() override;
    const char* typeName() const override { return "LayerMonkeyRunShop"; }
    void onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    eng::ui::Button* buyButton(int pack) const { return buys_[size_t(pack)]; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    std::array<eng::ui::Button*, 3> buys_{};
    bool closing_ = false;
};
