#pragma once
// The open-box quest pass: ten tiers on a free normal track and a bought VIP track, one tier per
// pass point. The first VIP pass is product 83; after its tenth VIP tier is claimed the points
// drop by ten and the second cycle's VIP pass (product 84) pays double. Claims are paid through
// the received-items popup, written in one store batch with the claimed counts.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <string>

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerRewardItems;

class LayerOpenBoxQuestPass : public eng::Node
{
public:
    static constexpr int kNameEntry = 465;
    static constexpr int kLayoutEntry = 403;
    static constexpr int kTiers = 10;

    /// The normal track's sprite of a kind (3 the popup's "bg_2", 2 a tier's, other kinds a
    /// panel's) by pass state.
    static std::string getNormalIconName(int kind, int state);
    /// The VIP track's sprite (2 a tier's, other kinds a panel's and the pass icon).
    static std::string getVipIconName(int kind, int state);
    /// The tier list's scroll by points, and the progress fill's and marker's x.
    static float scrollX(int points);

    /// What a claim wrote and paid; empty when nothing was claimable.
    struct Claim
    {
        int items = 0; // tiers paid
        int stateAfter = 0;
    };
    /// Claims the normal tiers from the claimed count up to the points into `popup`, in the
    /// caller's batch.
    static Claim claimNormal(LayerRewardItems* popup);
    /// Claims both tracks (the pass bought), closing the cycle after the tenth VIP tier.
    static Claim claimBoth(LayerRewardItems* popup);

    static LayerOpenBoxQuestPass* create();
    bool init() override;
    const char* typeName() const override { return "LayerOpenBoxQuestPass"; }
    void updateView();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::Button* button(int tag) const;
    int shownState() const { return state_; }
    eng::ui::Text* vipCount(int tier) const;

private:
    void openBuy();
    void claim(bool both);

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Ptr<eng::ui::Timeline> lockTimeline_;
    std::array<eng::ui::Button*, 5> buttons_{};
    eng::ui::Text* price_ = nullptr;
    eng::Node* list_ = nullptr;
    eng::Node* fill_ = nullptr;
    eng::Node* marker_ = nullptr;
    eng::Node* background_ = nullptr;
    std::array<eng::Node*, 2> panels_{};
    std::array<eng::Node*, kTiers> vipSlots_{};
    std::array<eng::Node*, kTiers> normalSlots_{};
    std::array<eng::Node*, kTiers> vipTicks_{};
    std::array<eng::Node*, kTiers> normalTicks_{};
    std::array<eng::Node*, kTiers> vipLocks_{};
    std::array<eng::ui::Text*, kTiers> vipCounts_{};
    std::array<eng::Ptr<eng::ui::Timeline>, kTiers> vipGlows_;
    std::array<eng::Ptr<eng::ui::Timeline>, kTiers> normalGlows_;
    int state_ = 0;
    int points_ = 0;
    int vipClaimed_ = 0;
    int normalClaimed_ = 0;
};
