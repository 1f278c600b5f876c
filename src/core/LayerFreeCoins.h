#pragma once
// The free-coins popup: three face-down cards showing what the next rewarded video pays (coins,
// often one booster), a watch button, a draw-again button and the watches left. It also holds
// the current rewards, which the reward popup pays after a watched video.

#include "src/core/GameItem.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class Button;
class LayoutRoot;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerFreeCoins : public eng::Node
{
public:
    static constexpr int kCards = 3;
    static constexpr int kTagClose = 0;
    static constexpr int kTagWatch = 1;
    static constexpr int kTagDrawAgain = 2;
    /// String-table entry of the name the popup is added to the main scene under.
    static constexpr int kNameEntry = 1448;

    /// The rewards on the three cards, redrawn by refreshReward.
    static std::array<GameItem, kCards> items;
    static std::array<int, kCards> counts;

    /// Above card level 30.
    static bool shouldShow();
    /// The refill rule of the watches at the current game time; both views call it every second.
    static void checkRenewWatches();
    /// The main scene's handler of a watched video of request type 0: the reward popup on scene
    /// (z-order 1, "LayerFreeCoinsReward") and new cards on the open free-coins popup, if any.
    static void onVideoWatched(eng::Node* scene);

    static LayerFreeCoins* create();
    bool init() override;
    const char* typeName() const override { return "LayerFreeCoins"; }

    /// Draws new rewards, shows them, and plays the draw animation after delay seconds when a
    /// watch is left and a video is ready.
    void refreshReward(float delay);
    void updateView();
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::Node* card(int k) const { return k >= 0 && k < kCards ? cards_[size_t(k)] : nullptr; }
    eng::ui::Button* watchButton() const { return watch_; }
    eng::ui::Button* closeButton() const { return close_; }
    eng::ui::Text* usedText() const { return used_; }
    eng::Node* waitingNode() const { return waiting_; }
    eng::ui::Text* countdownText() const { return countdown_; }
    eng::Node* watchMark(int k) const { return k >= 0 && k < 4 ? marks_[size_t(k)] : nullptr; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }

private:
    void close();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Button* watch_ = nullptr;
    eng::ui::Text* watchLabel_ = nullptr;
    eng::ui::Button* drawAgain_ = nullptr;
    std::array<eng::Node*, 4> marks_{};
    eng::ui::Text* used_ = nullptr;
    std::array<eng::Node*, kCards> cards_{};
    eng::Node* burstHolder_ = nullptr;
    eng::Node* waiting_ = nullptr;
    eng::ui::Text* countdown_ = nullptr;
    bool closing_ = false;
};
