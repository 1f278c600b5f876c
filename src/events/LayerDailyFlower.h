#pragma once
// The daily flower: the daily login reward. Once a calendar day, from level 5 on, the main scene
// opens it; claiming waters the flower, which grows one stage, and the day's coins and boosters
// fly to the coin counter. Consecutive days walk a seven-step cycle; any gap restarts it. The
// statics are the model on "daily_time_day" (day of the year of the last claim) and
// "daily_time_index" (the step claimed that day).

#include "src/core/GameItem.h"
#include "src/core/HeldCoins.h"

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>
#include <vector>

namespace eng
{
class Skeleton;
}

namespace eng::ui
{
class Button;
class LayoutRoot;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerDailyFlower : public eng::Node
{
public:
    static constexpr int kSteps = 7;
    static constexpr int kMinLevel = 5;
    static constexpr const char* kDayKey = "daily_time_day";
    static constexpr const char* kIndexKey = "daily_time_index";
    static constexpr const char* kName = "LayerDailyFlower";
    static constexpr std::array<const char*, kSteps> growNames = {"plant1_2", "plant2_3", "plant3_4", "plant4_5",
                                                                  "plant5_6", "plant6_7", "plant7_8"};
    static constexpr std::array<float, kSteps> growTime = {1.8333f, 1.8333f, 1.8333f, 1.8333f,
                                                           1.8333f, 1.8333f, 1.8333f};
    static constexpr std::array<const char*, kSteps + 1> idleNames = {"plant1", "plant2", "plant3", "plant4",
                                                                      "plant5", "plant6", "plant7", "plant8"};

    // --- the model ------------------------------------------------------------------------------
    /// A layer was built in this run of the program.
    static bool hasShow;
    /// Today's step 0..6: the next one the day after a claim, the same one on the claim's day;
    /// otherwise (no claim, a gap, a damaged stored step) the chain restarts at 0, written at once.
    static int getTodayIndex();
    /// Not shown in this run, not claimed today, and the player is past level 4.
    static bool shouldShowPopup();
    static bool isClaimedToday();
    /// "daily_time_index" := today's step, then "daily_time_day" := today.
    static void saveClaim();
    /// The coins of a step: 2000 + 500 per step, 5000 on the last.
    static int coinsOfStep(int step);
    /// Boosters a step pays: none for 0..2, one for 3..5, two for 6.
    static int boostersOfStep(int step);
    /// The claim's write: the step saved with its coins and the given boosters, in one batch.
    static void claimStep(int step, const std::vector<GameItem>& boosters, HeldCoins* held);

    // --- the layer ------------------------------------------------------------------------------
    static constexpr const char* kRootName = "DailyFlowerRoot";

    static LayerDailyFlower* create();
    bool init() override;
    const char* typeName() const override { return "LayerDailyFlower"; }

    /// Day slots, buttons, flower and hint from the stored state.
    void updateView();
    /// The day's rewards pop out of the flower and fly to the coin counter.
    void showRewards();
    /// Closing frames, then "check_show_layer" and removal.
    void close();
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::Button* closeButton() const { return close_; }
    eng::ui::Button* claimButton() const { return claim_; }
    eng::Skeleton* flower() const { return flower_; }
    /// Slot i's parts: 0 today marker, 1 and 2 claimed marks, 3 normal face, 4 claimable face.
    eng::Node* slotPart(int i, int part) const
    {
        return i >= 0 && i < kSteps && part >= 0 && part < 5 ? slots_[size_t(i)][size_t(part)] : nullptr;
    }

private:
    void water(int step);
    void grow(int step);
    void flyReward(eng::Node* node, int k, GameItem item, int count, eng::Vec2 place, float hold, bool last);

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* background_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Button* claim_ = nullptr;
    eng::Node* bubble_ = nullptr;
    eng::ui::Text* hint_ = nullptr;
    eng::Node* holder_ = nullptr;
    eng::Skeleton* flower_ = nullptr;
    std::array<std::array<eng::Node*, 5>, kSteps> slots_{};
    std::vector<GameItem> boosters_;
    HeldCoins held_;
    bool claiming_ = false;
    bool closing_ = false;
};
