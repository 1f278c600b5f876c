#pragma once
// The level-lost popup of the level scene: records the loss (one life, the win streak, the
// level's star, pending pass progress, the loss statistics) and leads back to the map or into a
// retry through the level-start popup.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

namespace eng::ui
{
class Button;
class LayoutRoot;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerLevelLose : public eng::Node
{
public:
    /// The child name the level scene adds the popup under.
    static constexpr const char* kChildName = "LayerLose";
    static constexpr const char* kRootName = "LevelLoseRoot";
    /// The level-start popup's child name.
    static constexpr int kPlayLevelNameEntry = 1452;

    static LayerLevelLose* create();
    /// Builds the popup and records the loss once.
    bool init() override;
    const char* typeName() const override { return "LayerLevelLose"; }

    /// A level given up after a move: one life, the win streak, the level's star and pending
    /// pass progress, and the level's moved mark cleared. The popup records it at its opening
    /// (with the loss statistics), the launch for a level the app ended in.
    static void recordLoss();
    /// At launch: a moved mark naming the stored level (the app ended during it after a move)
    /// records its loss once, in one store batch with the mark's clearing; a mark naming another
    /// level is stale and cleared. True when a loss was recorded.
    static bool settleLeftLevel();

    /// Writes the coin texts and plays the popup's sound.
    void updateView();
    void onButtonTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::Button* closeButton() const { return close_; }
    eng::ui::Button* backButton() const { return back_; }
    eng::ui::Button* retryButton() const { return retry_; }
    eng::ui::Text* totalText() const { return total_; }
    bool isClosing() const { return closing_; }

private:
    void goBack();
    void retry();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* close_ = nullptr;
    eng::ui::Button* back_ = nullptr;
    eng::ui::Button* retry_ = nullptr;
    eng::ui::Text* streakCoins_ = nullptr;
    eng::ui::Text* secondCoins_ = nullptr;
    eng::ui::Text* total_ = nullptr;
    bool closing_ = false;
};
