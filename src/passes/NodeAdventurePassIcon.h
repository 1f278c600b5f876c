#pragma once
// The adventure pass's map icon, and where task progress reaches the model: the card table counts
// task events into three pending counters during a level; the icon built with the next main scene
// commits them into the task counts, shows a panel with one animated row per task that moved and,
// when a task was completed, opens the pass layer by itself so that its points are paid out.

#include "src/core/NodeEventIcon.h"

#include "engine/base/RefCounted.h"

#include <array>

namespace eng::ui
{
class LayoutRoot;
class ProgressBar;
class Text;
class Timeline;
} // namespace eng::ui

class NodeAdventurePassIcon : public NodeEventIcon
{
public:
    /// Pending progress per task slot, not yet committed.
    static std::array<int, 3> tempAddCount;
    /// The last commit completed a task: the pass layer is due to open.
    static bool willLayer;
    /// Open the pass layer when the rows have played.
    static bool bShowLayerAdventurePass;
    /// The map holds its popups and play button while the pass layer is due.
    static bool isLayerPending() { return willLayer; }
    /// The icon picture of a UI theme; empty for the layout's own.
    static const char* themeImage(int uiTheme);

    NodeAdventurePassIcon();
    static NodeAdventurePassIcon* create();
    bool init() override;
    const char* typeName() const override { return "NodeAdventurePassIcon"; }

    void updateView() override;
    void playRow(int slot);

    struct Row
    {
        eng::Node* node = nullptr;
        eng::Ptr<eng::ui::Timeline> timeline;
        eng::Node* icon = nullptr;
        eng::ui::ProgressBar* bar = nullptr;
        eng::ui::Text* count = nullptr;
    };
    eng::ui::LayoutRoot* root() const { return root_; }
    eng::Node* panel() const { return panel_; }
    eng::Node* badge() const { return badge_; }
    eng::ui::Text* badgeText() const { return badgeText_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }
    const Row& row(int s) const { return rows_[size_t(s)]; }
    int rowsAnimating() const { return rowCount_; }

protected:
    void openEvent() override;

private:
    void rowDone();
    /// Adds the pass layer to the main scene unless one is open.
    static bool openLayer();

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* panel_ = nullptr;
    eng::Node* badge_ = nullptr;
    eng::ui::Text* badgeText_ = nullptr;
    std::array<Row, 3> rows_{};
    std::array<bool, 3> completed_{};
    /// The progress each committed row plays, taken from the pending counters at the commit.
    std::array<int, 3> committed_{};
    int rowCount_ = 0;
};
