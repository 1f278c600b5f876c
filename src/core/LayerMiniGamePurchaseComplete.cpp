/*
 * Builds a themed popup with a title, two buttons and three cells, and draws the cells from two
 * parallel arrays, one of items and one of counts. setCounts and setRewardItems each replace one
 * array and redraw, so they may be called in either order after init. Both buttons lead to the
 * same close. Apart from the popup, two static functions keep the purchase target in memory and in
 * the key-value store.
 */
#include "src/core/LayerMiniGamePurchaseComplete.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/core/PopupLayout.h"
#include "src/core/UiTheme.h"
#include "src/core/MiniGamePopup.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <string>

namespace
{
// The first and fourth entries name the same Theme3 layout.
constexpr UiTheme::ByTheme kLayouts = {
    "Theme3/LayerMiniGamePurchaseComplete.csb", "Theme1/LayerMiniGamePurchaseComplete.csb",
    "Theme2/LayerMiniGamePurchaseComplete.csb", "Theme3/LayerMiniGamePurchaseComplete.csb",
    "Theme4/LayerMiniGamePurchaseComplete.csb", "Theme5/LayerMiniGamePurchaseComplete.csb",
    "Theme6/LayerMiniGamePurchaseComplete.csb",
};
} // namespace

int LayerMiniGamePurchaseComplete::purchaseTarget = 0;

void LayerMiniGamePurchaseComplete::setPurchaseTarget(int target)
{
    purchaseTarget = target;
    eng::KeyValueStore::shared().setInt(kTargetKey, target);
}

int LayerMiniGamePurchaseComplete::storedPurchaseTarget()
{
    // With nothing stored, the answer is the static value, which is 0 until a target is set in
    // this run.
    return eng::KeyValueStore::shared().getInt(kTargetKey, purchaseTarget);
}

LayerMiniGamePurchaseComplete* LayerMiniGamePurchaseComplete::create()
{
    return eng::makeObject<LayerMiniGamePurchaseComplete>();
}

bool LayerMiniGamePurchaseComplete::init()
{
    using eng::ui::child;
    if (!Node::init())
        return false;
    const PopupParts parts = openPopupLayout(this, UiTheme::layoutForTheme(kLayouts), 0, 35, 170, "");
    parts.root->setName(kRootName);
    timeline_ = parts.timeline;
    // Both buttons share one handler; they differ in their theme style and in that Confirm also
    // gets a label.
    for (const char* name : {"Close", "Confirm"})
    {
        eng::ui::Button* b = child<eng::ui::Button>(parts.root, name);
        b->setTouchCallback([this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onButtonTouch(w, e); });
        if (std::string(name) == "Close")
            UiTheme::updateButtonCloseTheme(b);
        else
        {
            UiTheme::updateButton85Theme(b);
            LangText::setLangStringById(child<eng::ui::Text>(b, "Text"), 3);
        }
    }
    LangText::setLangStringById(child<eng::ui::Text>(parts.root, "Title"), 17);
    // Index 0 to 2 maps to the nodes Cell1 to Cell3, in the order item, coins, tickets used by
    // both arrays.
    for (int i = 0; i < 3; ++i)
        cells_[size_t(i)] = child<eng::Node>(parts.root, "Cell" + std::to_string(i + 1));
    return true;
}

void LayerMiniGamePurchaseComplete::setCounts(int items, int coins, int tickets)
{
    counts_[0] = items;
    counts_[1] = coins;
    counts_[2] = tickets;
    // If the items are not set yet they are all None, so this redraw leaves the cells empty and
    // the later setRewardItems draws them with these counts.
    showCells();
}

void LayerMiniGamePurchaseComplete::setRewardItems(GameItem item, GameItem coins, GameItem tickets)
{
    items_[0] = item;
    items_[1] = coins;
    items_[2] = tickets;
    showCells();
}

void LayerMiniGamePurchaseComplete::showCells()
{
    for (size_t i = 0; i < cells_.size(); ++i)
    {
        eng::Node* cell = cells_[i];
        if (!cell)
            continue;
        // Cleared before the None test, so a repeated redraw does not stack icons and an item set
        // back to None leaves an empty cell.
        cell->removeAllChildren();
        if (items_[i] == GameItem::None)
            continue;
        // Shows the granted pack only: the poll paid it already.
        if (eng::Node* icon = GameItemStore::createRewardCell(items_[i], counts_[i], 0, true, false, 1.0f))
            cell->addChild(icon);
    }
}

void LayerMiniGamePurchaseComplete::onButtonTouch(eng::ui::Widget* sender, eng::ui::TouchEvent event)
{
    if (!popupButtonFeedback(sender, event) || closing_)
        return;
    // Set before the close starts, so a further tap on either button cannot start a second one.
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}
