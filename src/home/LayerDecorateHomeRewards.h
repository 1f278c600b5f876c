#pragma once
// The decorate-home rewards overview: the room's top reward, one row per chapter with its rewards
// and state, the countdown, the tickets, and buttons to help, the shop and back to the board.
// Opened right after a chapter reward it animates the finished row and the next one unlocking.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <vector>

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerDecorateHomeRewards : public eng::Node
{
public:
    static constexpr int kNameEntry = 5506;
    static constexpr const char* kRootName = "DecorateHomeRewardsRoot";

    static LayerDecorateHomeRewards* create();
    bool init() override;
    const char* typeName() const override { return "LayerDecorateHomeRewards"; }
    /// The countdown.
    void updateView();
    /// The ticket label := opens payable.
    void updateTicketText();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    bool isActive() const { return active_; }
    eng::ui::Button* closeButton() const { return close_; }
    eng::ui::Text* ticketText() const { return tickets_; }
    int rowCount() const { return int(rows_.size()); }
    eng::ui::Timeline* rowTimeline(int i) const
    {
        return i >= 0 && i < int(rows_.size()) ? rows_[size_t(i)].timeline.get() : nullptr;
    }

private:
    struct Row
    {
        eng::Node* box = nullptr;
        eng::Node* lock = nullptr;
        eng::Ptr<eng::ui::Timeline> timeline;
    };
    void chapterStep();

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Text* tickets_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
    std::vector<Row> rows_;
    int cur_ = 0;
    bool active_ = true;
};
