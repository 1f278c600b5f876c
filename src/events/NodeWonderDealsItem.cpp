/*
 * Binds one deal card to its layout node and fills both faces from the deal table of
 * LayerWonderDeals. setNodes does the lookups once and stores panels and slots by face and size;
 * updateView then redraws from the stored deal index and unlocked flag. setDeal only stores those
 * two values, so updateView has to follow it for the card to change.
 */
#include "src/events/NodeWonderDealsItem.h"

#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/UiTheme.h"
#include "src/events/LayerWonderDeals.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"

#include <cstdio>
#include <string>

namespace
{

using W = LayerWonderDeals;

// String-table entries of the card's layout.
enum Entry : int
{
    kTimeline = 6155,
    kFacePrefix = 6156,
    kSlotPrefix = 6157,
    kPrice = 6158,
    kBuy = 6159,
    kButtonPrice = 6160,
};

// Panel sizes in the order of the panels array; panelIndex must keep the same mapping, so 4
// rewards give index 2.
constexpr std::array<int, 3> kPanelCounts = {1, 2, 4};
constexpr const char* kContentName = "content";

int panelIndex(int n)
{
    return n == 1 ? 0 : n == 2 ? 1 : n == 4 ? 2 : -1;
}

} // namespace

NodeWonderDealsItem* NodeWonderDealsItem::create()
{
    return eng::makeObject<NodeWonderDealsItem>();
}

void NodeWonderDealsItem::setNodes(eng::Node* itemNode, LayerWonderDeals* layer, int index)
{
    using eng::ui::child;
    layer_ = layer;
    item_ = itemNode;
    index_ = index;
    timeline_ = eng::ui::LayoutLoader::loadTimeline(getTableString(kTimeline));
    // The timeline has to run on the item before it can be moved to a frame.
    item_->runAction(timeline_.get());
    timeline_->gotoFrameAndPause(0);
    // The card joins the layer, while item_ stays where the layout put it; this node draws nothing
    // itself.
    layer->addChild(this, 0, kName);

    for (int f = 0; f < 2; ++f)
    {
        eng::Node* face = child<eng::Node>(item_, getTableString(kFacePrefix) + std::to_string(f));
        for (int p = 0; p < 3; ++p)
        {
            eng::Node* panel = child<eng::Node>(face, "Node" + std::to_string(kPanelCounts[size_t(p)]));
            faces_[size_t(f)].panels[size_t(p)] = panel;
            for (int i = 0; i < kPanelCounts[size_t(p)]; ++i)
                faces_[size_t(f)].slots[size_t(p)][size_t(i)] =
                    child<eng::Node>(panel, getTableString(kSlotPrefix) + std::to_string(i));
        }
        if (f == 0)
            price_ = child<eng::ui::Text>(face, getTableString(kPrice));
        else
        {
            button_ = child<eng::ui::Button>(face, getTableString(kBuy));
            buttonPrice_ = child<eng::ui::Text>(button_, getTableString(kButtonPrice));
        }
    }
    button_->setTag(0);
    UiTheme::updateButton85Theme(button_);
    button_->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouched(w, e); });
    updateView();
}

// An n other than 1, 2 or 4, or a face outside 0..1, gives null instead of indexing past the
// arrays.
eng::Node* NodeWonderDealsItem::panel(int face, int n) const
{
    const int p = panelIndex(n);
    return face >= 0 && face < 2 && p >= 0 ? faces_[size_t(face)].panels[size_t(p)] : nullptr;
}

eng::Node* NodeWonderDealsItem::rewardSlot(int face, int i) const
{
    // The deal's reward count picks the panel, so a deal with 2 rewards accepts slots 0 and 1.
    const int p = panelIndex(W::rewardCount(dealIndex_));
    if (face < 0 || face >= 2 || p < 0 || i < 0 || i >= kPanelCounts[size_t(p)])
        return nullptr;
    return faces_[size_t(face)].slots[size_t(p)][size_t(i)];
}

void NodeWonderDealsItem::updateView()
{
    // Before setNodes there is nothing to draw on, so an early call does no harm.
    if (!item_)
        return;
    const int n = W::rewardCount(dealIndex_);
    const int cents = W::getRewardValue(dealIndex_, 1);
    std::string price;
    if (cents != 0)
    {
        char buffer[32];
        // The value is in cents: 199 becomes "$1.99". A value of 0 takes a text from the deals'
        // language file instead.
        std::snprintf(buffer, sizeof buffer, "$%.2f", double(cents) / 100.0);
        price = buffer;
    }
    else
        price = LangText::getString(W::kTextFile, 22);
    price_->setText(price);
    buttonPrice_->setText(price);

    // The table has no row of three rewards; such a count shows no panel.
    const int shown = panelIndex(n);
    for (int f = 0; f < 2; ++f)
        for (int p = 0; p < 3; ++p)
        {
            // Old icons are removed from the slots of each panel, shown or not; otherwise a second
            // refresh would stack new icons on them.
            faces_[size_t(f)].panels[size_t(p)]->setVisible(p == shown);
            for (eng::Node* slot : faces_[size_t(f)].slots[size_t(p)])
                if (slot)
                    slot->removeChildByName(kContentName);
        }
    if (shown >= 0)
        for (int f = 0; f < 2; ++f)
            for (int i = 0; i < n; ++i)
            {
                const Item r = W::reward(dealIndex_, i);
                // A reward without an icon node leaves its slot empty. Each face gets its own
                // node, as one node cannot have two parents.
                if (eng::Node* icon = GameItemStore::getNode(r.item, r.count, 5, true))
                    faces_[size_t(f)].slots[size_t(shown)][size_t(i)]->addChild(icon, 0, kContentName);
            }
    timeline_->gotoFrameAndPause(unlocked_ ? kUnlockedFrame : 0);
}

void NodeWonderDealsItem::onButtonTouched(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    // The layer gets the card's place, not its deal index, and decides what the press does.
    if (popupButtonFeedback(widget, event) && layer_)
        layer_->onCardButton(index_);
}
