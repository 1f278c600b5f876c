#pragma once
// The jigsaw row of the level-won screen: the level's stars become jigsaw tickets (banked at
// once, in the win's store batch) and the bar runs to the next ten; the dice come when the event
// layer next opens.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class ProgressBar;
class Text;
} // namespace eng::ui

class LayerJigsawWin : public eng::Node
{
public:
    static constexpr float kBarWidth = 222;
    static constexpr int kLayoutEntry = 5623;
    static constexpr const char* kRootName = "JigsawWinRoot";

    static LayerJigsawWin* create();
    bool init() override;
    const char* typeName() const override { return "LayerJigsawWin"; }

    int ticketsBefore() const { return before_; }
    int ticketsAfter() const { return after_; }
    bool wraps() const { return wrap_; }
    eng::ui::ProgressBar* bar() const { return bar_; }
    eng::ui::Text* progressText() const { return progress_; }
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }

private:
    void showTexts(int tickets);

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::Node* marker_ = nullptr;
    eng::ui::Text* progress_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    int before_ = 0;
    int after_ = 0;
    bool wrap_ = false;
};
