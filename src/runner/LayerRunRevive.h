#pragma once
// The revive offer opened when the monkey dies: continue from the last checkpoint for 3000 coins
// or 600 bananas, or give up. A revive replaces the scene with a new runner scene in revive state.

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

class NodeBananaCounter;

class LayerRunRevive : public eng::Node
{
public:
    static constexpr const char* kName = "LayerRunRevive";
    static constexpr const char* kRootName = "LayerRunReviveRoot";
    static constexpr int kCoinPrice = 3000;
    static constexpr int kBananaPrice = 600;
    enum Tag : int
    {
        kTagClose = 0,
        kTagGiveUp = 1,
        kTagCoins = 2,
        kTagBananas = 3,
    };

    static LayerRunRevive* create();
    bool init() override;
    const char* typeName() const override { return "LayerRunRevive"; }

    void onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    eng::ui::Button* button(int tag) const { return buttons_[size_t(tag)]; }

private:
    /// Closes with the closing frames; every button stops acting at once.
    void close();
    void revive();

    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<eng::ui::Button*, 4> buttons_{};
};
