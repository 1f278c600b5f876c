#pragma once
// The level result over the finished run: it marks the event level finished, pays the run's
// bananas into the balance, once or by the dial's multiplier for a rewarded video, and returns to a
// new main scene (which reopens the lobby).

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <array>

namespace eng::ui
{
class Button;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeBananaCounter;

class LayerRunResult : public eng::Node
{
public:
    static constexpr const char* kRootName = "LayerRunResultRoot";
    static constexpr int kTagClose = 0;
    static constexpr int kTagCollect = 1;
    static constexpr int kTagVideo = 2;
    /// Confetti pieces of one side: five rounds of 15.
    static constexpr int kConfettiPieces = 75;

    static LayerRunResult* create();
    bool init() override;
    ~LayerRunResult() override;
    const char* typeName() const override { return "LayerRunResult"; }

    int multiplier() const { return multiplier_; }
    /// The multiplier and the three reward texts ("x" and multiplier x the run's bananas).
    void setMultiplier(int m);
    void onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event);
    void onVideoWatched();
    /// Pays multiplier x the run's bananas with the counter's fly-in and returns to the map. Runs
    /// once: the first call disables every button and later calls do nothing.
    void collectPoint();

    eng::ui::Button* collectButton() const { return collect_; }
    eng::ui::Button* secondCollectButton() const { return collect2_; }
    eng::ui::Button* videoButton() const { return video_; }
    eng::Node* needle() const { return needle_; }
    NodeBananaCounter* counter() const { return counter_; }
    bool isCollected() const { return collected_; }

private:
    void startNeedle();
    void stopNeedle();
    void addConfetti();

    eng::Ptr<eng::ui::Timeline> timeline_;
    NodeBananaCounter* counter_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Button* collect_ = nullptr;
    eng::ui::Button* collect2_ = nullptr;
    eng::ui::Button* video_ = nullptr;
    std::array<eng::ui::Text*, 3> rewards_{};
    eng::Node* needle_ = nullptr;
    eng::Node* flyFrom_ = nullptr;
    int multiplier_ = 1;
    bool collected_ = false;
};
