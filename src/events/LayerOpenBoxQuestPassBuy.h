#pragma once
// The open-box pass's buy popup: the VIP track summed (doubled in the second cycle) and the buy
// button, which asks the Java side for product 83 (message 133) or, past the first cycle, 84 (134).

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerOpenBoxQuestPassBuy : public eng::Node
{
public:
    static constexpr int kNameEntry = 442;
    static constexpr int kLayoutEntry = 444;

    static LayerOpenBoxQuestPassBuy* create();
    bool init() override;
    const char* typeName() const override { return "LayerOpenBoxQuestPassBuy"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    /// The closing frames, then it leaves after 1/3 s.
    void close();
    eng::ui::Text* priceText() const { return price_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Text* price_ = nullptr;
    bool closing_ = false;
};
