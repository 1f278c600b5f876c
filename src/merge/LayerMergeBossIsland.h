#pragma once
// The merge boss island of the second season: 25 tiers climbed by the drops the second build mode
// sends (slot 119), each with a free reward (on some tiers none) and a paid one, the paid track
// bought once a run (slot 120, product 96), and the claimed counts of both tracks (slots 121 and
// 122). Also its paid-track offer and help popups.

#include "src/core/GameItem.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class ScrollPanel;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMergeBossIsland : public eng::Node
{
public:
    static constexpr int kTiers = 25;
    static constexpr const char* kHelpName = "LayerMergeMissBossHelp";

    static const std::array<int, kTiers> dropsNeeded;
    static const std::array<GameItem, kTiers> noramlRewards;
    static const std::array<int, kTiers> noramlRewardsCount;
    static const std::array<GameItem, kTiers> vipRewards;
    static const std::array<int, kTiers> vipRewardsCount;

    static LayerMergeBossIsland* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeBossIsland"; }

    static bool isVip();
    /// Slot 120 := 1.
    static void setVip();
    /// Drops collected (slot 119; a negative stored count reads as 0).
    static int getDrops();
    /// The tiers reached by the drops, 0..25.
    static int getTierIndex();
    /// Tiers claimed on the free and on the paid track (slots 121, 122), clamped into 0..25.
    static int getFreeClaimed();
    static int getPaidClaimed();
    /// A reward waits: a free one between the free claims and the tier index, or a paid one when
    /// the track is bought (or, with `countPaid`, in any case).
    static bool hasUnclaimedReward(bool countPaid);
    static bool checkShowClaimForm() { return hasUnclaimedReward(false); }

    void updateView();
    void tick();
    /// Pays every reached tier not yet claimed on each track, in one write with the counts.
    /// Whether anything was paid.
    bool claim();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    struct Row
    {
        eng::Node* freeSlot = nullptr;
        eng::Node* freeCover = nullptr;
        eng::Node* freeTick = nullptr;
        eng::Node* paidCover = nullptr;
        eng::Node* paidTick = nullptr;
        eng::Node* glow = nullptr;
        eng::Ptr<eng::ui::Timeline> timeline;
    };
    const Row& row(int i) const { return rows_[size_t(i)]; }
    eng::ui::Button* button(int tag) const { return buttons_[size_t(tag)]; }
    eng::Node* marker() const { return marker_; }
    eng::Node* light() const { return light_; }
    eng::ui::Text* dropCount() const { return dropCount_; }
    eng::ui::Text* countdown() const { return countdown_; }

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<Row, kTiers> rows_{};
    std::array<eng::ui::Button*, 5> buttons_{};
    eng::ui::Text* claimLabel_ = nullptr;
    eng::Node* marker_ = nullptr;
    eng::Node* light_ = nullptr;
    eng::ui::Text* dropCount_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
    bool closing_ = false;
};

/// The paid-track offer: the paid rewards of the tiers reached, and the buy button (message 146).
class LayerMergeBossOffer : public eng::Node
{
public:
    static LayerMergeBossOffer* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeBossOffer"; }

    /// The preview cell of tier i.
    eng::Node* cell(int i) const { return cells_[size_t(i)]; }
    eng::ui::Button* buyButton() const { return buy_; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    std::array<eng::Node*, LayerMergeBossIsland::kTiers> cells_{};
    eng::ui::Button* buy_ = nullptr;
    bool closing_ = false;
};

/// The island's help page.
class LayerMergeBossHelp : public eng::Node
{
public:
    static LayerMergeBossHelp* create();
    bool init() override;
    const char* typeName() const override { return "LayerMergeBossHelp"; }
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);

private:
    eng::Ptr<eng::ui::Timeline> timeline_;
    bool closing_ = false;
};
