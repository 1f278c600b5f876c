/*
 * Shows a tappable marker whose bubble lists what an item can produce. init loads the layout and
 * finds the four product slots, and setData fills them from the birth table in NodeMergeItem. A
 * tap toggles the bubble through two halves of one timeline, and a delayed action on the bubble
 * node closes it again. open_ ties the two ways of closing together.
 */
#include "src/merge/NodeMergeItemInfoRow.h"

#include "src/core/GameEffects.h"
#include "src/core/GameUtils.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/FarmPopup.h"
#include "src/merge/MergeUi.h"
#include "src/merge/NodeMergeItem.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Text.h"

#include <string>

using merge_ui::at;

NodeMergeItemInfoRow* NodeMergeItemInfoRow::create()
{
    return eng::makeObject<NodeMergeItemInfoRow>();
}

bool NodeMergeItemInfoRow::init()
{
    if (!Node::init())
        return false;
    eng::ui::LayoutRoot* layout = eng::ui::LayoutLoader::load(getTableString(6285));
    addChild(layout);
    timeline_ = layout->runTimeline();
    if (timeline_)
        timeline_->gotoFrameAndPause(0);
    farm_popup::wire(at<eng::ui::Button>(layout, 1090), 0,
                     [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButton(w, e); });
    bubble_ = at<eng::Node>(layout, 4419);
    eng::Node* holder = at<eng::Node>(bubble_, 294);
    for (int i = 0; i < 4; ++i)
        products_[size_t(i)] = eng::ui::child<eng::Node>(holder, getTableString(6291) + std::to_string(i));
    LangText::setLangString(at<eng::ui::Text>(holder, 89), LangText::getString("hit_merge.csv", 86));
    return true;
}

// Relies on the slots found in init, and null slots are skipped. An item without a birth table has
// n = 0 and hides them all. Of a longer table, such as the seven products of type 28 at level 2,
// the first four are shown.
void NodeMergeItemInfoRow::setData(MergeItemData item)
{
    item_ = item;
    const MergeBirthItems* table = NodeMergeItem::getBirthItems(item.type, item.level);
    const int n = table != nullptr ? int(table->items.size()) : 0;
    const int spacing = n == 2 ? 120 : n == 3 ? 100 : 82;
    for (int i = 0; i < 4; ++i)
    {
        eng::Node* product = products_[size_t(i)];
        if (product == nullptr)
            continue;
        product->setVisible(i < n);
        if (i >= n)
            continue;
        product->setPosition(getStackOffsetByIndex({168, 63}, i, n, spacing));
        const MergeBirthItem& p = table->items[size_t(i)];
        if (auto* icon = at<eng::Sprite>(product, 641))
            icon->setFrame(NodeMergeItem::getIconPath(p.type, p.level));
    }
}

// Frames 20 to 40 fold the bubble away. Stopping its actions cancels the pending delay; otherwise
// a bubble closed by hand and soon reopened would be shut early by the old timer.
void NodeMergeItemInfoRow::close()
{
    if (timeline_)
        timeline_->play(20, 40, false);
    if (bubble_ != nullptr)
        bubble_->stopAllActions();
    open_ = false;
}

void NodeMergeItemInfoRow::onButton(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event))
        return;
    playSound("twostoryOnto_htt_zoo");
    if (open_)
    {
        close();
        return;
    }
    stopAllActions();
    if (timeline_)
        timeline_->play(0, 20, false);
    open_ = true;
    // The delay runs on the bubble node, which is where close() stops it.
    if (bubble_ != nullptr)
        bubble_->runAction(eng::seq(eng::delay(2.5f), eng::callFunc(
                                                          [this]
                                                          {
                                                              if (open_)
                                                                  close();
                                                          })));
}
