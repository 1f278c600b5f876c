#pragma once
// The result of the watch-video offer: either button closes it and pays 6,000 coins, once; they
// fly to the coin counter, which counts them in as they land.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class LayoutRoot;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerWatchVideoX2Result : public eng::Node
{
public:
    static constexpr const char* kName = "LayerWatchVideoX2Complete";
    static constexpr int kRewardCoins = 6000;

    static LayerWatchVideoX2Result* create();
    bool init() override;
    const char* typeName() const override { return "LayerWatchVideoX2Result"; }
    static const char* layoutForTheme(int theme);

    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    eng::ui::Button* okButton() const { return ok_; }
    eng::ui::Button* closeButton() const { return close_; }

private:
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* ok_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    bool paid_ = false;
};
