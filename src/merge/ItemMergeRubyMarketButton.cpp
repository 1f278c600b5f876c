/*
 * Binds the ruby market button, keeps its animation looping and opens the market on a tap.
 * setNodes does all the set-up, and there is no refresh because nothing shown here changes with
 * the game state.
 */
#include "src/merge/ItemMergeRubyMarketButton.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/FarmPopup.h"
#include "src/merge/LayerMergeRubyMarket.h"
#include "src/merge/MergeUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

using merge_ui::at;

ItemMergeRubyMarketButton* ItemMergeRubyMarketButton::create()
{
    return eng::makeObject<ItemMergeRubyMarketButton>();
}

void ItemMergeRubyMarketButton::setNodes(eng::Node* root, eng::Node* parent)
{
    root_ = root;
    parentNode_ = parent;
    // Frames 0 to 120 repeat for as long as the timeline runs.
    if (root != nullptr)
        timeline_ = playNodeTimeline(root, getTableString(7014), 0, 120, true);
    // A second call to setNodes finds a parent already set and does not add the node again.
    if (parent != nullptr && this->parent() == nullptr)
        parent->addChild(this, 0, kNodeName);
    button_ = at<eng::ui::Button>(root, 7015);
    farm_popup::wire(button_, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    auto* label = at<eng::ui::Text>(button_, 7016);
    // The text is set first, so showTitle receives a label that already has its final wording.
    LangText::setLangString(label, merge_ui::text(1));
    merge_ui::showTitle(label, at<eng::Node>(button_, 7017));
}

void ItemMergeRubyMarketButton::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Only a touch event that popupButtonFeedback accepts goes on to the sound and the popup.
    if (!popupButtonFeedback(widget, event))
        return;
    playSound("twostoryOnto_htt_zoo");
    farm_popup::addOnce(parentNode_, LayerMergeRubyMarket::create(), 0, LayerMergeRubyMarket::kNodeName);
}
