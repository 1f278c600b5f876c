/*
 * Shows what a bought flower sale bundle contained: its coins and the chosen items, with one
 * button that closes it. The row comes in through the static buyIndex, and the contents are read
 * from the sale's model while init runs. It pays nothing and changes nothing in the model.
 */
#include "src/events/LayerFlowerSaleMore.h"

#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/StringTable.h"
#include "src/core/EventPopup.h"
#include "src/events/LayerFlowerSale.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{
// String-table entries of the popup.
constexpr int kLayout = 1110;
constexpr int kOkButton = 136;
constexpr int kText = 89;
constexpr int kCoinLabel = 1118;
constexpr const char* kTextFile = "hit_flower_sale.csv";
} // namespace

// Has to be set before create, because init reads it there and later changes do not reach an open
// popup.
int LayerFlowerSaleMore::buyIndex = 0;

LayerFlowerSaleMore* LayerFlowerSaleMore::create()
{
    return eng::makeObject<LayerFlowerSaleMore>();
}

bool LayerFlowerSaleMore::init()
{
    if (!Node::init())
        return false;
    using eng::ui::child;
    int row = buyIndex;
    // A bad row falls back to 0 because the row indexes rewardCoins below, where it would read
    // outside the array.
    if (row < 0 || row >= LayerFlowerSale::kRows)
    {
        ENG_LOGW("flower sale: purchase-complete popup of row %d shows row 0", row);
        row = 0;
    }
    PopupParts parts = openPopupLayout(this, getTableString(kLayout), 0, 20);
    root_ = parts.root;
    root_->setName(kRootName); // so that host scripts and tests reach the button by path
    timeline_ = parts.timeline;
    panel_ = parts.panel;

    ok_ = bindTextButton(child<eng::ui::Button>(panel_, getTableString(kOkButton)), 0, 48,
                         [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
    LangText::setLangString(child<eng::ui::Text>(panel_, getTableString(kText)), LangText::getString(kTextFile, 4));
    coins_ = child<eng::ui::Text>(panel_, getTableString(kCoinLabel));
    if (coins_)
        coins_->setText(LangText::formatThousands(LayerFlowerSale::rewardCoins[size_t(row)]));

    // Row 2's three items sit in cells 2..4, the two of rows 0 and 1 in cells 0 and 1; a slot
    // without a choice (a report that came after a new run's reset) stays empty.
    const int items = LayerFlowerSale::slotCount(row);
    const int first = row == 2 ? 2 : 0;
    for (int i = 0; i < items; ++i)
    {
        // Part 0 is the coins, hence i + 1: row 2 puts parts 1..3 into cells 2..4, row 0 puts
        // parts 1 and 2 into cells 0 and 1. The choices must still be the ones that were bought,
        // as they are looked up now.
        const Item item = LayerFlowerSale::getSaleItem(row, i + 1);
        eng::Node* target = cell(first + i);
        if (item.item == GameItem::None || !target)
            continue;
        if (eng::Node* reward = GameItemStore::createRewardCellForItem(item, 5, true))
            target->addChild(reward);
    }
    return true;
}

// Gives null until init has set panel_, and for an index outside 0..kCells - 1.
eng::Node* LayerFlowerSaleMore::cell(int i) const
{
    if (i < 0 || i >= kCells || !panel_)
        return nullptr;
    return eng::ui::child<eng::Node>(panel_, "Node_" + std::to_string(i));
}

void LayerFlowerSaleMore::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(widget, event) || closing_)
        return;
    // Stays set, so further taps during the closing animation do nothing.
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}
