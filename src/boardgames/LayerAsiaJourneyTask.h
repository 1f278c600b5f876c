#pragma once
// The journey's task popup: the task's wording, progress and time left, the bonus of the first
// three claims of a run, and the claim of a complete task (3 journey dice, plus one item for the
// first three). An expired task is replaced by a new one when the popup opens.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"

#include <string>

class CountdownText;

namespace eng::ui
{
class Button;
class LayoutRoot;
class ProgressBar;
class Text;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerAsiaJourneyTask : public eng::Node
{
public:
    static constexpr const char* kNodeName = "LayerAsiaJourneyTask";
    static constexpr const char* kRootName = "AsiaJourneyTaskRoot";
    /// Claims of a run that pay the bonus item.
    static constexpr int kBonusClaims = 3;

    static LayerAsiaJourneyTask* create();
    bool init() override;
    const char* typeName() const override { return "LayerAsiaJourneyTask"; }

    /// The task's wording by kind, from the journey's language file.
    static std::string describe(int kind, int target);

    void updateView();
    void onButton(eng::ui::Widget* sender, eng::ui::TouchEvent event);

    eng::ui::Button* actionButton() const { return action_; }
    eng::ui::Button* closeButton() const { return close_; }
    eng::ui::Text* progressText() const { return progress_; }
    eng::ui::Text* description() const { return description_; }
    eng::Node* bonusBox() const { return bonusBox_; }
    CountdownText* countdown() const { return countdown_; }

private:
    void claim();
    void close();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Button* action_ = nullptr;
    eng::ui::Text* actionText_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    eng::Node* taskBox_ = nullptr;
    eng::ui::Text* description_ = nullptr;
    eng::ui::ProgressBar* bar_ = nullptr;
    eng::ui::Text* progress_ = nullptr;
    eng::Node* diceSpot_ = nullptr;
    eng::Node* bonusNote_ = nullptr;
    eng::Node* bonusOrdinal_ = nullptr;
    eng::Node* bonusBox_ = nullptr;
    eng::Node* bonusSpot_ = nullptr;
    CountdownText* countdown_ = nullptr;
    bool closing_ = false;
};
