/*
 * Runs the orders button that toggles a popup instead of opening a new one each time. The orders
 * and the recount belong to LayerMergeOrderPop; this node only turns the result into a badge. The
 * first tap creates the popup, which then stays under its host, and later taps find it by name and
 * play its timeline forwards or to its closing part.
 */
#include "src/merge/ItemMergeOrderPopIcon.h"

#include "src/core/GameEffects.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/FarmPopup.h"
#include "src/merge/LayerMergeOrderPop.h"
#include "src/merge/MergeUi.h"

#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

using merge_ui::at;

ItemMergeOrderPopIcon* ItemMergeOrderPopIcon::create()
{
    return eng::makeObject<ItemMergeOrderPopIcon>();
}

bool ItemMergeOrderPopIcon::refreshOwnedCounts()
{
    // Forwards to the popup class, which owns the recount for these orders.
    return LayerMergeOrderPop::refreshOwnedCounts();
}

void ItemMergeOrderPopIcon::setNodes(eng::Node* node, eng::Node* parent)
{
    node_ = node;
    parent_ = parent;
    timeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(6330));
    if (timeline_ && node != nullptr)
        node->runAction(timeline_.get());
    // Added once only, even if setNodes is called again.
    if (parent != nullptr && this->parent() == nullptr)
        parent->addChild(this, 0, kNodeName);
    button_ = at<eng::ui::Button>(node, 10);
    farm_popup::wire(button_, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    badge_ = at<eng::Node>(button_, 6332);
    lock_ = at<eng::Node>(button_, 428);
    LangText::setLangString(at<eng::ui::Text>(button_, 6334), LangText::getString("hit_merge.csv", 95));
    eng::Notifications::instance().addObserver(this, "merge_plate_data_change", [this] { updateView(); });
    updateView();
}

void ItemMergeOrderPopIcon::updateView()
{
    LayerMergeOrderPop::loadOrders();
    // This button has no locked state, so the layout's lock is switched off and the button stays
    // enabled.
    if (button_ != nullptr)
        button_->setEnabled(true);
    if (lock_ != nullptr)
        lock_->setVisible(false);
    // Must follow loadOrders, so that the recount works on loaded orders.
    const bool ready = refreshOwnedCounts();
    if (badge_ != nullptr)
        badge_->setVisible(ready);
}

void ItemMergeOrderPopIcon::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    playSound("twostoryOnto_htt_zoo");
    // The parent given to setNodes is preferred; the node's own parent is the fallback.
    eng::Node* host = parent_ != nullptr ? parent_ : parent();
    if (host == nullptr)
        return;
    const std::string name = getTableString(LayerMergeOrderPop::kNameEntry);
    auto* popup = dynamic_cast<LayerMergeOrderPop*>(host->childByName(name));
    if (popup == nullptr)
    {
        popup = LayerMergeOrderPop::create();
        host->addChild(popup, 0, name);
        return; // it opens as it is made
    }
    eng::ui::Timeline* t = popup->timeline();
    // Frame 20 is the open resting position: 20 to 40 closes the popup, 0 to 20 opens it. At any
    // other frame, such as 40 after closing, the tap opens it.
    if (t != nullptr && t->currentFrame() == 20)
        t->play(20, 40, false);
    else
    {
        // Sorted before the redraw so that the cards appear in the new order. This happens only on
        // the way to opening, not on closing.
        LayerMergeOrderPop::sortOrders();
        popup->updateView();
        if (t != nullptr)
            t->play(0, 20, false);
    }
}
