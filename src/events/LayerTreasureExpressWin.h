#pragma once
// The treasure express row of the level-won screen: banks the level's tickets into the sale and
// runs the ticket bar and its label towards the next spin (through a full bar when a spin was
// earned on the way).

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class ProgressBar;
class Text;
} // namespace eng::ui

class LayerTreasureExpressWin : public eng::Node
{
public:
    static constexpr int kLayoutEntry = 862;
    static constexpr const char* kRootName = "TreasureExpressWinRoot";
    static constexpr float kPointerTravel = 222;

    static LayerTreasureExpressWin* create();
    bool init() override;
    const char* typeName() const override { return "LayerTreasureExpressWin"; }

    float percentBefore() const { return before_; }
    float percentAfter() const { return after_; }
    bool wraps() const { return wraps_; }
    float firstSeconds() const { return first_; }
    float secondSeconds() const { return second_; }
    eng::ui::ProgressBar* bar() const { return bar_; }
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }
    eng::ui::Text* progressText() const { return progress_; }

private:
    void showTexts(int tickets);

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::Node* pointer_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    eng::ui::Text* progress_ = nullptr;
    float before_ = 0, after_ = 0, first_ = 0, second_ = 0;
    bool wraps_ = false;
};
