#pragma once
// The plane quest of the second build mode: a ladder of rewards unlocked by the running plane
// total (slot 65, never spent) and claimed one after another (slot 118). After its 29 entries
// the last eight repeat, each needing 1,000 planes more.

#include "src/core/GameItem.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMergePlaneQuest : public eng::Node
{
public:
    static constexpr int kEntries = 29;
    static constexpr int kCards = 4;

    static const std::array<GameItem, kEntries> rewardItems;
    static const std::array<int, kEntries> rewardItemsCounts;
    static const std::array<int, kEntries> rewardPlaneNeeds;

    /// The table entry of claim c (0-based).
    static int entryOf(int claim);
    /// The planes claim c needs.
    static int needOf(int claim);
    /// The next claim is possible.
    static bool checkShowClaimForm();

    static LayerMergePlaneQuest* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergePlaneQuest"; }

    void updateView();
    /// Claims the next reward: too few planes show the tips; otherwise the reward is granted with
    /// the advanced claim count in one write and the reward popup shows it. Whether it was.
    bool claimNext();
    void onRewardCollected();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    struct Card
    {
        eng::Node* node = nullptr;
        eng::Ptr<eng::ui::Timeline> timeline;
        eng::Node* holder = nullptr;
        eng::ui::Button* claim = nullptr;
        eng::ui::Text* claimNeed = nullptr;
        eng::ui::Button* locked = nullptr;
        eng::ui::Text* lockedNeed = nullptr;
        eng::Node* claimed = nullptr;
    };
    const Card& card(int i) const { return cards_[size_t(i)]; }
    eng::ui::Text* planesText() const { return planesText_; }
    eng::ui::Text* timeText() const { return timeText_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<Card, kCards> cards_{};
    eng::ui::Text* planesText_ = nullptr;
    eng::ui::Text* timeText_ = nullptr;
    bool closing_ = false;
};
