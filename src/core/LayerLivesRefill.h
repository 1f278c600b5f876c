#pragma once
// The popup that refills the lives to five: it spends one stored lives refill when the player has
// one, else 5,000 coins, and sends a player short of coins to the coin store.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerLivesRefill : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerLivesRefill";
    static constexpr int kRefillPrice = 5000;

    static LayerLivesRefill* create();
    bool init() override;
    const char* typeName() const override { return "LayerLivesRefill"; }
    void refresh();
    /// Tag 0 closes; tag 1 refills (once: the button is disabled as it acts).
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    eng::ui::Button* refillButton() const { return refill_; }
    eng::ui::Button* closeButton() const { return close_; }
    eng::Node* pricePanel() const { return pricePanel_; }
    eng::Node* itemPanel() const { return itemPanel_; }

private:
    void close(bool sound);

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* pricePanel_ = nullptr;
    eng::ui::Text* price_ = nullptr;
    eng::Node* itemPanel_ = nullptr;
    eng::ui::Text* itemCount_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
    eng::ui::Text* refillLabel_ = nullptr;
    eng::ui::Text* lives_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Button* refill_ = nullptr;
    bool closing_ = false;
};
