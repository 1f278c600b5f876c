#pragma once
// The super roulette. Its statics are the model, a star-joined list under "super_roulette_config":
// tickets buy spins of an eight-segment wheel (30 a spin), each spin pays a prize and fills a
// two-step bar, and a full bar offers the paid wheel with ten-fold prizes. An instance is the wheel
// screen (the main scene's popup 20).

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class ProgressBar;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerSuperRoulette : public eng::Node
{
public:
    static constexpr int kConfigCount = 6;
    static constexpr int kDuration = 86400;
    static constexpr int kSpinCost = 30;
    static constexpr int kPopupSpacing = 300;
    static constexpr int kSegments = 8;
    static constexpr const char* kTexts = "hit_super_roulette.csv";
    static constexpr const char* kRootName = "SuperRouletteRoot";
    /// The main scene's popup 20 and the offer's names (string-table entries).
    static constexpr int kNameEntry = 1443;
    static constexpr int kOfferNameEntry = 567;
    // The list's layout.
    static constexpr int kTickets = 0, kIndex = 1, kProgress = 2, kOfferIndex = 3, kShownAt = 4, kGuide = 5;

    /// Both wheels' prizes by segment; the paid wheel pays ten times the free one's counts.
    static constexpr std::array<int, kSegments> rewardItems = {11, 1, 11, 3, 11, 0, 2, 4};
    static constexpr std::array<int, kSegments> rewardCount = {50000, 1, 4000, 2, 10000, 1, 3, 2};
    static constexpr std::array<int, kSegments> offerRewardCount = {500000, 10, 40000, 20, 100000, 10, 30, 20};

    static inline int endTime = 0;
    /// The segment of the free spin under way.
    static inline int rewardIndex = 0;

    /// Seconds left while the event runs within 86400 s of its end, else -1.
    static int getSecondsLeft();
    /// The start operation the event scheduler calls: one spin's tickets, nothing else.
    static void reset();
    static int ticket();
    static void addTickets(int n);
    static int index();
    static int getProgress();
    static void setProgress(int value);
    static int getOfferIndex();
    /// More than 300 s after the last automatic popup, with a spin's tickets.
    static bool shouldShowPopup();
    static void markPopupShown();
    static int getGuideStep();
    static void setGuideStep(int value);
    /// The free spin's draw, paid when it is decided: the tickets, the segment's prize, its index
    /// and the bar's step in one store batch. The segment drawn.
    static int payFreeSpin();
    /// The bought spin's draw, written with the purchase: the ten-fold prize, its index and the
    /// bar back to 0. The segment drawn.
    static int payOfferSpin();
    /// The wheel's turn that stops on segment i: twelve turns back to it.
    static float spinDegrees(int segment) { return 4320.0f - 45.0f * float(segment); }

    static int getConfig(int index);
    static void loadConfig();
    static void saveConfig();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfig();

    // --- the wheel screen ------------------------------------------------------------------
    static LayerSuperRoulette* create();
    bool init() override;
    const char* typeName() const override { return "LayerSuperRoulette"; }

    void updateView();
    /// A free spin paid at the tap: the tickets, the segment's prize, its index and the bar's step
    /// are written in one store batch; the wheel, the flight and the popup only show them.
    void spin();

    eng::Node* wheel() const { return wheel_; }
    eng::ui::Button* spinButton() const { return spin_; }
    eng::ui::Button* closeButton() const { return close_; }
    eng::Node* hint() const { return hint_; }
    eng::ui::Text* ticketLabel() const { return tickets_; }
    eng::ui::ProgressBar* bar() const { return bar_; }
    eng::Node* highlight() const { return highlight_; }

    /// Opens the paid wheel under its name on `host`, unless one is open there.
    static void openOffer(eng::Node* host);

private:
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void showHint();
    void setButtonsEnabled(bool enabled);

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Ptr<eng::ui::Timeline> highlightTimeline_;
    eng::Node* wheel_ = nullptr;
    eng::ui::Button* spin_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    eng::Node* hint_ = nullptr;
    eng::ui::Text* tickets_ = nullptr;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::Node* highlight_ = nullptr;
    bool closing_ = false;
};
