#pragma once
// The car race. Its statics are the model: five cars over 15 steps, the player's moving one step a
// won level and four rivals by chance once a minute; the first three to finish take places 1 to 3
// and the race closes. Its settings are a star-joined list under "car_real_config" (index 17, the
// start popup's flag, outlives races). An instance is the race screen (the main scene's popup 18).

#include "src/core/CountdownText.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <vector>

namespace eng::ui
{
class Button;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeCarRaceReward;

class LayerCarRaceEvent : public eng::Node
{
public:
    static constexpr int kConfigCount = 18;
    static constexpr int kDuration = 86400;
    static constexpr int kCars = 5;
    static constexpr int kRivals = 4;
    static constexpr int kFinish = 15;
    /// A stamp far in the past never steps the rivals more often than a whole race has minutes.
    static constexpr int kMaxMinuteSteps = kDuration / 60;
    // The list's layout.
    static constexpr int kPlayerPos = 0;
    static constexpr int kRivalPos = 1;   // 1..4
    static constexpr int kRivalSpeed = 5; // 5..8, percent per minute
    static constexpr int kShownPos = 9;   // 9..13, car i at 9 + i
    static constexpr int kUpdateStamp = 14;
    static constexpr int kRewardTaken = 16;
    static constexpr int kIntroShown = 17;

    /// Each place's prize: items and their counts (13 is unlimited lives in minutes).
    static const std::array<std::vector<int>, 3> rewardItems;
    static const std::array<std::vector<int>, 3> rewardItemsCount;

    /// The end time the scheduler gave the running event, -1 until read.
    static int endTime;

    /// Seconds left while the event runs within 86400 s of its end, else -1.
    static int getSecondsLeft();
    /// A new race: zeros (the start popup's flag kept), the update stamp at now, rival speeds
    /// from the shuffled bases 50, 35, 20, 10 with -5..+4 each.
    static void reset();

    /// Open until three cars are past position 14.
    static bool isRaceOpen();
    /// Car indices (0 the player, 1..4 the rivals) by descending raw position; equal positions
    /// put the lower index first.
    static std::array<int, kCars> getRanking();
    /// A car's 0-based place in the ranking.
    static int placeOf(int car);
    /// The player's 0-based place; 0 while it has not moved.
    static int getPlayerPlace();
    /// A won level: every finished rival gains 1, then the player; saved in every case.
    static void advancePlayer();
    /// The rivals' minute steps since the stored stamp (at most kMaxMinuteSteps), saved once.
    static void updateRivals();
    /// A player placed 1..3 whose car was shown at the finish gets the place's prize once.
    static void grantReward();
    /// A reward is waiting: placed 1..3, not yet collected, the player's car shown at the finish.
    static bool isRewardDue();
    /// Some car moved more than three steps past where it was last shown.
    static bool shouldShowPopup();
    static void markPopupShown() {}
    static bool shouldShowIntro();
    static void markIntroShown();

    /// The car's raw position, at least 0 (a finished car's keeps growing past 15).
    static int getPosition(int car);
    static int getShownPosition(int car);
    /// Where car was last shown on screen; saved.
    static void setShownPosition(int car, int position);
    /// The car's x on the track for a position: 131 at the start, 666 at the finish.
    static int carX(int position);

    static int getConfig(int index);
    static void loadConfigs();
    static void saveConfigs();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfigs();

    // --- the race screen -------------------------------------------------------------------
    static constexpr const char* kRootName = "LayerCarRaceEventRoot";
    static constexpr const char* kTexts = "hit_sales.csv";

    static LayerCarRaceEvent* create();
    bool init() override;
    const char* typeName() const override { return "LayerCarRaceEvent"; }

    void updateView();
    /// Moves every car that is behind its position to it, 0.3 s a step, and shows the finish of
    /// cars that reach it; the buttons are held until the cars stand.
    void animateCars();

    eng::ui::Button* playButton() const { return play_; }
    eng::ui::Button* closeButton() const { return close_; }
    eng::ui::Text* status() const { return status_; }
    eng::Node* car(int i) const { return cars_[size_t(i)]; }
    eng::Node* badge(int i) const { return badges_[size_t(i)]; }
    eng::ui::Text* positionText(int i) const { return positionTexts_[size_t(i)]; }
    NodeCarRaceReward* reward(int i) const { return rewards_[size_t(i)]; }
    eng::Node* rewardPanel(int i) const { return rewardPanels_[size_t(i)]; }
    eng::Node* tooltip(int j) const { return tooltips_[size_t(j)]; }

private:
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void setButtonsEnabled(bool enabled);
    void showFinish(int car);

    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* play_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Text* status_ = nullptr;
    std::array<eng::Node*, kCars> cars_{};
    std::array<eng::Node*, kCars> badges_{};
    std::array<eng::ui::Text*, kCars> positionTexts_{};
    std::array<eng::Node*, kCars> rewardPanels_{};
    std::array<NodeCarRaceReward*, kCars> rewards_{};
    std::array<eng::Node*, 3> tooltips_{};
    CountdownText* countdown_ = nullptr;
    bool closing_ = false;
};
