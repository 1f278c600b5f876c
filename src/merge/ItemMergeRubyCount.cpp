/*
 * Shows the ruby balance and opens the merge store on a tap. setNodes binds the widgets and
 * registers for "ruby_count_change"; from then on updateView reads the balance from MergeConfig at
 * each notification, and no copy is kept here.
 */
#include "src/merge/ItemMergeRubyCount.h"

#include "src/core/GameEffects.h"
#include "src/core/HudButtonSupport.h"
#include "src/core/LangText.h"
#include "src/core/UiTheme.h"
#include "src/core/FarmPopup.h"
#include "src/merge/LayerMergeStore.h"
#include "src/merge/MergeConfig.h"
#include "src/merge/MergeUi.h"

#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

using merge_ui::at;

ItemMergeRubyCount* ItemMergeRubyCount::create()
{
    return eng::makeObject<ItemMergeRubyCount>();
}

void ItemMergeRubyCount::setNodes(eng::Node* root, eng::Node* parent)
{
    root_ = root;
    parentNode_ = parent;
    if (root != nullptr)
    {
        // The timeline is held at frame 0, so the layout rests in its first pose.
        timeline_ = playNodeTimeline(root, getTableString(7018), 0, 0, false);
        if (timeline_)
            timeline_->gotoFrameAndPause(0);
    }
    if (parent != nullptr && this->parent() == nullptr)
        parent->addChild(this, 0, kNodeName);
    // Entry 672 is used twice: here for the button under the root, and below for a second button
    // inside the holder, which only gets a theme.
    button_ = at<eng::ui::Button>(root, 672);
    farm_popup::wire(button_, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    eng::Node* holder = at<eng::Node>(button_, 923);
    count_ = eng::ui::child<eng::ui::Text>(holder, "Text");
    UiTheme::updateCountTextTheme(count_);
    UiTheme::updateButtonAltTheme(at<eng::ui::Button>(holder, 672));
    eng::Notifications::instance().addObserver(this, "ruby_count_change", [this] { updateView(); });
    // The first draw is made by hand, as the notification comes only with a change.
    updateView();
}

void ItemMergeRubyCount::updateView()
{
    if (count_ != nullptr)
        count_->setText(LangText::formatThousands(MergeConfig::getRubies()));
}

void ItemMergeRubyCount::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // This button only greys while pressed; it keeps its size.
    if (widget == nullptr || !hud::hudPress(widget, event, false))
        return;
    // Goes under the screen node given to setNodes, not under this node.
    farm_popup::addOnce(parentNode_, LayerMergeStore::create(), 0, LayerMergeStore::kNodeName);
}
