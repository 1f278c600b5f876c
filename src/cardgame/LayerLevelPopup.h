#pragma once
// What the level's small popups share: the themed layout centred on the design width with its
// dim layer, the opening and closing frames with their sounds, the panel, and buttons that show
// the press look and act on release by their tag.

#include "engine/scene/Node.h"
#include "src/core/UiTheme.h"

#include <array>
#include <string_view>

namespace eng::ui
{
class Button;
class LayoutRoot;
class Timeline;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerLevelPopup : public eng::Node
{
public:
    LayerLevelPopup();
    ~LayerLevelPopup() override;
    /// Layout files by UI theme: entry t for themes 1..6, entry 0 for any other theme.
    using ThemedLayouts = UiTheme::ByTheme;
    static const char* layoutForTheme(const ThemedLayouts& layouts, int theme);

    eng::ui::LayoutRoot* root() const { return root_; }
    eng::ui::Timeline* timeline() const { return timeline_.get(); }
    /// The panel (entries 41 -> 7) the widgets live in.
    eng::Node* panel() const { return panel_; }
    bool isClosing() const { return closing_; }

protected:
    /// Sound, layout, dim layer and the opening frames.
    void open(const ThemedLayouts& layouts, int openFrom, int openTo);
    /// The button of that entry in the panel, tagged and wired to onButton.
    eng::ui::Button* wireButton(int entry, int tag);
    /// Closing frames, the closing sound and the removal after 1/3 s. False when already closing.
    bool close(int from, int to);
    virtual void onButton(int tag) = 0;

private:
    void onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event);

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::Node* panel_ = nullptr;
    bool closing_ = false;
};
