#pragma once
// The one-time starter offer. Its button does not buy: it opens the coin store on the packages
// tab with the welcome-pack entry sliding in, whose button sends the purchase (product 49).

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerWelcomePack : public eng::Node
{
public:
    static constexpr const char* kStateKey = "WelcomePack";
    /// "WelcomePack": never seen in the store, seen there, bought.
    static constexpr int kNotSeen = 0, kSeen = 1, kBought = 2;

    /// The next store opening comes from this offer (read and cleared by the store).
    static bool showWelcomePack;

    /// Never seen in the store, and the card level above 7.
    static bool shouldShowPopup();

    static LayerWelcomePack* create();
    bool init() override;
    const char* typeName() const override { return "LayerWelcomePack"; }
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    /// The closing animation; the offer stays unseen.
    void close();

    eng::ui::Button* goButton() const { return go_; }
    eng::ui::Button* closeButton() const { return close_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* go_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    bool closing_ = false;
};
