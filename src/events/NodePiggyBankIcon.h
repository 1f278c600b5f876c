#pragma once
// The piggy bank's icon in the map's top-right column: visible while a run is on and the piggy
// is not bought, with its time left, a last-day badge, the full animation from 65,000 coins, and
// a tap that opens the piggy's popup.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class LayoutRoot;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodePiggyBankIcon : public eng::Node
{
public:
    static NodePiggyBankIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodePiggyBankIcon"; }
    void updateView();
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    eng::ui::Button* button() const { return button_; }
    eng::ui::Text* countdown() const { return countdown_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }

private:
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
};
