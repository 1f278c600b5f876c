#pragma once
// The streak bar of the card screen: each table card played in a row fills one step with the
// card's kind; a full bar pays its reward (coins, or reward cards into the stock) times how alike
// the marks were, then draws the next cycle. An undo takes the newest step back; a draw from the
// stock clears the bar.

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class Image;
class Timeline;
} // namespace eng::ui

class NodeStreakBar : public eng::Node
{
public:
    static constexpr int kSteps = 6;
    static constexpr int kAnyMark = 7; // the wild card's mark, alike with every other
    static constexpr const char* kLayout = "turkey/begi_buttons.csb";

    enum RewardKind : int
    {
        kRewardCoins = 0,
        kRewardCards = 1,
        kRewardWildCards = 2,
    };
    struct Cycle
    {
        int kind = kRewardCoins;
        int needed = 4;
    };

    static NodeStreakBar* create();
    bool init() override;
    const char* typeName() const override { return "NodeStreakBar"; }

    /// Builds the bar on the bar node (the HUD's placeholder), draws the first cycle and refreshes.
    void setNodes(eng::Node* bar, eng::Node* parent);
    /// One step for a played card of that kind while the bar node is visible; pays when the bar
    /// is full. True when the goal is above 5 and the count is now one below it.
    bool advanceStreak(int cardKind);
    /// The newest mark is cleared (an undo). Nothing while the bar is empty or paying.
    void decreaseStreak(int cardKind);
    /// Count 0, every mark cleared.
    void resetStreak();
    /// As at its creation: cycle number 0, the first cycle drawn, the count 0 (a level restart).
    void restart();
    /// Draws the cycle of the current cycle number; the count and the marks are cleared.
    void rollReward();
    void updateView();
    void show();
    void hide();
    /// The streak guide's live copy: built on the bar node, in holder.
    static void addGuideCopy(eng::Node* bar, eng::Node* holder);

    /// The node the bar is built on (the HUD's placeholder).
    eng::Node* barNode() const { return bar_.get(); }
    int count() const { return count_; }
    int needed() const { return cycle_.needed; }
    int rewardKind() const { return cycle_.kind; }
    int cycleNumber() const { return cycleNumber_; }
    const std::array<int, kSteps>& marks() const { return marks_; }
    /// The bar is full and waits for its next cycle.
    bool isPaying() const { return count_ >= cycle_.needed; }

    // The rules, for the bar and the tests.
    /// The mark of a card kind: 7 for the wild card (kind 5), kind + 1 for every other kind (so
    /// kind 6 is a 7 too, and kind 7 an 8). A mark without a picture of its own shows the
    /// atlas's stand-in and counts by its number all the same.
    static int markOf(int cardKind);
    /// 4 when every mark but 7 is the same, 2 when all are of one pair ((n - 1) / 2: 1-2, 3-4,
    /// 5-6, then 8 alone, 9-10, ...), else 1. Only 7 matches anything.
    static int multiplierOf(const std::array<int, kSteps>& marks);
    /// The cycle drawn for cycle number r after a cycle of previousKind; roll is a random draw.
    static Cycle drawCycle(int r, int previousKind, int roll);

private:
    void payReward();
    eng::Vec2 barWorldPosition() const;

    eng::Ptr<eng::Node> bar_;
    eng::Node* parent_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* holder_ = nullptr;
    eng::Node* background_ = nullptr;
    std::array<eng::ui::Image*, kSteps> markImages_{};
    std::array<eng::ui::Image*, kSteps> highlights_{};
    eng::ui::Image* reward_ = nullptr;
    float stepWidth_ = 0.0f;
    float fullWidth_ = 0.0f;
    std::array<int, kSteps> marks_{};
    int count_ = 0;
    int cycleNumber_ = 0;
    Cycle cycle_;
    int paidCycles_ = 0;
};
