/*
 * Builds a popup that shows one icon per game item in a fixed grid, then waits for its close
 * button. init opens the layout, finds the panel and the button, and has addItems fill the panel.
 * Each icon carries its item index as user value, which is how itemIcon finds it again. onTouch
 * starts the closing once and ignores later releases.
 */
#include "src/core/LayerBackpack.h"

#include "src/core/GameEffects.h"
#include "src/core/GameItem.h"
#include "src/core/GameItemStore.h"
#include "src/core/GameUtils.h"
#include "src/core/LivesManager.h"
#include "src/core/NodeCoins.h"
#include "src/core/PopupLayout.h"
#include "src/core/RewardPopupSupport.h"
#include "src/core/StringTable.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

namespace
{

// String-table entries of the popup.
constexpr int kLayout = 1988;
constexpr int kCloseButton = 50;

// Picks the items whose value is read as time left through getUnlimitedBoosterTimeLeft.
// UnlimitedLives also shows a countdown but is not listed, because its seconds come from
// LivesManager.
bool isTimedBooster(GameItem item)
{
    switch (item)
    {
    case GameItem::UnlimitedStartBooster1:
    case GameItem::UnlimitedStartBooster2:
    case GameItem::UnlimitedStartBooster3:
    case GameItem::UnlimitedStartBooster4:
    case GameItem::LevelCoinBonusTime:
        return true;
    default:
        return false;
    }
}

} // namespace

LayerBackpack* LayerBackpack::create()
{
    return eng::makeObject<LayerBackpack>();
}

eng::Vec2 LayerBackpack::slotOf(int item)
{
    // Item 7 is in column 1 of row 1, so it lands at x = 80 + 90 = 170, y = 333 - 100 = 233.
    return {80.0f + 90.0f * float(item % kColumns), 333.0f - 100.0f * float(item / kColumns)};
}

bool LayerBackpack::init()
{
    if (!Node::init())
        return false;
    playSound("twostoryOnto_pla_unknown");
    root_ = openCentredLayout(this, getTableString(kLayout), timeline_, 0, 20);

    container_ = popupPanel(root_);
    close_ = eng::ui::child<eng::ui::Button>(container_, getTableString(kCloseButton));
    bindPopupButtons({{close_, 0}}, [this](eng::ui::Widget* w, eng::ui::TouchEvent e) { onTouch(w, e); });
    // addItems uses container_ unchecked, so without a panel the popup opens with no icons.
    if (container_)
        addItems();
    return true;
}

void LayerBackpack::addItems()
{
    for (int g = 0; g < kGameItemCount; ++g)
    {
        const GameItem item = toGameItem(g);
        int value = 0;
        std::string countdown;
        if (isTimedBooster(item))
        {
            value = GameItemStore::getUnlimitedBoosterTimeLeft(item);
            countdown = formatTimeShort(value);
        }
        else if (item == GameItem::Coins)
        {
            value = NodeCoins::count();
        }
        else if (item == GameItem::UnlimitedLives)
        {
            value = LivesManager::getUnlimitedSecondsLeft();
            countdown = formatTimeShort(value);
        }
        else
        {
            value = GameItemStore::getCount(item);
        }

        eng::Node* icon = GameItemStore::getNode(item, value, 5, false);
        if (!icon)
            continue; // no icon for this item: its slot stays empty, the others keep theirs
        icon->setScale(0.6f);
        // Only timed items fill countdown; for the others the label stays as getNode made it.
        if (!countdown.empty())
            if (auto* label = eng::ui::findAs<eng::ui::Text>(icon, "Text"))
                label->setText(countdown);
        icon->setPosition(slotOf(g));
        icon->setUserValue(g);
        container_->addChild(icon, 0, kItemName);
    }
}

eng::Node* LayerBackpack::itemIcon(int item) const
{
    if (!container_)
        return nullptr;
    // The name is tested as well as the user value, since the panel can hold other children whose
    // value equals an item index.
    for (const eng::Ptr<eng::Node>& child : container_->children())
        if (child->name() == kItemName && child->userValue() == item)
            return child.get();
    return nullptr;
}

void LayerBackpack::onTouch(eng::ui::Widget* widget, eng::ui::TouchEvent event)
{
    pressFeedback(widget, event);
    // Press feedback runs for every event, but only a release closes. closing_ is never cleared,
    // so a second release during the closing animation cannot start it again.
    if (event != eng::ui::TouchEvent::Ended || closing_)
        return;
    closing_ = true;
    closePopupLayout(this, timeline_.get(), true);
}
