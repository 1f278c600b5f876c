#pragma once
// The dice journey's big win, opened when the final building is full: a count-up to 100,000
// coins plus the journey's coin pot. Its button pays them and empties the final building and the
// pot in one store batch, so a later roll, a relaunch or a restart notice that never closes pays
// the same win no second time; the restart notice follows.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerAsiaJourneyBigWin : public eng::Node
{
public:
    static constexpr const char* kRootName = "AsiaJourneyBigWinRoot";
    static constexpr int kCoins = 100000;

    static LayerAsiaJourneyBigWin* create();
    bool init() override;
    const char* typeName() const override { return "LayerAsiaJourneyBigWin"; }
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    eng::ui::Button* button() const { return button_; }
    eng::ui::Text* countLabel() const { return count_; }
    eng::ui::Text* potLabel() const { return pot_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* button_ = nullptr;
    eng::ui::Text* count_ = nullptr;
    eng::ui::Text* pot_ = nullptr;
};
