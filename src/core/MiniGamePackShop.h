#pragma once
// The ticket shop of the two ticket mini-games: three packs (product codes 76..78) in the shop's
// own layout. A buy stores which event's shop sent it, then asks the Java side; the shop stays
// open and the purchase poll pays the pack. Each event's shop names its class after itself.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <string>

namespace eng::ui
{
class Button;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class MiniGamePackShop : public eng::Node
{
public:
    static constexpr int kFirstProductCode = 76;

    bool init() override;
    void onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    eng::ui::Button* buyButton(int pack) const { return buys_[size_t(pack)]; }
    eng::ui::Button* closeButton() const { return close_; }

protected:
    /// target: 0 magic pair, 1 monkey run. The title is a language-table text.
    MiniGamePackShop(int target, std::string layout, const char* rootName, int titleText, bool languageNodes)
        : target_(target), layout_(std::move(layout)), rootName_(rootName), titleText_(titleText),
          languageNodes_(languageNodes)
    {
    }

private:
    int target_;
    std::string layout_;
    const char* rootName_;
    int titleText_;
    bool languageNodes_;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    std::array<eng::ui::Button*, 3> buys_{};
    bool closing_ = false;
};
