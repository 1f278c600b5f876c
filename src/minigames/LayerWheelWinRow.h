#pragma once
// The level-won row the two wheel events share: it banks the level's tickets into its event and
// runs the label, bar and marker over the remainder of ten, plainly, through a full bar (wrap) or
// not at all, by each event's rule. Each wheel's row names its tickets, its count and its rule.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace eng::ui
{
class ProgressBar;
class Text;
} // namespace eng::ui

class LayerWheelWinRow : public eng::Node
{
public:
    enum class Run
    {
        None,
        Plain,
        Wrap,
    };
    static constexpr float kBarWidth = 222;

    bool init() override;

    int ticketsBefore() const { return before_; }
    int ticketsAfter() const { return after_; }
    Run run() const { return run_; }
    eng::ui::ProgressBar* bar() const { return bar_; }
    eng::ui::Text* label() const { return label_; }
    eng::Node* badge() const { return badge_; }

protected:
    struct Event
    {
        int (*tickets)();
        void (*addTickets)(int);
        int* levelCount;
        const char* textFile;
        int textId;
        const char* rootName;
    };
    explicit LayerWheelWinRow(Event event) : event_(event) {}
    /// How the row runs from remainder `before` to `after` (0..9) for a level that gave `gained`.
    virtual Run chooseRun(int gained, int before, int after) const = 0;

private:
    void showTexts(int tickets);

    Event event_;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::Node* marker_ = nullptr;
    eng::ui::Text* label_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    int before_ = 0;
    int after_ = 0;
    Run run_ = Run::None;
};

/// The super roulette's row: plain when the level gave at most 9 tickets and the remainder rose,
/// else through a full bar.
class LayerSuperRouletteWinRow : public LayerWheelWinRow
{
public:
    LayerSuperRouletteWinRow();
    static LayerSuperRouletteWinRow* create();
    const char* typeName() const override { return "LayerSuperRouletteWinRow"; }

protected:
    Run chooseRun(int gained, int before, int after) const override;
};

/// The wish wheel's row: plain when the remainder rose, through a full bar when it fell, still
/// when it stayed.
class LayerWishWheelWinRow : public LayerWheelWinRow
{
public:
    LayerWishWheelWinRow();
    static LayerWishWheelWinRow* create();
    const char* typeName() const override { return "LayerWishWheelWinRow"; }

protected:
    Run chooseRun(int gained, int before, int after) const override;
};
