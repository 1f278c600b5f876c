// The item icons, reward cells and fly-in effects of GameItemStore.

#include "src/core/GameItemStore.h"

#include "src/core/CountLabel.h"
#include "src/core/FlyingGrant.h"
#include "src/core/GameEffects.h"
#include "src/core/NodeCoins.h"
#include "src/core/StringTable.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRoot.h"
#include "engine/ui/Lookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <array>

namespace
{

// Only the plain label is found by this literal name; its bitmap twin is looked up through string
// table entry 104, and both lookups ask for a specific widget type.
constexpr const char* kPlainLabel = "Text";

eng::Node* plainLabel(eng::Node* icon)
{
    return eng::ui::child<eng::ui::Text>(icon, kPlainLabel);
}
eng::Node* bitmapLabel(eng::Node* icon)
{
    return eng::ui::child<eng::ui::BitmapText>(icon, getTableString(104));
}

// Accepts null because an icon layout may carry only one of the two labels, or neither.
void setVisible(eng::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

void scaleBy(eng::Node* node, float scale)
{
    if (node)
        node->setScale(scale);
}

/// The holder inside a reward cell layout that takes the item icon (entries 41 -> 170).
eng::Node* iconHolder(eng::Node* cell)
{
    return eng::ui::child<eng::Node>(eng::ui::child<eng::Node>(cell, getTableString(41)), getTableString(170));
}

/// The spinning glow and the looping timeline every reward cell runs.
void animateCell(eng::ui::LayoutRoot* cell)
{
    if (eng::Node* glow =
            eng::ui::child<eng::Node>(eng::ui::child<eng::Node>(cell, getTableString(41)), getTableString(591)))
        glow->runAction(eng::repeatForever(eng::rotateBy(10.0f, 360.0f)));
    cell->runTimeline()->play(0, 120, true);
}

/// The shared flight of the icon of count items from -> to. With `pay` the items are added at
/// once, before the icon leaves (inside the caller's store batch); the flight only shows them,
/// and paid coins count up on the coin counters as the icon lands.
void flyIcon(GameItem item, eng::Node* parent, eng::Vec2 from, eng::Vec2 to, int count, float scale, bool useBitmapFont,
             bool toBuilding, bool upSide, bool pay, HeldCoins* held)
{
    // A null parent skips building the icon but not the payment below. The 1 passed as yOffset
    // moves both labels one unit up from their layout position.
    eng::Node* icon = parent ? GameItemStore::getNode(item, count, 1, useBitmapFont) : nullptr;
    int counted = 0;
    // counted is the number of coins the counters still have to show when the icon lands; it stays
    // 0 for every other item.
    if (item == GameItem::Coins && count > 0)
    {
        if (pay && icon)
        {
            // Held back before addCount runs, so the counters do not show the coins ahead of the
            // icon. Paying 500 coins holds back 500, adds 500 to the balance at once and releases
            // 500 to the counters on landing. Without an icon nothing is held, as there is no
            // landing to wait for.
            NodeCoins::holdBack(count);
            counted = count;
        }
        else if (!pay && held)
        {
            // These coins were added earlier, so the landing shows only the amount that take
            // returns, which need not equal count.
            counted = held->take(count);
        }
    }
    // Placed before the early return below, so an item without an icon or a parent is still added.
    if (pay)
        GameItemStore::addCount(item, count);
    if (!icon)
    {
        ENG_LOGI("fly-in of item %d has no %s; shown without a flight", toInt(item), parent ? "icon" : "parent");
        // Reached only by an already paid flight: the paying branch counts coins only when an icon
        // exists. Coins taken from held must be shown here, since no landing will do it.
        if (counted > 0)
            NodeCoins::showLanded(counted);
        return;
    }
    parent->addChild(icon);
    icon->setPosition(from);
    icon->setScale(scale);
    playSound("twostoryOnto_com_persistence");
    const bool up = toBuilding && upSide;
    // Each call makes its own random draws, so c1 and c2 differ, yet both lie on the same side and
    // the path bows one way. upSide has an effect only on flights to a building.
    const eng::Vec2 c1 =
        up ? GameItemStore::getFlyControlPointUp(from, to) : GameItemStore::getFlyControlPoint(from, to);
    const eng::Vec2 c2 =
        up ? GameItemStore::getFlyControlPointUp(from, to) : GameItemStore::getFlyControlPoint(from, to);
    // counted is captured by value, because the callback runs long after this function has
    // returned.
    auto land = FlyingGrant::attach(icon,
                                    [counted]
                                    {
                                        if (counted > 0)
                                            NodeCoins::showLanded(counted);
                                    });
    if (toBuilding)
    {
        if (eng::Node* bitmap = eng::ui::findChild(icon, getTableString(104)))
            bitmap->setScale(1.5f);
        // The shrink fills the end of the flight: 0.6 s of delay plus 0.2 s of scaling equals the
        // 0.8 s curve. The landing callback comes before removeSelf, so it runs while the icon is
        // still in place.
        icon->runAction(
            eng::seq(eng::show(),
                     eng::spawn(eng::curveTo(0.8f, c1, c2, to), eng::seq(eng::delay(0.6f), eng::scaleTo(0.2f, 0.2f))),
                     eng::callFunc(land), eng::removeSelf()));
    }
    else
    {
        icon->runAction(eng::seq(eng::show(), eng::curveTo(0.7f, c1, c2, to), eng::callFunc(land), eng::removeSelf()));
    }
}

/// Each item's icon change that its feature registered; null for none.
std::array<void (*)(eng::Node*), kGameItemCount>& iconLooks()
{
    // A function-local static is built on first use, so a feature may register during static
    // initialisation in any order. The braces start every slot at null.
    static std::array<void (*)(eng::Node*), kGameItemCount> looks{};
    return looks;
}
} // namespace

void GameItemStore::registerIconLook(GameItem item, void (*look)(eng::Node* icon))
{
    if (!isValidItem(item))
        return;
    // A reference to the table entry, so the assignment at the end stores into the table itself.
    // The validity check above keeps the index inside the array.
    void (*&slot)(eng::Node*) = iconLooks()[size_t(toInt(item))];
    if (slot != nullptr)
    {
        ENG_LOGW("GameItemStore: icon look of item %d registered twice; the first is kept", toInt(item));
        return;
    }
    slot = look;
}

// Builds the icon in layers, and their order matters: font choice first, then the item's label
// kind, then the feature's registered look, each able to override the one before.
eng::Node* GameItemStore::getNode(GameItem item, int count, int yOffset, bool useBitmapFont)
{
    if (item == GameItem::None)
        return eng::Node::create();
    const GameItemInfo* info = gameItemInfo(item);
    if (!info || info->iconEntry < 0)
        return nullptr;

    eng::ui::LayoutRoot* icon = eng::ui::LayoutLoader::load(getTableString(info->iconEntry));
    eng::Node* plain = plainLabel(icon);
    eng::Node* bitmap = bitmapLabel(icon);
    // Both labels move, including the one about to be hidden, so a caller that switches fonts
    // afterwards still gets the offset.
    if (yOffset != 0)
    {
        for (eng::Node* label : {plain, bitmap})
            if (label)
                label->setPositionY(label->position().y + float(yOffset));
    }
    setVisible(plain, !useBitmapFont);
    setVisible(bitmap, useBitmapFont);
    const std::string text = countText(item, count);
    setCountLabel(plain, text);
    setCountLabel(bitmap, text);
    // Must follow the font choice above, which would otherwise make these labels visible again.
    // For PlusK only the plain label can remain, and only when useBitmapFont is false.
    switch (info->label)
    {
    case ItemLabel::PlusK:
        setVisible(bitmap, false);
        break;
    case ItemLabel::Hidden:
        setVisible(plain, false);
        setVisible(bitmap, false);
        break;
    default:
        break;
    }
    // The two items differ by which child is visible: item 22 shows entry 626 and hides 627, item
    // 23 the reverse.
    if (item == GameItem::CountedItem22 || item == GameItem::CountedItem23)
    {
        const bool first = item == GameItem::CountedItem22;
        setVisible(eng::ui::child<eng::Node>(icon, getTableString(626)), first);
        setVisible(eng::ui::child<eng::Node>(icon, getTableString(627)), !first);
    }
    // Runs last, so the look receives a finished icon with its texts and visibility already set.
    if (isValidItem(item))
        if (void (*look)(eng::Node*) = iconLooks()[size_t(toInt(item))])
            look(icon);
    return icon;
}

// Asks getNode for the plain font and then sets label visibility and scale itself. An item without
// an icon still yields an animated cell, just an empty one.
eng::Node* GameItemStore::createRewardCell(GameItem item, int count, int yOffset, bool showCount, bool useBitmapFont,
                                           float labelScale)
{
    eng::ui::LayoutRoot* cell = eng::ui::LayoutLoader::load(getTableString(586));
    if (eng::Node* icon = getNode(item, count, yOffset, false))
    {
        iconHolder(cell)->addChild(icon);
        eng::Node* plain = plainLabel(icon);
        eng::Node* bitmap = bitmapLabel(icon);
        // These two calls replace the visibility getNode picked, including what it derived from
        // the item's label kind.
        setVisible(plain, showCount && !useBitmapFont);
        setVisible(bitmap, useBitmapFont);
        scaleBy(plain, labelScale);
        scaleBy(bitmap, labelScale);
    }
    animateCell(cell);
    return cell;
}

// Leaves label visibility as getNode decided it, so the label kind stays in force here, unlike in
// createRewardCell.
eng::Node* GameItemStore::createRewardCellForItem(const Item& reward, int yOffset, bool useBitmapFont)
{
    eng::ui::LayoutRoot* cell = eng::ui::LayoutLoader::load(getTableString(586));
    if (eng::Node* icon = getNode(reward.item, reward.count, yOffset, useBitmapFont))
        iconHolder(cell)->addChild(icon);
    animateCell(cell);
    return cell;
}

eng::Node* GameItemStore::createRewardEffectNode(GameItem item, int count, int yOffset, bool showCount)
{
    eng::ui::LayoutRoot* cell = eng::ui::LayoutLoader::load(getTableString(593));
    if (eng::Node* icon = getNode(item, count, yOffset, false))
    {
        iconHolder(cell)->addChild(icon);
        if (!showCount)
            setVisible(plainLabel(icon), false);
    }
    // Plays once from the first to the last frame instead of looping, so this cell does not go
    // through animateCell.
    eng::ui::Timeline* timeline = cell->runTimeline();
    timeline->play(0, timeline->frameCount(), false);
    return cell;
}

void GameItemStore::flyItemEffect(GameItem item, eng::Node* parent, eng::Vec2 from, eng::Vec2 to, int count,
                                  float scale, bool useBitmapFont)
{
    // The three flags mean: not to a building, no upper side, and pay now.
    flyIcon(item, parent, from, to, count, scale, useBitmapFont, false, false, true, nullptr);
}

void GameItemStore::flyItemToBuilding(GameItem item, eng::Node* parent, eng::Vec2 from, eng::Vec2 to, int count,
                                      float scale, bool upSide, bool useBitmapFont)
{
    flyIcon(item, parent, from, to, count, scale, useBitmapFont, true, upSide, true, nullptr);
}

void GameItemStore::flyPaidItemEffect(GameItem item, eng::Node* parent, eng::Vec2 from, eng::Vec2 to, int count,
                                      float scale, bool useBitmapFont, HeldCoins* held)
{
    // pay is false, so addCount is never called on this path and the items cannot be granted
    // twice.
    flyIcon(item, parent, from, to, count, scale, useBitmapFont, false, false, false, held);
}
