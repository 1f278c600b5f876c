#pragma once
// The collapsible list of the current building's plain parts in the second build mode's left
// panel: one row per part with its item and a tick once built; the toggle slides the list open
// and closed, a row opens the item's information.

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace eng::ui
{
class Button;
class ScrollPanel;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class NodeMergeBuildV2Step : public eng::Node
{
public:
    static constexpr int kRows = 22;
    static constexpr float kRowHeight = 125.74f;

    static NodeMergeBuildV2Step* create();
    ~NodeMergeBuildV2Step() override;
    bool init() override;
    const char* typeName() const override { return "NodeMergeBuildV2Step"; }

    /// Takes the anchor (the list's widgets are its children) and joins the owner as its child.
    void setNodes(eng::Node* anchor, eng::Node* owner);
    /// Refreshes the ticks; once the current building has changed (the map moved on to the next
    /// one) the rows are laid out for it first.
    void updateView();
    void onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event);
    void toggle();

    bool isExpanded() const { return expanded_; }
    int rowCount() const { return rowCount_; }
    eng::Node* row(int i) const { return rows_[size_t(i)]; }
    eng::Node* tick(int i) const { return ticks_[size_t(i)]; }
    eng::Node* arrow() const { return arrow_; }
    eng::ui::ScrollPanel* scroll() const { return scroll_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }

    /// The building whose parts the rows show.
    int building() const { return building_; }

private:
    void openItemInfo(int part);
    /// Rows, pictures and the scroll content for the plain parts of building b.
    void layoutRows(int building);

    eng::Ptr<eng::Node> anchor_;
    eng::Node* owner_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* arrow_ = nullptr;
    eng::ui::ScrollPanel* scroll_ = nullptr;
    int rowCount_ = 0;
    int building_ = -1;
    std::array<eng::Node*, kRows> rows_{};
    std::array<eng::Node*, kRows> ticks_{};
    bool expanded_ = false;
};
