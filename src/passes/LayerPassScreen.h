#pragma once
// The base of the level pass's and the monthly quest's full-screen layers: the centred layout
// opening under the kind's root name, the progress panel or the done text, the buttons wired to the
// screen's touch handler, the tier progress, the hidden hint, the sideways tier list, the closing
// frames, and the reward popup that pays a claim.

#include "src/core/GameItem.h"

#include "engine/base/RefCounted.h"
#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

#include <vector>

namespace eng::ui
{
class Button;
class LayoutRoot;
class ProgressBar;
class ScrollPanel;
class Text;
class Widget;
enum class TouchEvent;
} // namespace eng::ui

class LayerPassScreen : public eng::Node
{
public:
    virtual void onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event) = 0;

    eng::ui::LayoutRoot* root() const { return root_; }
    eng::ui::Text* doneText() const { return doneText_; }
    eng::ui::ScrollPanel* list() const { return list_; }
    bool isClosing() const { return closing_; }

protected:
    /// layoutEntry: the string-table entry of the screen's layout; rootName: its layout root's name.
    LayerPassScreen(int layoutEntry, const char* rootName) : layoutEntry_(layoutEntry), rootName_(rootName) {}

    /// The opening sound, the centred layout named and dimmed behind, and frames 0..20.
    void openLayout();
    /// The progress panel of the entry, shown while not `done`, and the done text shown once done.
    eng::Node* bindProgressOrDone(int panelEntry, bool done);
    /// The button of the entry under parent with the tag, its touches to onButtonTouched.
    eng::ui::Button* wireButton(eng::Node* parent, int entry, int tag);
    /// The close button (tag 0) in the UI theme's look.
    eng::ui::Button* wireCloseButton();
    /// The text "levels/10" and the bar of the levels done in the current tier.
    static void showTierProgress(eng::ui::Text* text, eng::ui::ProgressBar* bar, int levels);
    /// The hint hidden with its text, and the tier list scrolling sideways without a bar.
    void bindHintAndList();
    /// Frames 80..100, the closing sound, and after 1/3 s the map's popup check as the layer leaves.
    void playClose();
    /// A claim's payer: the items shown in a reward popup added to host at z, whose show pays them;
    /// without a host (or a popup) they go straight to their counters.
    static void payInRewardPopup(eng::Node* host, const std::vector<Item>& items, int z);

    eng::ui::LayoutRoot* root_ = nullptr;
    eng::Ptr<eng::ui::Timeline> timeline_;
    eng::ui::Text* doneText_ = nullptr;
    eng::ui::ScrollPanel* list_ = nullptr;
    bool closing_ = false;

private:
    int layoutEntry_;
    const char* rootName_;
};
