#pragma once
// The bingo row of the level-won screen: banks the tickets the level collected and runs the bar
// toward the next draw from the tickets before to the tickets after.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

namespace eng::ui
{
class ProgressBar;
class Text;
} // namespace eng::ui

class LayerBingoWinRow : public eng::Node
{
public:
    static constexpr float kBarWidth = 222;
    static constexpr const char* kLayout = "panda_bingo/bingo_win_row.csb";
    static constexpr const char* kRootName = "BingoWinRowRoot";

    static LayerBingoWinRow* create();
    bool init() override;
    const char* typeName() const override { return "LayerBingoWinRow"; }

    int ticketsBefore() const { return before_; }
    int ticketsAfter() const { return after_; }
    bool wraps() const { return wrap_; }
    eng::ui::ProgressBar* bar() const { return bar_; }
    eng::ui::Text* progressText() const { return progress_; }
    eng::Node* readyMark() const { return ready_; }

private:
    void showTexts(int tickets);

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::Node* marker_ = nullptr;
    eng::ui::Text* progress_ = nullptr;
    eng::Node* ready_ = nullptr;
    int before_ = 0;
    int after_ = 0;
    bool wrap_ = false;
};
