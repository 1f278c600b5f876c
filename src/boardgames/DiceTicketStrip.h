#pragma once
// The level-won strip of the dice boards that take a won level's stars as tickets (the monopoly
// board and the dice journey): made, it adds the stars to the board's tickets and runs a
// 12-ticket bar, its count label and marker from the share before to the share after, with a
// badge of the dice the tickets will give.

#include "engine/scene/Node.h"

#include <string_view>

namespace eng::ui
{
class ProgressBar;
class Text;
} // namespace eng::ui

class DiceTicketStrip : public eng::Node
{
public:
    static constexpr float kMarkerTravel = 222.0f;
    static constexpr float kStartDelay = 0.78333f;

    float percentBefore() const { return before_; }
    float percentAfter() const { return after_; }
    eng::ui::ProgressBar* bar() const { return bar_; }
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }
    eng::ui::Text* countLabel() const { return count_; }
    eng::Node* marker() const { return marker_; }

protected:
    /// The board's side of the strip.
    struct Board
    {
        int layoutEntry = 0;
        std::string_view rootName;
        /// String-table entry of the widget group under the layout root.
        int groupEntry = 0;
        int (*tickets)() = nullptr;
        int (*dice)() = nullptr;
        void (*addTickets)(int) = nullptr;
    };
    /// Loads the strip's layout, shows the tickets before, adds the level's stars and runs the
    /// progress; the title label it returns is the caller's to fill.
    eng::ui::Text* build(const Board& board);

private:
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    eng::ui::Text* count_ = nullptr;
    eng::Node* marker_ = nullptr;
    float before_ = 0;
    float after_ = 0;
};
