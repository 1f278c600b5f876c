#pragma once
// What the card screen's item buttons share: the button on its placeholder with the press look,
// the count badge, the price holder, a timeline for the show and hide frames, and paying for one
// use with an owned item or its coin price.

#include "src/core/GameItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeHudButton : public eng::Node
{
public:
    NodeHudButton();
    ~NodeHudButton() override;
    /// Binds the button to its placeholder in the HUD's layout and adds itself to hud.
    void setNodes(eng::Node* placeholder, eng::Node* hud);
    eng::Node* placeholder() const { return placeholder_.get(); }
    eng::ui::Button* button() const { return button_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeLabel() const { return badgeText_; }
    eng::ui::Text* priceLabel() const { return priceText_; }
    /// The panel shows (its show frames played last).
    bool isShown() const { return shown_; }

    /// When none is owned: the badge hides and the price shows, else the badge shows the count.
    void showCountOrPrice(GameItem item, int price);
    /// Pays one use: an owned item, else the coin price. False (after posting "show_coins_store")
    /// when neither is there. A negative price from the level file counts as 0.
    static bool payForUse(GameItem item, int price, bool* paidWithCoins = nullptr);

    /// Called on release while the card table takes input.
    virtual void onTap() = 0;

protected:
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// Plays frames from..to once and marks the panel shown or not.
    void playPanel(int from, int to, bool shown);

    eng::Node* hud_ = nullptr;

private:
    eng::Ptr<eng::Node> placeholder_;
    eng::ui::Button* button_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    eng::Node* priceHolder_ = nullptr;
    eng::ui::Text* priceText_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool shown_ = false;
};
