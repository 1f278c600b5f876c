#pragma once
// The magical sale (event type 10): a two-day sale whose pack is raised through four stages by won
// levels and bought at the fourth. The statics are the model, the star-joined list
// "magical_sale_config": 0 stage (0..4), 1 progress toward the next stage (0..3), 2 pending wins,
// 3 start popups shown. An instance is the sale's layer, added to the main scene under
// string-table entry 560; opening it pours the pending wins into the bar and raises the stage.

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

class CountdownText;

namespace eng::ui
{
class Button;
class LayoutRoot;
class ProgressBar;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerMagicalSale : public eng::Node
{
public:
    static constexpr int kConfigCount = 4;
    static constexpr int kWindow = 172800;
    static constexpr int kStages = 4;
    static constexpr int kWinsPerStage = 3;
    static constexpr int kProductCode = 80;
    static constexpr int kPurchaseIndex = 30;
    static constexpr int kNameEntry = 560;
    static constexpr const char* kTextFile = "hit_sales.csv";
    /// The percentage shown for stages 0..4.
    static constexpr std::array<int, kStages + 1> stagePercents = {0, 60, 120, 150, 210};

    // --- the model ------------------------------------------------------------------------------
    /// The end time last read from the scheduler for type 10.
    static int endTime;
    /// Seconds left while the sale runs within 172800 s of its end, else -1.
    static int getSecondsLeft();
    /// The start of a run, and the purchase's restart: four zeros.
    static void reset();
    static int getConfig(int index);
    static void loadConfigs();
    static void saveConfigs();
    /// Forgets the loaded list, so the next access reads the store.
    static void unloadConfig();

    /// Pending wins; the level-won screen adds one per won level while the sale runs.
    static int getStarCount();
    static void setStarCount(int n);
    /// Slot 0 read within 0..4.
    static int getStage();
    static void setStage(int n);
    /// Slot 1 read within 0..3.
    static int getProgress();
    /// Three wins wait (poured and pending) and this stage's start popup was not shown yet.
    static bool shouldShowPopup();
    static void markPopupShown();

    // --- the layer ------------------------------------------------------------------------------
    static constexpr const char* kRootName = "MagicalSaleRoot";

    static LayerMagicalSale* create();
    bool init() override;
    const char* typeName() const override { return "LayerMagicalSale"; }

    /// Every widget from the stored slots; the purchase poll calls it too.
    void updateView();
    /// The opening animation: pending wins poured into the bar and the stage raised by one.
    void playWinProgress();
    void onTick();
    void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::Button* buyButton() const { return buy_; }
    eng::ui::Button* closeButton() const { return close_; }
    eng::ui::ProgressBar* progressBar() const { return bar_; }
    eng::ui::Text* progressLabel() const { return barLabel_; }
    eng::Node* progressPanel() const { return progressPanel_; }
    eng::Node* percentPanel() const { return percentPanel_; }
    eng::ui::Text* percentLabel() const { return percentLabel_; }
    eng::Node* stageCaption() const { return stage4Caption_; }
    eng::Node* stageNode(int k) const { return k >= 0 && k <= kStages ? stageNodes_[size_t(k)] : nullptr; }
    eng::ui::Timeline* chestTimeline(int k) const
    {
        return k >= 0 && k < kStages ? chestTimelines_[size_t(k)].get() : nullptr;
    }
    CountdownText* countdown() const { return countdown_; }

private:
    void showProgress(int p);

    int updateViewCount_ = 0;
    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* buy_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    eng::Node* stage4Caption_ = nullptr;
    eng::Node* progressPanel_ = nullptr;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::ui::Text* barLabel_ = nullptr;
    eng::Node* barParticle_ = nullptr;
    eng::Node* percentPanel_ = nullptr;
    eng::ui::Text* percentLabel_ = nullptr;
    std::array<eng::Node*, kStages> chests_{};
    std::array<eng::Ptr<eng::ui::Timeline>, kStages> chestTimelines_{};
    std::array<eng::Node*, kStages> chestParticles_{};
    std::array<eng::Node*, kStages + 1> stageNodes_{};
    CountdownText* countdown_ = nullptr;
    bool closing_ = false;
};
