/*
 * Opens panda home popups beside their opener, finds them again by name and pays reward entries.
 * The node name taken from the string table links the steps: addPandaPopupOnce() sets it, and
 * pandaSibling() and pandaBoard() search by it.
 */
#include "src/home/PandaHomePopup.h"

#include "src/core/GameItemStore.h"
#include "src/core/LangText.h"
#include "src/home/LayerPandaHome.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

eng::Node* addPandaPopupOnce(eng::Node* opener, int entry, const std::function<eng::Node*()>& make)
{
    if (!opener)
        return nullptr;
    eng::Node* host = opener->parent() ? opener->parent() : opener;
    const std::string name = getTableString(entry);
    // Checked before make() runs, so a second request builds nothing.
    if (host->childByName(name))
        return nullptr;
    eng::Node* popup = make();
    if (popup)
        host->addChild(popup, 0, name);
    return popup;
}

eng::Node* pandaSibling(const eng::Node* node, int entry)
{
    if (!node || !node->parent())
        return nullptr;
    return node->parent()->childByName(getTableString(entry));
}

LayerPandaHome* pandaBoard(const eng::Node* node)
{
    // The cast also turns a missing sibling into null.
    return dynamic_cast<LayerPandaHome*>(pandaSibling(node, LayerPandaHome::kNameEntry));
}

Item pandaReward(int item, int count)
{
    return {item == 21 ? GameItem::Coins : toGameItem(item), count};
}

void payPandaReward(int item, int count)
{
    const Item reward = pandaReward(item, count);
    // An entry without a known item, or with a count of 0 or less, pays nothing.
    if (reward.item != GameItem::None && count > 0)
        GameItemStore::addCount(reward.item, reward.count);
}
