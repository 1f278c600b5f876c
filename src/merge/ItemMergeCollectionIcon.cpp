/*
 * Keeps the collection button's badge in step with the number of ready chests and opens the
 * collection page on a tap. setNodes binds the button and badge found under the given node, then
 * the collection's change notification drives updateView. The count is asked for at each redraw
 * and not kept here.
 */
#include "src/merge/ItemMergeCollectionIcon.h"

#include "src/core/GameEffects.h"
#include "src/core/PopupLayout.h"
#include "src/core/FarmPopup.h"
#include "src/merge/LayerMergeCollection.h"
#include "src/merge/MergeUi.h"

#include "engine/scene/Notifications.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

using merge_ui::at;

ItemMergeCollectionIcon* ItemMergeCollectionIcon::create()
{
    return eng::makeObject<ItemMergeCollectionIcon>();
}

ItemMergeCollectionIcon::~ItemMergeCollectionIcon()
{
    eng::Notifications::instance().removeAllObservers(this);
}

// The icon hangs itself under the parent unless it already has one, and the same parent later
// hosts the page.
void ItemMergeCollectionIcon::setNodes(eng::Node* node, eng::Node* parent)
{
    parentNode_ = parent;
    if (node != nullptr)
        playNodeTimeline(node, getTableString(6400), 0, 0, false);
    if (parent != nullptr && this->parent() == nullptr)
        parent->addChild(this, 0, kNodeName);
    button_ = at<eng::ui::Button>(node, 10);
    farm_popup::wire(button_, 0, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    badge_ = at<eng::Node>(button_, 6332);
    badgeText_ = eng::ui::child<eng::ui::Text>(badge_, "Text");
    eng::Notifications::instance().addObserver(this, LayerMergeCollection::kChangedNotification,
                                               [this] { updateView(); });
    updateView();
}

// At 0 the text is still set, but the badge is hidden; from 1 on it shows.
void ItemMergeCollectionIcon::updateView()
{
    const int ready = LayerMergeCollection::getChestCount();
    if (badgeText_ != nullptr)
        badgeText_->setText(std::to_string(ready));
    if (badge_ != nullptr)
        badge_->setVisible(ready > 0);
}

void ItemMergeCollectionIcon::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // Touches that the feedback helper does not accept end here, before the sound and the page.
    if (!popupButtonFeedback(widget, event))
        return;
    playSound("twostoryOnto_htt_zoo");
    farm_popup::addOnce(parentNode_, LayerMergeCollection::create(), 0, LayerMergeCollection::kNodeName);
}
